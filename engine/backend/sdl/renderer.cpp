#include "engine/backend/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/str.h"

namespace eng::sdl {
namespace {

constexpr int kPage = 2048;
constexpr int kWhiteBlock = 4;                      // the white block in every page's corner
constexpr Uint32 kRgba = SDL_PIXELFORMAT_ABGR8888;  // bytes R, G, B, A in memory

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr to_rgba(SDL_Surface* s) {
    if (s == nullptr) return nullptr;
    if (s->format->format == kRgba) return SurfacePtr(s);
    SurfacePtr out(SDL_ConvertSurfaceFormat(s, kRgba, 0));
    SDL_FreeSurface(s);
    return out;
}

std::uint8_t byte(Real v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
}

Colour lerp_colour(Colour a, Colour b, Real t) {
    auto ch = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return make_colour(ch(colour_red(a), colour_red(b)), ch(colour_green(a), colour_green(b)),
                       ch(colour_blue(a), colour_blue(b)));
}

GLenum gl_factor(BlendFactor f) {
    switch (f) {
        case BlendFactor::zero:
            return GL_ZERO;
        case BlendFactor::one:
            return GL_ONE;
        case BlendFactor::src_colour:
            return GL_SRC_COLOR;
        case BlendFactor::inv_src_colour:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::src_alpha:
            return GL_SRC_ALPHA;
        case BlendFactor::inv_src_alpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::dest_alpha:
            return GL_DST_ALPHA;
        case BlendFactor::inv_dest_alpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::dest_colour:
            return GL_DST_COLOR;
        case BlendFactor::inv_dest_colour:
            return GL_ONE_MINUS_DST_COLOR;
    }
    return GL_ONE;
}

bool same_blend(const DrawState& a, const DrawState& b) {
    return a.blend == b.blend && a.blend_src == b.blend_src && a.blend_dst == b.blend_dst;
}

// Rotation the game's way: a positive angle turns counter-clockwise on screen.
std::array<Real, 2> turn(Real x, Real y, Real angle) {
    if (angle == 0) return {x, y};
    const Real r = angle * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
    return {x * c + y * s, -x * s + y * c};
}

const char* kVertex = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_col;
uniform mat4 u_proj;
varying vec2 v_uv;
varying vec4 v_col;
varying vec2 v_ndc;
void main() {
    v_uv = a_uv;
    v_col = a_col;
    gl_Position = u_proj * vec4(a_pos, 0.0, 1.0);
    v_ndc = gl_Position.xy;
}
)";

const char* kFragmentHead = R"(
uniform sampler2D u_tex;
varying vec2 v_uv;
varying vec4 v_col;
varying vec2 v_ndc;
)";

// Our own shader sources for the four shaders the game names.
const char* fragment_body(int kind) {
    switch (kind) {
        case 1:  // colour blend: uBlend = (r, g, b, amount), the sprite's own alpha kept
            return R"(
uniform vec4 uBlend;
void main() {
    vec4 t = texture2D(u_tex, v_uv) * v_col;
    gl_FragColor = vec4(mix(t.rgb, clamp(uBlend.rgb, 0.0, 1.0), clamp(uBlend.a, 0.0, 1.0)), t.a);
}
)";
        case 2:  // clip: drawn only inside begin (lower left) .. end (upper right), in NDC
            return R"(
uniform vec2 u_vBegin;
uniform vec2 u_vEnd;
void main() {
    if (v_ndc.x < u_vBegin.x || v_ndc.x > u_vEnd.x || v_ndc.y < u_vBegin.y || v_ndc.y > u_vEnd.y)
        discard;
    gl_FragColor = texture2D(u_tex, v_uv) * v_col;
}
)";
        case 3:  // screen distortion: the flex texture's red and green push the lookup;
                 // 128 grey pushes nothing
            return R"(
uniform sampler2D u_vFlexTexture;
void main() {
    vec2 d = (texture2D(u_vFlexTexture, v_uv).rg - vec2(128.0 / 255.0)) * 0.1;
    gl_FragColor = texture2D(u_tex, v_uv + d) * v_col;
}
)";
        default:
            return R"(
void main() {
    gl_FragColor = texture2D(u_tex, v_uv) * v_col;
}
)";
    }
}

}  // namespace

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
    std::vector<GLuint> done;
    for (auto& [n, p] : programs_)
        if (std::find(done.begin(), done.end(), p.id) == done.end()) {
            gl_.glDeleteProgram(p.id);
            done.push_back(p.id);
        }
    gl_.glDeleteBuffers(1, &vbo_);
}

bool GlRenderer::init(bool gles, std::string* error) {
    const char* missing = nullptr;
    if (!gl_.load(&missing)) {
        *error = std::string("OpenGL function missing: ") + (missing ? missing : "?");
        return false;
    }
    gles_ = gles;
    gl_.glGenBuffers(1, &vbo_);
    gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.glEnable(GL_BLEND);
    Program plain;
    if (!build_program(Kind::pass_through, nullptr, &plain, error)) return false;
    programs_[-1] = plain;
    ready_ = true;
    pack(nullptr);  // page 0 with its white block
    return true;
}

// --- shaders ----------------------------------------------------------------

