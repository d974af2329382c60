#include "engine/backend/sdl/renderer.h"

#include <algorithm>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/backend/sdl/internal/render_common.h"
#include "engine/core/log.h"
#include "engine/core/str.h"

namespace eng::sdl {
using namespace render;

GlRenderer::GlRenderer(const Assets& assets, const DisplaySettings& display,
                       std::filesystem::path asset_dir, std::filesystem::path font_dir)
    : assets_(assets),
      display_(display),
      asset_dir_(std::move(asset_dir)),
      fonts_(std::move(font_dir)) {}

GlRenderer::~GlRenderer() {
    if (!ready_) return;
    for (auto& p : pages_) gl_.glDeleteTextures(1, &p.tex);
    for (auto& t : targets_)
        if (t.alive) gl_.glDeleteFramebuffers(1, &t.fbo), gl_.glDeleteTextures(1, &t.tex);
    if (app_.alive) gl_.glDeleteFramebuffers(1, &app_.fbo), gl_.glDeleteTextures(1, &app_.tex);
    for (const Program& p : shared_)
        if (p.id != 0) gl_.glDeleteProgram(p.id);
    std::vector<GLuint> done;
    for (auto& [n, p] : programs_)
        if (p.id != 0 && std::find(done.begin(), done.end(), p.id) == done.end()) {
            gl_.glDeleteProgram(p.id);
            done.push_back(p.id);
        }
    gl_.glDeleteBuffers(1, &vbo_);
    gl_.glDeleteBuffers(1, &ibo_);
    gl_.glDeleteBuffers(1, &quad_ibo_);
    if (copy_fbo_ != 0) gl_.glDeleteFramebuffers(1, &copy_fbo_);
}

bool GlRenderer::init(bool gles, std::string* error) {
    const char* missing = nullptr;
    if (!gl_.load(&missing)) {
        *error = std::string("OpenGL function missing: ") + (missing ? missing : "?");
        return false;
    }
    gles_ = gles;
#if defined(__GLIBC__)
    // The GL driver keeps each atlas page and target in one large block.
    // Once such a block is freed glibc raises, for the whole process, the
    // size from which it maps a block on its own to that block's, so the next
    // room's pages would come from the heap, where a freed page stays
    // resident as a hole that later blocks only partly reuse. A fixed
    // threshold keeps every block of 1 MiB or more mapped on its own and
    // given back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // A frame's vertices, handed to the driver, come from the heap and go
    // back at the frame's end; a heap that kept giving its top back would
    // take those pages in again, faulting, every frame.
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
    gl_.glGenBuffers(1, &vbo_);
    gl_.glGenBuffers(1, &ibo_);
    gl_.glGenBuffers(1, &quad_ibo_);
    const auto* extensions = reinterpret_cast<const char*>(gl_.glGetString(GL_EXTENSIONS));
    indexed_ =
        !gles || (extensions != nullptr &&
                  std::string(extensions).find("GL_OES_element_index_uint") != std::string::npos);
    gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.glEnable(GL_BLEND);
    // The plain program is compiled on its first draw (drawn_program); the
    // shared ones below show whether this context compiles ours at all.
    programs_[-1].plain = true;
    const auto* name = reinterpret_cast<const char*>(gl_.glGetString(GL_RENDERER));
    const std::string renderer = name != nullptr ? name : "";
    const bool software = renderer.find("llvmpipe") != std::string::npos ||
                          renderer.find("softpipe") != std::string::npos ||
                          renderer.find("SwiftShader") != std::string::npos;
    // Only the shared programs this context draws with are compiled: each
    // one costs a software rasteriser milliseconds of the first frame.
    if (!build_shared_programs(software ? 1 : kRunPages, error)) return false;
    run_pages_ = software ? 1 : kRunPages;
    // The first atlas page (16 MiB, which a software rasteriser clears whole)
    // is made by the first draw that needs it, not before the first frame.
    ready_ = true;
    return true;
}

bool GlRenderer::build_shared_programs(int pages, std::string* error) {
    shared_.resize(static_cast<std::size_t>(kRunPages) * 2 + 1);
    if (Program& lean = shared_.back();
        lean.id == 0 && !build_program(Kind::shared, nullptr, &lean, error, 0))
        return false;
    for (int n = 1; n <= pages; ++n)
        for (const bool premultiplied : {false, true}) {
            Program& p = shared_[static_cast<std::size_t>((n - 1) * 2 + (premultiplied ? 1 : 0))];
            if (p.id == 0 && !build_program(Kind::shared, nullptr, &p, error, n, premultiplied))
                return false;
        }
    return true;
}

void GlRenderer::set_run_pages(int pages) {
    pages = std::clamp(pages, 1, kRunPages);
    std::string error;
    if (ready_ && !build_shared_programs(pages, &error)) {
        log_debug("runs of " + std::to_string(pages) + " textures: " + error);
        return;
    }
    run_pages_ = pages;
}

void GlRenderer::begin_frame() {
    ++frame_;
    lines_made_ = 0;
    if (frame_ % 64 == 0) sweep_lines();
    drew_ = true;
    composited_ = false;
    in_gui_ = false;
    draw_calls_ = blend_changes_ = texture_changes_ = 0;
    pass_target_ = -1;
    if (!ready_) return;
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.glViewport(0, 0, win_w_, win_h_);
    gl_.glClearColor(0, 0, 0, 1);
    gl_.glClear(GL_COLOR_BUFFER_BIT);
    if (display_.app_surface_enabled && ensure_app_surface()) {
        gl_.glBindFramebuffer(GL_FRAMEBUFFER, app_.fbo);
        gl_.glClear(GL_COLOR_BUFFER_BIT);
    }
    dest_bound_ = false;
    pass_dest_ = Dest{
        -1, {0, 0, static_cast<float>(win_w_), static_cast<float>(win_h_)}, {0, 0, win_w_, win_h_}};
}

bool GlRenderer::end_frame() {
    if (!drew_) return false;
    flush();
    if (!composited_) composite_app_surface();
    if (display_.debug_overlay && !overlay_.empty()) draw_overlay();
    flush();
    last_draw_calls_ = draw_calls_;
    last_blend_changes_ = blend_changes_;
    last_texture_changes_ = texture_changes_;
    drew_ = false;
    return true;
}

void GlRenderer::composite_app_surface() {
    composited_ = true;
    if (!display_.app_surface_enabled || !display_.app_surface_drawn || !app_.alive) return;
    flush();
    pass_target_ = -1;
    pass_dest_ = Dest{
        -1, {0, 0, static_cast<float>(win_w_), static_cast<float>(win_h_)}, {0, 0, win_w_, win_h_}};
    DrawState st;
    st.blend = BlendMode::factors;
    st.blend_src = BlendFactor::one;
    st.blend_dst = BlendFactor::zero;
    use(app_.tex, st);
    const float w = static_cast<float>(win_w_), h = static_cast<float>(win_h_);
    push_quad({0, 0, w, 0, w, h, 0, h}, {0, 1, 1, 1, 1, 0, 0, 0}, {kWhite, kWhite, kWhite, kWhite},
              1, Mat4::identity());
    flush();
}

void GlRenderer::draw_overlay() {
    flush();
    pass_target_ = -1;
    pass_dest_ = Dest{
        -1, {0, 0, static_cast<float>(win_w_), static_cast<float>(win_h_)}, {0, 0, win_w_, win_h_}};
    DrawCmd c;
    c.op = DrawOp::text;
    c.state.font = -1;  // the default font: the Latin set at 12 px
    c.x = 4, c.y = 4;
    auto layout = std::make_shared<TextLayout>();
    layout->lines = {overlay_};
    layout->code_points = {str::to_u32(overlay_)};
    c.layout = layout;
    c.alpha = 1;
    c.corners = {kWhite, kWhite, kWhite, kWhite};
    Real w = 0;
    for (char32_t ch : str::to_u32(overlay_)) w += glyph_advance(nullptr, ch);
    DrawCmd box;
    box.op = DrawOp::rect;
    box.x = 0, box.y = 0, box.x2 = w + 8, box.y2 = line_height(nullptr) + 8;
    box.colour = kBlack, box.alpha = 0.6;
    do_shape(box);
    do_text(c);
    flush();
}

void GlRenderer::draw_over_window(std::vector<DrawCmd>& cmds) {
    if (!ready_) return;
    flush();
    const Dest pass = pass_dest_;
    const int target = pass_target_;
    pass_target_ = -1;
    pass_dest_ = Dest{
        -1, {0, 0, static_cast<float>(win_w_), static_cast<float>(win_h_)}, {0, 0, win_w_, win_h_}};
    for (DrawCmd& c : cmds) submit(std::move(c));
    flush();
    pass_dest_ = pass, pass_target_ = target;
}

std::vector<std::uint8_t> GlRenderer::read_window(int* w, int* h) {
    *w = win_w_, *h = win_h_;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(win_w_) * win_h_ * 4);
    if (!ready_) return px;
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.glReadPixels(0, 0, win_w_, win_h_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    dest_bound_ = false;
    // GL's rows run bottom up.
    const std::size_t row = static_cast<std::size_t>(win_w_) * 4;
    for (int y = 0; y < win_h_ / 2; ++y)
        std::swap_ranges(px.begin() + static_cast<std::ptrdiff_t>(y * row),
                         px.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         px.begin() + static_cast<std::ptrdiff_t>((win_h_ - 1 - y) * row));
    return px;
}

void GlRenderer::submit(DrawCmd&& c) {
    if (!ready_) return;
    switch (c.op) {
        case DrawOp::pass_world:
        case DrawOp::pass_gui:
            do_pass(c);
            break;
        case DrawOp::clear:
            do_clear(c);
            break;
        case DrawOp::background:
            do_background(c);
            break;
        case DrawOp::sprite:
        case DrawOp::sprite_part:
        case DrawOp::sprite_stretched:
            do_sprite(c);
            break;
        case DrawOp::text:
            do_text(c);
            break;
        case DrawOp::rect:
        case DrawOp::round_rect:
        case DrawOp::circle:
        case DrawOp::line:
            do_shape(c);
            break;
        case DrawOp::primitive:
            do_primitive(c);
            break;
        case DrawOp::draw_target:
            do_target(c);
            break;
        case DrawOp::uniform: {
            // The waiting runs keep the values they were drawn with, so a
            // change draws nothing early; the draws after it make runs of their own.
            place();
            std::vector<float>& v = uniform_values_[{c.state.shader, c.index}];
            if (v != c.values) {
                v = c.values;
                ++uniform_changes_[c.state.shader];
            }
            break;
        }
        case DrawOp::sampler:
            flush();
            sampler_textures_[{c.index / 16, c.index % 16}] = c.texture;
            break;
        case DrawOp::flush_textures:
            drop_pages();
            gl_.glFlush();
            break;
        case DrawOp::particles:
            do_particles(c);
            break;
    }
}

}  // namespace eng::sdl