bool GlRenderer::build_program(Kind kind, const ShaderInfo* info, Program* out,
                               std::string* error) {
    const std::string vhead = gles_ ? "#version 100\n" : "#version 120\n";
    const std::string fhead = gles_ ? "#version 100\nprecision mediump float;\n" : "#version 120\n";
    auto compile = [&](GLenum type, const std::string& src) -> GLuint {
        const GLuint s = gl_.glCreateShader(type);
        const char* p = src.c_str();
        gl_.glShaderSource(s, 1, &p, nullptr);
        gl_.glCompileShader(s);
        GLint ok = 0;
        gl_.glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            std::array<char, 1024> log{};
            gl_.glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
            *error = std::string("shader does not compile: ") + log.data();
            gl_.glDeleteShader(s);
            return 0;
        }
        return s;
    };
    const GLuint vs = compile(GL_VERTEX_SHADER, vhead + kVertex);
    if (vs == 0) return false;
    const GLuint fs =
        compile(GL_FRAGMENT_SHADER, fhead + kFragmentHead + fragment_body(static_cast<int>(kind)));
    if (fs == 0) {
        gl_.glDeleteShader(vs);
        return false;
    }
    const GLuint prog = gl_.glCreateProgram();
    gl_.glAttachShader(prog, vs);
    gl_.glAttachShader(prog, fs);
    gl_.glBindAttribLocation(prog, 0, "a_pos");
    gl_.glBindAttribLocation(prog, 1, "a_uv");
    gl_.glBindAttribLocation(prog, 2, "a_col");
    gl_.glLinkProgram(prog);
    gl_.glDeleteShader(vs);
    gl_.glDeleteShader(fs);
    GLint ok = 0;
    gl_.glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 1024> log{};
        gl_.glGetProgramInfoLog(prog, static_cast<GLsizei>(log.size()), nullptr, log.data());
        *error = std::string("shader does not link: ") + log.data();
        gl_.glDeleteProgram(prog);
        return false;
    }
    out->id = prog;
    out->proj = gl_.glGetUniformLocation(prog, "u_proj");
    out->tex = gl_.glGetUniformLocation(prog, "u_tex");
    if (info != nullptr) {
        for (const auto& u : info->uniforms)
            out->uniforms.push_back(gl_.glGetUniformLocation(prog, u.c_str()));
        for (const auto& s : info->samplers)
            out->samplers.push_back(gl_.glGetUniformLocation(prog, s.c_str()));
    }
    return true;
}

GlRenderer::Program& GlRenderer::program_for(int shader) {
    if (shader < 0) return programs_[-1];
    if (auto it = programs_.find(shader); it != programs_.end()) return it->second;
    const ShaderInfo* info = assets_.shader(shader);
    Kind kind = Kind::pass_through;
    if (info != nullptr) {
        const bool blend_uniform = std::find(info->uniforms.begin(), info->uniforms.end(),
                                             "uBlend") != info->uniforms.end();
        if (info->name == "sha_scroller")
            kind = Kind::scroller;
        else if (info->name == "sha_ScreenFlex")
            kind = Kind::screen_flex;
        else if (info->name == "shader_color" || blend_uniform)
            kind = Kind::colour_blend;
    }
    Program p;
    std::string error;
    if (!build_program(kind, info, &p, &error)) {
        log_debug("shader " + std::to_string(shader) + ": " + error + "; drawn plain");
        p = programs_[-1];
        p.uniforms.clear();
        p.samplers.clear();
    }
    return programs_[shader] = p;
}

// --- texture pages ------------------------------------------------------------

GlRenderer::Region GlRenderer::pack(const SDL_Surface* s) {
    const int w = s != nullptr ? s->w : 0, h = s != nullptr ? s->h : 0;
    const int pw = w + 2, ph = h + 2;  // one pixel of the image's own edge around it
    auto new_page = [&](int width, int height) {
        Page p;
        gl_.glGenTextures(1, &p.tex);
        gl_.glBindTexture(GL_TEXTURE_2D, p.tex);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        std::vector<std::uint8_t> clear(static_cast<std::size_t>(width) * height * 4, 0);
        gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         clear.data());
        const std::vector<std::uint8_t> white(kWhiteBlock * kWhiteBlock * 4, 255);
        gl_.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteBlock, kWhiteBlock, GL_RGBA,
                            GL_UNSIGNED_BYTE, white.data());
        p.x = kWhiteBlock + 2, p.y = 0, p.shelf = kWhiteBlock;
        p.shared = width == kPage && height == kPage;
        pages_.push_back(p);
        return static_cast<int>(pages_.size()) - 1;
    };
    if (pages_.empty()) new_page(kPage, kPage);
    if (s == nullptr) return {};

    int page = static_cast<int>(pages_.size()) - 1;
    int size_w = kPage, size_h = kPage;
    if (pw + kWhiteBlock + 2 > kPage || ph > kPage) {
        // Too big for a shared page: a page of its own.
        size_w = pw + kWhiteBlock + 2, size_h = std::max(ph, kWhiteBlock);
        page = new_page(size_w, size_h);
    } else {
        Page* p = &pages_[static_cast<std::size_t>(page)];
        if (p->x + pw > kPage) p->x = 0, p->y += p->shelf + 1, p->shelf = 0;
        if (p->y + ph > kPage) {
            page = new_page(kPage, kPage);
            p = &pages_[static_cast<std::size_t>(page)];
        }
    }
    Page& p = pages_[static_cast<std::size_t>(page)];
    // The image with its edge pixels repeated once around it, so linear
    // filtering at a frame's border never reads a neighbour.
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(pw) * ph * 4);
    const auto* src = static_cast<const std::uint8_t*>(s->pixels);
    for (int y = 0; y < ph; ++y) {
        const int sy = std::clamp(y - 1, 0, h - 1);
        for (int x = 0; x < pw; ++x) {
            const int sx = std::clamp(x - 1, 0, w - 1);
            std::memcpy(&buf[(static_cast<std::size_t>(y) * pw + x) * 4],
                        src + static_cast<std::size_t>(sy) * s->pitch + sx * 4, 4);
        }
    }
    gl_.glBindTexture(GL_TEXTURE_2D, p.tex);
    gl_.glTexSubImage2D(GL_TEXTURE_2D, 0, p.x, p.y, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, buf.data());
    Region r;
    r.page = page;
    r.w = w, r.h = h;
    r.ink_left = w, r.ink_w = 0;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (src[static_cast<std::size_t>(y) * s->pitch + static_cast<std::size_t>(x) * 4 + 3] !=
                0) {
                r.ink_left = std::min(r.ink_left, x);
                r.ink_w = x - r.ink_left + 1;
                break;
            }
    if (r.ink_w == 0) r.ink_left = 0;
    r.u0 = static_cast<float>(p.x + 1) / size_w;
    r.v0 = static_cast<float>(p.y + 1) / size_h;
    r.u1 = static_cast<float>(p.x + 1 + w) / size_w;
    r.v1 = static_cast<float>(p.y + 1 + h) / size_h;
    p.x += pw + 1;
    p.shelf = std::max(p.shelf, ph);
    return r;
}

std::array<float, 2> GlRenderer::white_uv() {
    // The middle of the white block of a shared page; shapes draw only on those.
    return {2.0f / kPage, 2.0f / kPage};
}

SDL_Surface* GlRenderer::make_placeholder(const SpriteInfo& s, int frame) {
    const int w = std::max(1, s.width), h = std::max(1, s.height);
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kRgba);
    if (img == nullptr) return nullptr;
    // A tint of its own per sprite number, so neighbours tell apart.
    const unsigned n = static_cast<unsigned>(s.number) * 2654435761u;
    const Uint8 r = static_cast<Uint8>(80 + (n >> 8) % 150),
                g = static_cast<Uint8>(80 + (n >> 16) % 150),
                b = static_cast<Uint8>(80 + (n >> 24) % 150);
    SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, r, g, b, 170));
    const Uint32 edge = SDL_MapRGBA(img->format, r / 3, g / 3, b / 3, 255);
    SDL_Rect bars[4] = {{0, 0, w, 1}, {0, h - 1, w, 1}, {0, 0, 1, h}, {w - 1, 0, 1, h}};
    SDL_FillRects(img, bars, 4, edge);
    if (w >= 12 && h >= 8) {
        std::string label = s.name.empty() ? std::to_string(s.number) : s.name;
        if (s.frames > 1) label += " " + std::to_string(frame);
        TTF_Font* f = fonts_.get(TextSet::latin, std::clamp(h / 3, 7, 12));
        if (f != nullptr) {
            SDL_Surface* t =
                TTF_RenderUTF8_Blended(f, label.c_str(), SDL_Color{255, 255, 255, 255});
            if (t != nullptr) {
                SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_Rect at{std::max(2, (w - t->w) / 2), std::max(1, (h - t->h) / 2), t->w, t->h};
                SDL_BlitSurface(t, nullptr, img, &at);
                SDL_FreeSurface(t);
            }
        }
    }
    return img;
}

const std::vector<GlRenderer::Region>& GlRenderer::sprite_frames(int sprite) {
    if (auto it = sprites_.find(sprite); it != sprites_.end()) return it->second;
    std::vector<Region>& out = sprites_[sprite];
    const SpriteInfo* s = assets_.sprite(sprite);
    if (s == nullptr) return out;
    const int frames = std::max(1, s->frames);
    SurfacePtr file;
    for (const auto& p :
         {asset_dir_ / (s->name + ".png"), asset_dir_ / "sprites" / (s->name + ".png")}) {
        std::error_code ec;
        if (s->name.empty() || !std::filesystem::exists(p, ec)) continue;
        file = to_rgba(IMG_Load(p.string().c_str()));
        if (!file)
            log_debug("sprite " + s->name + ": cannot read " + p.string() + ": " + IMG_GetError());
        break;
    }
    const int fw = file ? std::max(1, file->w / frames) : 0;
    for (int f = 0; f < frames; ++f) {
        if (file) {
            SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(0, fw, file->h, 32, kRgba));
            SDL_Rect from{f * fw, 0, fw, file->h};
            SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(file.get(), &from, part.get(), nullptr);
            out.push_back(pack(part.get()));
        } else {
            SurfacePtr ph(make_placeholder(*s, f));
            out.push_back(ph ? pack(ph.get()) : Region{});
        }
    }
    return out;
}

const GlRenderer::Glyph* GlRenderer::glyph(const FontInfo* font, int number, char32_t c) {
    const auto key = std::make_pair(number, c);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    Glyph g;
    g.advance = static_cast<float>(glyph_advance(font, c));
    const int size = font != nullptr ? font->size : 12;
    if (c != U' ') {
        TTF_Font* f = fonts_.for_glyph(text_set_of(number), size, c);
        if (f != nullptr) {
            SurfacePtr s = to_rgba(TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(c),
                                                             SDL_Color{255, 255, 255, 255}));
            if (s) g.region = pack(s.get());
        }
    }
    return &(glyphs_[key] = g);
}

int GlRenderer::font_frame(const FontInfo& font, char32_t c) const {
    const auto at = font.glyphs.find(c);
    if (at == std::u32string::npos || static_cast<int>(at) >= assets_.sprite_frames(font.sprite))
        return -1;
    return static_cast<int>(at);
}

Real GlRenderer::glyph_advance(const FontInfo* font, char32_t c) const {
    if (font != nullptr && font->sprite >= 0) {
        const SpriteInfo* s = assets_.sprite(font->sprite);
        const int width = s != nullptr ? s->width : 0;
        const int f = s != nullptr ? font_frame(*font, c) : -1;
        if (!font->proportional || f < 0 || !ready_) return width + font->separation;
        // Proportional: the glyph's inked columns, scaled to the catalogue
        // width. Glyph images load on first use; measuring may be that use.
        const auto& frames = const_cast<GlRenderer*>(this)->sprite_frames(font->sprite);
        const Region& r = frames[static_cast<std::size_t>(f)];
        if (r.w <= 0) return width + font->separation;
        return static_cast<Real>(r.ink_w) * width / r.w + font->separation;
    }
    const int number = font != nullptr ? font->number : -1,
              size = font != nullptr ? font->size : 12;
    const auto key = std::make_pair(number, c);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float adv = static_cast<float>(size) / 2;
    if (TTF_Font* f = fonts_.for_glyph(text_set_of(number), size, c)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, a = 0;
        if (TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &a) == 0)
            adv = static_cast<float>(a);
    }
    return advances_[key] = adv;
}

Real GlRenderer::line_height(const FontInfo* font) const {
    if (font != nullptr && font->sprite >= 0) {
        const SpriteInfo* s = assets_.sprite(font->sprite);
        return s != nullptr ? s->height : 0;
    }
    const int number = font != nullptr ? font->number : -1,
              size = font != nullptr ? font->size : 12;
    if (TTF_Font* f = fonts_.get(text_set_of(number), size)) return TTF_FontHeight(f);
    return size;
}

// --- targets --------------------------------------------------------------------

namespace {
bool make_surface(const Gl& gl, int w, int h, GLuint* tex, GLuint* fbo) {
    gl.glGenTextures(1, tex);
    gl.glBindTexture(GL_TEXTURE_2D, *tex);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.glGenFramebuffers(1, fbo);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, *fbo);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *tex, 0);
    const bool ok = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        gl.glClearColor(0, 0, 0, 0);
        gl.glClear(GL_COLOR_BUFFER_BIT);
    } else {
        gl.glDeleteFramebuffers(1, fbo);
        gl.glDeleteTextures(1, tex);
    }
    gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}
}  // namespace

int GlRenderer::target_create(int w, int h) {
    flush();
    Surface s;
    s.w = std::max(1, w), s.h = std::max(1, h);
    s.alive = ready_ && make_surface(gl_, s.w, s.h, &s.tex, &s.fbo);
    if (!s.alive)
        log_debug("render target " + std::to_string(w) + "x" + std::to_string(h) +
                  " cannot be made");
    targets_.push_back(s);
    dest_bound_ = false;
    return static_cast<int>(targets_.size()) - 1;
}

bool GlRenderer::target_exists(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < targets_.size() &&
           targets_[static_cast<std::size_t>(id)].alive;
}

void GlRenderer::target_free(int id) {
    if (!target_exists(id)) return;
    flush();
    Surface& s = targets_[static_cast<std::size_t>(id)];
    gl_.glDeleteFramebuffers(1, &s.fbo);
    gl_.glDeleteTextures(1, &s.tex);
    s.alive = false;
    dest_bound_ = false;
}

int GlRenderer::target_width(int id) const {
    return target_exists(id) ? targets_[static_cast<std::size_t>(id)].w : -1;
}
int GlRenderer::target_height(int id) const {
    return target_exists(id) ? targets_[static_cast<std::size_t>(id)].h : -1;
}

void GlRenderer::lose_all_targets() {
    batch_.clear();
    for (auto& t : targets_)
        if (t.alive) {
            gl_.glDeleteFramebuffers(1, &t.fbo);
            gl_.glDeleteTextures(1, &t.tex);
            t.alive = false;
        }
    if (app_.alive) {
        gl_.glDeleteFramebuffers(1, &app_.fbo);
        gl_.glDeleteTextures(1, &app_.tex);
        app_.alive = false;
    }
    dest_bound_ = false;
}

GlRenderer::Surface* GlRenderer::surface(int id) {
    if (id == -2) return app_.alive ? &app_ : nullptr;
    if (id >= 0 && target_exists(id)) return &targets_[static_cast<std::size_t>(id)];
    return nullptr;
}

bool GlRenderer::ensure_app_surface() {
    const int w = std::max(1, display_.app_surface_w), h = std::max(1, display_.app_surface_h);
    if (app_.alive && app_.w == w && app_.h == h) return true;
    if (app_.alive) {
        gl_.glDeleteFramebuffers(1, &app_.fbo);
        gl_.glDeleteTextures(1, &app_.tex);
    }
    app_.w = w, app_.h = h;
    app_.alive = make_surface(gl_, w, h, &app_.tex, &app_.fbo);
    dest_bound_ = false;
    return app_.alive;
}

// --- the batch ------------------------------------------------------------------

void GlRenderer::bind_dest(const Dest& d) {
    const Surface* s = surface(d.surface);
    const int h = s != nullptr ? s->h : win_h_;
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, s != nullptr ? s->fbo : 0);
    gl_.glViewport(d.port[0], h - d.port[1] - d.port[3], d.port[2], d.port[3]);
}

GlRenderer::Dest GlRenderer::dest_for(const DrawState& st) const {
    if (st.target >= 0 && st.target != pass_target_ && target_exists(st.target)) {
        const Surface& s = targets_[static_cast<std::size_t>(st.target)];
        Dest d;
        d.surface = st.target;
        d.view = {0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
        d.port = {0, 0, s.w, s.h};
        return d;
    }
    return pass_dest_;
}

void GlRenderer::use(GLuint tex, const DrawState& st) {
    const Dest d = dest_for(st);
    if (!batch_.empty() && (tex != bound_tex_ || !same_blend(st, batch_state_) ||
                            st.shader != batch_state_.shader || !(d == dest_)))
        flush();
    bound_tex_ = tex;
    batch_state_ = st;
    dest_ = d;
}

void GlRenderer::flush() {
    if (batch_.empty() || !ready_) {
        batch_.clear();
        return;
    }
    bind_dest(dest_);
    Program& p = program_for(batch_state_.shader);
    gl_.glUseProgram(p.id);
    const float vx = dest_.view[0], vy = dest_.view[1];
    const float vw = dest_.view[2] != 0 ? dest_.view[2] : 1,
                vh = dest_.view[3] != 0 ? dest_.view[3] : 1;
    const float proj[16] = {
        2 / vw, 0, 0, 0, 0, -2 / vh, 0, 0, 0, 0, 1, 0, -1 - 2 * vx / vw, 1 + 2 * vy / vh, 0, 1};
    gl_.glUniformMatrix4fv(p.proj, 1, GL_FALSE, proj);
    gl_.glUniform1i(p.tex, 0);
    const int shader = batch_state_.shader;
    for (std::size_t i = 0; i < p.uniforms.size(); ++i) {
        const auto it = uniform_values_.find({shader, static_cast<int>(i)});
        if (p.uniforms[i] < 0 || it == uniform_values_.end()) continue;
        const auto& v = it->second;
        switch (v.size()) {
            case 1:
                gl_.glUniform1fv(p.uniforms[i], 1, v.data());
                break;
            case 2:
                gl_.glUniform2fv(p.uniforms[i], 1, v.data());
                break;
            case 3:
                gl_.glUniform3fv(p.uniforms[i], 1, v.data());
                break;
            case 4:
                gl_.glUniform4fv(p.uniforms[i], 1, v.data());
                break;
            default:
                break;
        }
    }
    for (std::size_t i = 0; i < p.samplers.size(); ++i) {
        const auto it = sampler_textures_.find({shader, static_cast<int>(i)});
        if (p.samplers[i] < 0 || it == sampler_textures_.end()) continue;
        GLuint t = 0;
        if (it->second.kind == TextureRef::Kind::target) {
            if (const Surface* s = surface(it->second.id)) t = s->tex;
        } else if (it->second.kind == TextureRef::Kind::sprite) {
            const auto& fr = sprite_frames(it->second.id);
            const auto f = static_cast<std::size_t>(it->second.frame);
            if (f < fr.size() && fr[f].page >= 0)
                t = pages_[static_cast<std::size_t>(fr[f].page)].tex;
        }
        gl_.glActiveTexture(GL_TEXTURE1 + static_cast<GLenum>(i));
        gl_.glBindTexture(GL_TEXTURE_2D, t);
        gl_.glUniform1i(p.samplers[i], 1 + static_cast<GLint>(i));
    }
    gl_.glActiveTexture(GL_TEXTURE0);
    gl_.glBindTexture(GL_TEXTURE_2D, bound_tex_);
    switch (batch_state_.blend) {
        case BlendMode::normal:
            gl_.glBlendEquation(GL_FUNC_ADD);
            gl_.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::add:
            gl_.glBlendEquation(GL_FUNC_ADD);
            gl_.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::subtract:
            gl_.glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
            gl_.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::factors:
            gl_.glBlendEquation(GL_FUNC_ADD);
            gl_.glBlendFuncSeparate(
                gl_factor(batch_state_.blend_src), gl_factor(batch_state_.blend_dst),
                gl_factor(batch_state_.blend_src), gl_factor(batch_state_.blend_dst));
            break;
    }
    gl_.glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(BVertex)),
                     batch_.data(), GL_STREAM_DRAW);
    gl_.glEnableVertexAttribArray(0);
    gl_.glEnableVertexAttribArray(1);
    gl_.glEnableVertexAttribArray(2);
    gl_.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(BVertex),
                              reinterpret_cast<void*>(0));
    gl_.glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BVertex),
                              reinterpret_cast<void*>(offsetof(BVertex, u)));
    gl_.glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BVertex),
                              reinterpret_cast<void*>(offsetof(BVertex, r)));
    gl_.glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    ++draw_calls_;
    batch_.clear();
}

void GlRenderer::push_quad(const std::array<float, 8>& xy, const std::array<float, 8>& uv,
                           const std::array<Colour, 4>& col, Real alpha, const Mat4& m) {
    std::array<BVertex, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto p = m.apply(xy[i * 2], xy[i * 2 + 1]);
        v[i] = BVertex{static_cast<float>(p[0]),
                       static_cast<float>(p[1]),
                       uv[i * 2],
                       uv[i * 2 + 1],
                       static_cast<std::uint8_t>(colour_red(col[i])),
                       static_cast<std::uint8_t>(colour_green(col[i])),
                       static_cast<std::uint8_t>(colour_blue(col[i])),
                       byte(alpha)};
    }
    batch_.insert(batch_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void GlRenderer::push_tri(const Vertex& a, const Vertex& b, const Vertex& c, const Mat4& m) {
    for (const Vertex* v : {&a, &b, &c}) {
        const auto p = m.apply(v->x, v->y);
        batch_.push_back(
            BVertex{static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(v->u),
                    static_cast<float>(v->v), static_cast<std::uint8_t>(colour_red(v->colour)),
                    static_cast<std::uint8_t>(colour_green(v->colour)),
                    static_cast<std::uint8_t>(colour_blue(v->colour)), byte(v->alpha)});
    }
}

void GlRenderer::solid_tris(const std::vector<std::array<float, 2>>& pts, const DrawState& st,
                            Colour colour, Real alpha) {
    const GLuint white_page = pages_.empty() ? 0 : pages_[0].tex;
    // Any shared page's white block serves; stay on the bound page when it is one.
    GLuint tex = white_page;
    for (const auto& p : pages_)
        if (p.shared && p.tex == bound_tex_) tex = bound_tex_;
    use(tex, st);
    const auto w = white_uv();
    for (std::size_t i = 0; i + 2 < pts.size(); i += 3) {
        const Vertex a{pts[i][0], pts[i][1], w[0], w[1], colour, alpha};
        const Vertex b{pts[i + 1][0], pts[i + 1][1], w[0], w[1], colour, alpha};
        const Vertex c{pts[i + 2][0], pts[i + 2][1], w[0], w[1], colour, alpha};
        push_tri(a, b, c, st.transform);
    }
}

void GlRenderer::thick_line(float x1, float y1, float x2, float y2, float w,
                            std::vector<std::array<float, 2>>& out) {
    const float dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    const float nx = -dy / len * w / 2, ny = dx / len * w / 2;
    out.insert(out.end(), {{x1 + nx, y1 + ny},
                           {x2 + nx, y2 + ny},
                           {x2 - nx, y2 - ny},
                           {x1 + nx, y1 + ny},
                           {x2 - nx, y2 - ny},
                           {x1 - nx, y1 - ny}});
}

// --- the frame ----------------------------------------------------------------------

void GlRenderer::begin_frame() {
    drew_ = true;
    composited_ = false;
    in_gui_ = false;
    draw_calls_ = 0;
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
        case DrawOp::uniform:
            flush();
            uniform_values_[{c.state.shader, c.index}] = c.values;
            break;
        case DrawOp::sampler:
            flush();
            sampler_textures_[{c.index / 16, c.index % 16}] = c.texture;
            break;
        case DrawOp::flush_textures:
            flush();
            gl_.glFlush();
            break;
        case DrawOp::particles:
            break;  // the particle module draws through the interface
    }
}

void GlRenderer::do_pass(const DrawCmd& c) {
    flush();
    if (c.op == DrawOp::pass_gui) {
        if (!composited_) composite_app_surface();
        in_gui_ = true;
        pass_target_ = -1;
        pass_dest_ = Dest{
            -1, {0, 0, static_cast<float>(c.x2), static_cast<float>(c.y2)}, {0, 0, win_w_, win_h_}};
        return;
    }
    in_gui_ = false;
    const std::array<float, 4> view{static_cast<float>(c.x), static_cast<float>(c.y),
                                    static_cast<float>(c.x2), static_cast<float>(c.y2)};
    if (c.target >= 0 && target_exists(c.target)) {
        const Surface& s = targets_[static_cast<std::size_t>(c.target)];
        pass_target_ = c.target;
        pass_dest_ = Dest{c.target, view, {0, 0, s.w, s.h}};
    } else if (display_.app_surface_enabled && ensure_app_surface()) {
        pass_target_ = -1;
        pass_dest_ = Dest{-2, view, {c.left, c.top, c.part_w, c.part_h}};
    } else {
        // Without the surface the port area is the back buffer, which the
        // window shows whole: the port's extent is stretched over the window.
        pass_target_ = -1;
        const Real sx = static_cast<Real>(win_w_) / std::max(1, c.left + c.part_w);
        const Real sy = static_cast<Real>(win_h_) / std::max(1, c.top + c.part_h);
        pass_dest_ = Dest{-1,
                          view,
                          {static_cast<int>(c.left * sx), static_cast<int>(c.top * sy),
                           static_cast<int>(c.part_w * sx), static_cast<int>(c.part_h * sy)}};
    }
}

void GlRenderer::do_clear(const DrawCmd& c) {
    flush();
    const Dest d = dest_for(c.state);
    const Surface* s = surface(d.surface);
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, s != nullptr ? s->fbo : 0);
    gl_.glViewport(0, 0, s != nullptr ? s->w : win_w_, s != nullptr ? s->h : win_h_);
    gl_.glClearColor(colour_red(c.colour) / 255.0f, colour_green(c.colour) / 255.0f,
                     colour_blue(c.colour) / 255.0f,
                     static_cast<float>(std::clamp(c.alpha, 0.0, 1.0)));
    gl_.glClear(GL_COLOR_BUFFER_BIT);
    dest_bound_ = false;
}

void GlRenderer::do_sprite(const DrawCmd& c) {
    const SpriteInfo* s = assets_.sprite(c.sprite);
    if (s == nullptr) return;
    const auto& frames = sprite_frames(c.sprite);
    if (c.frame < 0 || static_cast<std::size_t>(c.frame) >= frames.size()) return;
    const Region& r = frames[static_cast<std::size_t>(c.frame)];
    if (r.page < 0) return;
    use(pages_[static_cast<std::size_t>(r.page)].tex, c.state);
    const Real w = s->width, h = s->height;
    std::array<Real, 8> local{};
    Real u0 = r.u0, v0 = r.v0, u1 = r.u1, v1 = r.v1;
    Real ox = c.x, oy = c.y, angle = c.angle;
    if (c.op == DrawOp::sprite) {
        const Real xo = s->xorigin, yo = s->yorigin;
        local = {-xo, -yo, w - xo, -yo, w - xo, h - yo, -xo, h - yo};
        for (std::size_t i = 0; i < 8; i += 2) local[i] *= c.xscale, local[i + 1] *= c.yscale;
    } else if (c.op == DrawOp::sprite_part) {
        const Real l = std::clamp<Real>(c.left, 0, w), t = std::clamp<Real>(c.top, 0, h);
        const Real pw = std::clamp<Real>(c.part_w, 0, w - l),
                   ph = std::clamp<Real>(c.part_h, 0, h - t);
        const Real du = (r.u1 - r.u0) / w, dv = (r.v1 - r.v0) / h;
        u0 = r.u0 + l * du, u1 = r.u0 + (l + pw) * du, v0 = r.v0 + t * dv,
        v1 = r.v0 + (t + ph) * dv;
        local = {0, 0, pw * c.xscale, 0, pw * c.xscale, ph * c.yscale, 0, ph * c.yscale};
        angle = 0;
    } else {
        local = {0, 0, c.x2, 0, c.x2, c.y2, 0, c.y2};
        angle = 0;
    }
    std::array<float, 8> xy{};
    for (std::size_t i = 0; i < 8; i += 2) {
        const auto p = turn(local[i], local[i + 1], angle);
        xy[i] = static_cast<float>(ox + p[0]);
        xy[i + 1] = static_cast<float>(oy + p[1]);
    }
    const auto fu0 = static_cast<float>(u0), fu1 = static_cast<float>(u1),
               fv0 = static_cast<float>(v0), fv1 = static_cast<float>(v1);
    push_quad(xy, {fu0, fv0, fu1, fv0, fu1, fv1, fu0, fv1},
              {c.colour, c.colour, c.colour, c.colour}, c.alpha, c.state.transform);
}

void GlRenderer::do_background(const DrawCmd& c) {
    const SpriteInfo* s = assets_.sprite(c.sprite);
    if (s == nullptr) return;
    const Real tw = s->width * std::abs(c.xscale), th = s->height * std::abs(c.yscale);
    if (tw <= 0 || th <= 0) return;
    const auto& v = pass_dest_.view;
    Real x0 = c.x, y0 = c.y, x1 = c.x + tw / 2, y1 = c.y + th / 2;  // one copy unless tiled
    if (c.left != 0) x0 = c.x - std::ceil((c.x - v[0]) / tw) * tw, x1 = v[0] + v[2];
    if (c.top != 0) y0 = c.y - std::ceil((c.y - v[1]) / th) * th, y1 = v[1] + v[3];
    DrawCmd one = c;
    one.op = DrawOp::sprite_stretched;
    one.frame = 0;
    one.x2 = tw, one.y2 = th;
    for (Real y = y0; y < y1; y += th)
        for (Real x = x0; x < x1; x += tw) {
            one.x = x, one.y = y;
            do_sprite(one);
        }
}

void GlRenderer::do_text(const DrawCmd& c) {
    const FontInfo* font = assets_.font(c.state.font);
    const int number = font != nullptr ? font->number : -1;
    const Real lh = c.separation >= 0 ? c.separation : line_height(font);
    if (!c.layout) return;
    // Unscaled block size and each line's width.
    const std::vector<std::u32string>& lines = c.layout->code_points;
    std::vector<Real> widths;
    Real block_w = 0;
    for (const auto& l : lines) {
        Real w = 0;
        for (char32_t ch : l) w += glyph_advance(font, ch);
        widths.push_back(w);
        block_w = std::max(block_w, w);
    }
    const Real block_h = lh * static_cast<Real>(lines.size());
    const HAlign ha = c.state.halign;
    const VAlign va = c.state.valign;
    const Real top = va == VAlign::top ? 0 : va == VAlign::middle ? -block_h / 2 : -block_h;
    const Real left_block = ha == HAlign::left ? 0 : ha == HAlign::centre ? -block_w / 2 : -block_w;
    auto colour_at = [&](Real lx, Real ly) {
        const Real u = block_w > 0 ? std::clamp((lx - left_block) / block_w, 0.0, 1.0) : 0;
        const Real v = block_h > 0 ? std::clamp((ly - top) / block_h, 0.0, 1.0) : 0;
        return lerp_colour(lerp_colour(c.corners[0], c.corners[1], u),
                           lerp_colour(c.corners[3], c.corners[2], u), v);
    };
    auto place = [&](Real lx, Real ly) {
        const auto p = turn(lx * c.xscale, ly * c.yscale, c.angle);
        return std::array<float, 2>{static_cast<float>(c.x + p[0]), static_cast<float>(c.y + p[1])};
    };
    const SpriteInfo* glyph_sprite =
        font != nullptr && font->sprite >= 0 ? assets_.sprite(font->sprite) : nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Real pen = ha == HAlign::left ? 0 : ha == HAlign::centre ? -widths[i] / 2 : -widths[i];
        const Real y = top + lh * static_cast<Real>(i);
        for (char32_t ch : lines[i]) {
            const Real adv = glyph_advance(font, ch);
            Region r;
            Real gw = 0, gh = 0;
            Real ink = 0;  // where the glyph's inked columns start, in catalogue pixels
            if (glyph_sprite != nullptr) {
                const int f = font_frame(*font, ch);
                const auto& frames = sprite_frames(font->sprite);
                if (f >= 0 && static_cast<std::size_t>(f) < frames.size())
                    r = frames[static_cast<std::size_t>(f)];
                gw = glyph_sprite->width, gh = glyph_sprite->height;
                if (font->proportional && r.w > 0) ink = static_cast<Real>(r.ink_left) * gw / r.w;
            } else if (font == nullptr || font->sprite < 0) {
                const Glyph* g = glyph(font, number, ch);
                r = g->region;
                gw = r.w, gh = r.h;
            }
            if (r.page >= 0 && gw > 0) {
                use(pages_[static_cast<std::size_t>(r.page)].tex, c.state);
                const Real x0 = pen - ink, x1 = x0 + gw, y0 = y, y1 = y + gh;
                const auto a = place(x0, y0), b = place(x1, y0), d = place(x1, y1),
                           e = place(x0, y1);
                push_quad(
                    {a[0], a[1], b[0], b[1], d[0], d[1], e[0], e[1]},
                    {r.u0, r.v0, r.u1, r.v0, r.u1, r.v1, r.u0, r.v1},
                    {colour_at(x0, y0), colour_at(x1, y0), colour_at(x1, y1), colour_at(x0, y1)},
                    c.alpha, c.state.transform);
            }
            pen += adv;
        }
    }
}

void GlRenderer::do_shape(const DrawCmd& c) {
    std::vector<std::array<float, 2>> tris;
    auto box = [&](float x0, float y0, float x1, float y1) {
        if (x1 <= x0 || y1 <= y0) return;
        tris.insert(tris.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}});
    };
    const auto x1 = static_cast<float>(std::min(c.x, c.x2)),
               x2 = static_cast<float>(std::max(c.x, c.x2));
    const auto y1 = static_cast<float>(std::min(c.y, c.y2)),
               y2 = static_cast<float>(std::max(c.y, c.y2));
    auto outline_of = [&](const std::vector<std::array<float, 2>>& ring) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const auto& a = ring[i];
            const auto& b = ring[(i + 1) % ring.size()];
            thick_line(a[0], a[1], b[0], b[1], 1, tris);
        }
    };
    auto fill_of = [&](const std::vector<std::array<float, 2>>& ring, float cx, float cy) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const auto& a = ring[i];
            const auto& b = ring[(i + 1) % ring.size()];
            tris.insert(tris.end(), {{cx, cy}, a, b});
        }
    };
    if (c.op == DrawOp::rect) {
        // Both corners are inside the rectangle, as pixels.
        if (!c.outline) {
            box(x1, y1, x2 + 1, y2 + 1);
        } else {
            box(x1, y1, x2 + 1, y1 + 1);
            box(x1, y2, x2 + 1, y2 + 1);
            box(x1, y1 + 1, x1 + 1, y2);
            box(x2, y1 + 1, x2 + 1, y2);
        }
    } else if (c.op == DrawOp::round_rect) {
        const float rx = std::clamp(static_cast<float>(c.rx) / 2, 0.0f, (x2 - x1) / 2);
        const float ry = std::clamp(static_cast<float>(c.ry) / 2, 0.0f, (y2 - y1) / 2);
        std::vector<std::array<float, 2>> ring;
        const std::array<std::array<float, 3>, 4> corners{{{x2 + 1 - rx, y1 + ry, -90},
                                                           {x2 + 1 - rx, y2 + 1 - ry, 0},
                                                           {x1 + rx, y2 + 1 - ry, 90},
                                                           {x1 + rx, y1 + ry, 180}}};
        for (const auto& k : corners)
            for (int s = 0; s <= 8; ++s) {
                const float a = static_cast<float>((k[2] + s * 90.0f / 8) * M_PI / 180);
                ring.push_back({k[0] + rx * std::cos(a), k[1] + ry * std::sin(a)});
            }
        if (c.outline)
            outline_of(ring);
        else
            fill_of(ring, (x1 + x2 + 1) / 2, (y1 + y2 + 1) / 2);
    } else if (c.op == DrawOp::circle) {
        const auto r = static_cast<float>(c.rx);
        // Clamped before the cast: a radius that is no number gets the fewest sides.
        const int n = r > 96 ? 96 : (r > 16 ? static_cast<int>(r) : 16);
        std::vector<std::array<float, 2>> ring;
        for (int i = 0; i < n; ++i) {
            const float a = static_cast<float>(2 * M_PI * i / n);
            ring.push_back({static_cast<float>(c.x) + r * std::cos(a),
                            static_cast<float>(c.y) + r * std::sin(a)});
        }
        if (c.outline)
            outline_of(ring);
        else
            fill_of(ring, static_cast<float>(c.x), static_cast<float>(c.y));
    } else {
        thick_line(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.x2),
                   static_cast<float>(c.y2), static_cast<float>(std::max(c.width, 1.0)), tris);
    }
    solid_tris(tris, c.state, c.colour, c.alpha);
}

void GlRenderer::do_primitive(const DrawCmd& c) {
    if (c.vertices.empty()) return;
    std::vector<Vertex> v = c.vertices;
    GLuint tex = pages_[0].tex;
    if (c.texture.kind == TextureRef::Kind::sprite) {
        const auto& frames = sprite_frames(c.texture.id);
        const auto f = static_cast<std::size_t>(c.texture.frame);
        if (f >= frames.size() || frames[f].page < 0) return;
        const Region& r = frames[f];
        tex = pages_[static_cast<std::size_t>(r.page)].tex;
        for (auto& x : v) x.u = r.u0 + x.u * (r.u1 - r.u0), x.v = r.v0 + x.v * (r.v1 - r.v0);
    } else if (c.texture.kind == TextureRef::Kind::target) {
        const Surface* s = surface(c.texture.id);
        if (s == nullptr) return;
        tex = s->tex;
        for (auto& x : v) x.v = 1 - x.v;  // targets are stored bottom up
    } else {
        const auto w = white_uv();
        for (auto& x : v) x.u = w[0], x.v = w[1];
    }
    use(tex, c.state);
    const Mat4& m = c.state.transform;
    switch (c.prim) {
        case PrimKind::triangle_strip:
            for (std::size_t i = 0; i + 2 < v.size(); ++i) push_tri(v[i], v[i + 1], v[i + 2], m);
            break;
        case PrimKind::triangle_fan:
            for (std::size_t i = 1; i + 1 < v.size(); ++i) push_tri(v[0], v[i], v[i + 1], m);
            break;
        case PrimKind::triangle_list:
            for (std::size_t i = 0; i + 2 < v.size(); i += 3) push_tri(v[i], v[i + 1], v[i + 2], m);
            break;
        case PrimKind::line_strip:
            for (std::size_t i = 0; i + 1 < v.size(); ++i) {
                std::vector<std::array<float, 2>> q;
                thick_line(static_cast<float>(v[i].x), static_cast<float>(v[i].y),
                           static_cast<float>(v[i + 1].x), static_cast<float>(v[i + 1].y), 1, q);
                if (q.size() < 6) continue;
                auto at = [&](std::size_t k, const Vertex& src) {
                    Vertex o = src;
                    o.x = q[k][0], o.y = q[k][1];
                    return o;
                };
                push_tri(at(0, v[i]), at(1, v[i + 1]), at(2, v[i + 1]), m);
                push_tri(at(3, v[i]), at(4, v[i + 1]), at(5, v[i]), m);
            }
            break;
    }
}

void GlRenderer::do_target(const DrawCmd& c) {
    const Surface* s = surface(c.target);
    if (s == nullptr || c.target == dest_for(c.state).surface) return;  // never into itself
    use(s->tex, c.state);
    const Real w = c.x2 * c.xscale, h = c.y2 * c.yscale;
    const std::array<Real, 8> local{0, 0, w, 0, w, h, 0, h};
    std::array<float, 8> xy{};
    for (std::size_t i = 0; i < 8; i += 2) {
        const auto p = turn(local[i], local[i + 1], c.angle);
        xy[i] = static_cast<float>(c.x + p[0]);
        xy[i + 1] = static_cast<float>(c.y + p[1]);
    }
    push_quad(xy, {0, 1, 1, 1, 1, 0, 0, 0}, {c.colour, c.colour, c.colour, c.colour}, c.alpha,
              c.state.transform);
}

}  // namespace eng::sdl
