#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rng.h"
#include "engine/core/types.h"

namespace eng {

class Assets;
class Instance;
struct FontInfo;

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };
enum class BlendMode { normal, add, subtract, factors };
enum class BlendFactor {
    zero,
    one,
    src_colour,
    inv_src_colour,
    src_alpha,
    inv_src_alpha,
    dest_alpha,
    inv_dest_alpha,
    dest_colour,
    inv_dest_colour
};
enum class PrimKind { triangle_strip, triangle_fan, triangle_list, line_strip };

// Column-major 4x4 matrix; the projection is flat, so z only matters through
// rotations about the x and y axes.
struct Mat4 {
    std::array<Real, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 identity() { return {}; }
    // Scale, then rotate about x, then y, then z (degrees), then translate.
    static Mat4 build(Real tx, Real ty, Real tz, Real rx, Real ry, Real rz, Real sx, Real sy,
                      Real sz);
    Mat4 operator*(const Mat4& o) const;
    // Where (x, y, 0) lands, z dropped.
    std::array<Real, 2> apply(Real x, Real y) const {
        return {m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13]};
    }
    friend bool operator==(const Mat4&, const Mat4&) = default;
};

// A texture a primitive or a sampler can use: a sprite frame (its own region,
// uv 0..1 covering exactly the frame) or a render target.
struct TextureRef {
    enum class Kind { none, sprite, target } kind = Kind::none;
    int id = -1;
    int frame = 0;
    friend bool operator==(const TextureRef&, const TextureRef&) = default;
};

struct UniformId {
    int shader = -1;
    int index = -1;
    bool valid() const { return shader >= 0 && index >= 0; }
};

struct Vertex {
    Real x = 0, y = 0;
    Real u = 0, v = 0;
    Colour colour = kWhite;
    Real alpha = 1;
};

// One particle of a system's submission (DrawOp::particles): a built-in
// shape's white image (kParticleShapeSize px square, engine/particles),
// centred on (x, y), or a sprite frame placed at its origin, scaled, turned
// and tinted like a sprite, with additive or normal blending.
struct ParticleQuad {
    int sprite = -1;  // -1: the built-in shape
    int shape = 0;    // the PartShape, when sprite is -1
    int frame = 0;    // the sprite's frame, already taken modulo its count
    bool additive = false;
    Real x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
    Colour colour = kWhite;
    Real alpha = 1;
};

// The frame a sprite of `frames` frames shows for a frame number: floor, then
// modulo the count; -1 when there are no frames.
int resolve_sprite_frame(int frames, Real frame);

// Everything a call's result depends on besides its own arguments.
struct DrawState {
    Colour colour = kWhite;
    Real alpha = 1;
    int font = -1;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    BlendMode blend = BlendMode::normal;
    BlendFactor blend_src = BlendFactor::src_alpha;
    BlendFactor blend_dst = BlendFactor::inv_src_alpha;
    int shader = -1;
    bool interpolate = false;
    Mat4 transform;
    int target = -1;  // -1: the screen (or view 0's target in the world pass)
};

enum class DrawOp {
    pass_world,
    pass_gui,
    clear,
    background,
    sprite,
    sprite_part,
    sprite_stretched,
    text,
    rect,
    round_rect,
    circle,
    line,
    primitive,
    draw_target,
    uniform,
    sampler,
    flush_textures,
    particles
};

// Text laid out in lines for one font and wrap width: what a text draw and a
// measurement share. Gfx keeps layouts from frame to frame while their text,
// font and width stay the same, so a steady HUD lays out nothing.
struct TextLayout {
    std::vector<std::string> lines;           // after '#' breaks and wrapping
    std::vector<std::u32string> code_points;  // the same lines as code points
    std::vector<Real> widths;                 // each line's unscaled width
    Real width = 0;                           // the widest line's
};

// One recorded call with its resolved state.
struct DrawCmd {
    DrawOp op = DrawOp::sprite;
    DrawState state;
    int sprite = -1;
    int frame = 0;
    Real x = 0, y = 0, x2 = 0, y2 = 0;  // position; far corner or line end; stretched size
    Real xscale = 1, yscale = 1, angle = 0;
    Colour colour = kWhite;  // sprite blend, clear colour
    Real alpha = 1;
    int left = 0, top = 0, part_w = 0, part_h = 0;
    std::string text;
    std::shared_ptr<const TextLayout> layout;  // text: its lines
    Real separation = -1, wrap = -1;
    std::array<Colour, 4> corners{kWhite, kWhite, kWhite,
                                  kWhite};  // text: top-left, top-right, bottom-right, bottom-left
    bool outline = false;
    Real rx = 0, ry = 0, width = 1;  // round rect radii, circle radius (rx), line width
    PrimKind prim = PrimKind::triangle_strip;
    TextureRef texture;
    std::vector<Vertex> vertices;
    int target = -1;  // draw_target
    int index = -1;   // uniform index, sampler index, particle system (a system without a drawer)
    std::vector<float> values;
    std::vector<ParticleQuad> particles;  // a system's particles, oldest first

    // Back to a fresh command, keeping the memory of its text and lists, so
    // a command used again allocates nothing.
    void reset();
};

// What a backend does. The headless one records; the real renderer (its own
// target) draws. Text metrics come from here so that layout is shared.
//
// submit may take what it keeps from the command and leave other contents
// in its place (Gfx resets its commands before using them again), so
// neither side allocates for a call in a steady frame.
class GfxBackend {
  public:
    virtual ~GfxBackend() = default;
    virtual void begin_frame() = 0;
    virtual void submit(DrawCmd&& cmd) = 0;
    virtual int target_create(int w, int h) = 0;
    virtual bool target_exists(int id) const = 0;
    virtual void target_free(int id) = 0;
    virtual int target_width(int id) const = 0;
    virtual int target_height(int id) const = 0;
    // Horizontal advance of one code point and the line height of a font (null: the default font).
    virtual Real glyph_advance(const FontInfo* font, char32_t c) const = 0;
    virtual Real line_height(const FontInfo* font) const = 0;
};

// The headless backend: records every call of the current frame, keeps
// render targets as sizes, and has deterministic text metrics: a text font
// advances size / 2 px per code point with a line height of its size (12
// without a font); a sprite font advances its sprite's width plus its
// separation, with the sprite's height as line height.
class RecordingBackend final : public GfxBackend {
  public:
    // Room for a busy frame's commands from the start, so a frame that draws
    // more than any before it does not move every command it holds.
    explicit RecordingBackend(const Assets& assets) : assets_(assets) {
        cmds_.reserve(kReserved);
        spare_.reserve(kReserved);
    }
    // The last frame's commands become the spare ones whose memory the next
    // frame's commands reuse, in the same order.
    void begin_frame() override {
        std::swap(cmds_, spare_);
        cmds_.clear();
        reused_ = 0;
    }
    // Keeps the command and hands back the spare one's text and lists in its
    // place (the rest of it Gfx resets anyway, so it is not copied).
    void submit(DrawCmd&& cmd) override {
        ++total_;
        cmds_.push_back(std::move(cmd));
        if (reused_ < spare_.size()) {
            DrawCmd& spare = spare_[reused_++];
            cmd.text.swap(spare.text);
            cmd.vertices.swap(spare.vertices);
            cmd.values.swap(spare.values);
            cmd.particles.swap(spare.particles);
        }
    }
    int target_create(int w, int h) override;
    bool target_exists(int id) const override;
    void target_free(int id) override;
    int target_width(int id) const override;
    int target_height(int id) const override;
    Real glyph_advance(const FontInfo* font, char32_t c) const override;
    Real line_height(const FontInfo* font) const override;

    const std::vector<DrawCmd>& commands() const { return cmds_; }
    std::vector<DrawCmd> commands(DrawOp op) const;
    std::int64_t total() const { return total_; }
    // What the platform does when the display is reset or the app resumes.
    void lose_all_targets();

  private:
    struct Target {
        int w = 0, h = 0;
        bool alive = false;
    };
    static constexpr std::size_t kReserved = 2048;
    const Assets& assets_;
    std::vector<DrawCmd> cmds_;
    std::vector<DrawCmd> spare_;
    std::size_t reused_ = 0;
    std::vector<Target> targets_;
    std::int64_t total_ = 0;
};

// How frames reach the display: the off-screen application surface the
// world and GUI are drawn into (on, drawn to the display, sized), and the
// display's own settings. The backend follows these; headless keeps them.
struct DisplaySettings {
    bool app_surface_enabled = true;
    bool app_surface_drawn = true;
    int app_surface_w = 800, app_surface_h = 480;
    int antialias = 0;  // 0 off, else 2, 4 or 8 samples
    bool vsync = true;
    int resets = 0;  // display resets asked for so far
    // What the display offers, as the platform reports it: a bit per sample
    // count (2, 4, 8); 0 headless.
    int antialias_capability = 0;
    bool debug_overlay = false;
};

struct TextOpts {
    Real separation = -1;  // line height; -1 the font's own
    Real wrap = -1;        // wrap width in unscaled pixels; -1 none
    Real xscale = 1, yscale = 1, angle = 0;
    bool corners = false;  // use the four corner colours instead of the draw colour
    std::array<Colour, 4> corner{kWhite, kWhite, kWhite, kWhite};
    Real alpha = -1;  // -1: the draw alpha
};

struct TextSize {
    Real w = 0, h = 0;
};

// Laid-out texts by text, font and wrap width. When it holds too many, the
// ones used longest ago go.
class TextLayoutCache final {
  public:
    const std::shared_ptr<const TextLayout>* find(std::string_view text, int font, Real wrap) const;
    void add(std::string_view text, int font, Real wrap,
             std::shared_ptr<const TextLayout> layout) const;
    void clear() const;
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::uint64_t hash = 0;
        std::string text;
        int font = -1;
        Real wrap = -1;
        std::shared_ptr<const TextLayout> layout;
        std::uint64_t used = 0;
    };
    static std::uint64_t hash_of(std::string_view text, int font, Real wrap);
    // Places the newest entry, or every entry when `all` or when the table grows.
    void index(bool all) const;
    mutable std::vector<Entry> entries_;
    mutable std::vector<int> slots_;  // open addressing over entries_, -1 empty
    mutable std::uint64_t clock_ = 0;
};

// The draw interface every draw handler receives. It keeps the draw state
// (colour, alpha, font, alignment, blend, shader, transform and target
// stacks) and hands each call with its resolved state to the backend.
class Gfx final {
  public:
    Gfx(const Assets& assets, GfxBackend& backend, std::uint64_t seed = 1)
        : assets_(assets), backend_(&backend), rng_(seed) {}

    // Another backend measures text its own way: the kept layouts go.
    void set_backend(GfxBackend& b) {
        backend_ = &b;
        layouts_.clear();
    }
    GfxBackend& backend() { return *backend_; }

    // State.
    void set_colour(Colour c) { st_.colour = c; }
    Colour colour() const { return st_.colour; }
    void set_alpha(Real a) { st_.alpha = a; }
    Real alpha() const { return st_.alpha; }
    void set_font(int font) { st_.font = font; }
    int font() const { return st_.font; }
    void set_halign(HAlign a) { st_.halign = a; }
    void set_valign(VAlign a) { st_.valign = a; }
    void set_blend(BlendMode m);
    void set_blend_factors(BlendFactor src, BlendFactor dst);
    void set_texture_interpolation(bool on) { st_.interpolate = on; }
    const DrawState& state() const { return st_; }
    // Random picks of drawing (flickers, jitters) come from a generator of
    // their own, seeded from the run's seed, so the game's sequence does not
    // depend on how many frames were drawn.
    Rng& rng() { return rng_; }

    // Sprites. A frame is taken modulo the sprite's frame count; an unknown
    // sprite draws nothing.
    void draw_sprite(int sprite, Real frame, Real x, Real y);
    void draw_sprite_ext(int sprite, Real frame, Real x, Real y, Real xscale, Real yscale,
                         Real angle, Colour blend, Real alpha);
    // The region (left, top, w, h) of the frame, its top-left corner at (x, y).
    void draw_sprite_part_ext(int sprite, Real frame, int left, int top, int w, int h, Real x,
                              Real y, Real xscale, Real yscale, Colour blend, Real alpha);
    void draw_sprite_stretched_ext(int sprite, Real frame, Real x, Real y, Real w, Real h,
                                   Colour blend, Real alpha);
    // The instance's sprite at its image_index, scales, angle, blend and alpha.
    void draw_self(const Instance& inst);

    // Text. '#' breaks a line; wrapping breaks at spaces, a word
    // longer than the width stays whole on its own line.
    void draw_text(Real x, Real y, std::string_view text);
    void draw_text_ext(Real x, Real y, std::string_view text, const TextOpts& opts);
    TextSize measure_text(std::string_view text, const TextOpts& opts = {}) const;
    Real string_width(std::string_view text) const { return measure_text(text).w; }
    Real string_height(std::string_view text) const { return measure_text(text).h; }
    std::vector<std::string> layout_lines(std::string_view text, Real wrap) const;
    // The laid-out text in the current font, kept from frame to frame.
    std::shared_ptr<const TextLayout> layout(std::string_view text, Real wrap) const;

    // Shapes in the draw colour and alpha.
    void draw_rectangle(Real x1, Real y1, Real x2, Real y2, bool outline);
    void draw_roundrect(Real x1, Real y1, Real x2, Real y2, Real rx, Real ry, bool outline);
    void draw_circle(Real x, Real y, Real r, bool outline);
    void draw_line(Real x1, Real y1, Real x2, Real y2, Real width = 1);

    // Primitives: vertices between prim_begin and prim_end.
    void prim_begin(PrimKind kind, TextureRef texture = {});
    void vertex(Real x, Real y, Colour c, Real alpha);
    void vertex_uv(Real x, Real y, Real u, Real v, Colour c, Real alpha);
    void prim_end();

    // The world transform: set replaces it, push and pop save and restore it.
    void set_transform(const Mat4& m) { st_.transform = m; }
    const Mat4& transform() const { return st_.transform; }
    void push_transform() { transforms_.push_back(st_.transform); }
    void pop_transform();

    // Render targets. Ids are never reused; a lost target no longer exists and
    // the game makes it again.
    int target_create(int w, int h) { return backend_->target_create(w, h); }
    bool target_exists(int id) const { return backend_->target_exists(id); }
    void target_free(int id);
    // Draws into the target until reset_target; false (no change) if it does not exist.
    bool set_target(int id);
    void reset_target();
    void clear(Colour c, Real alpha = 1);
    void draw_target(int id, Real x, Real y);
    void draw_target_ext(int id, Real x, Real y, Real xscale, Real yscale, Real angle, Colour blend,
                         Real alpha);
    void draw_target_stretched(int id, Real x, Real y, Real w, Real h, Colour blend = kWhite,
                               Real alpha = 1);
    static TextureRef target_texture(int id) { return {TextureRef::Kind::target, id, 0}; }
    static TextureRef sprite_texture(int sprite, int frame) {
        return {TextureRef::Kind::sprite, sprite, frame};
    }

    // Shaders. Unknown names answer an invalid uniform or -1.
    void set_shader(int shader) { st_.shader = shader; }
    void reset_shader() { st_.shader = -1; }
    UniformId shader_uniform(int shader, std::string_view name) const;
    void set_uniform_f(UniformId u, std::span<const float> values);
    void set_uniform_f(UniformId u, std::initializer_list<float> values) {
        set_uniform_f(u, std::span<const float>(values.begin(), values.size()));
    }
    int shader_sampler(int shader, std::string_view name) const;
    void set_sampler_texture(int sampler, TextureRef texture);

    void flush_textures();

    // The particle module draws its systems through this hook (current transform).
    void set_particle_drawer(std::function<void(Gfx&, int)> drawer) {
        particle_drawer_ = std::move(drawer);
    }
    void draw_particles(int system);
    // A system's live particles as one submission (DrawOp::particles with
    // the quads, index = the system), in the current transform and target;
    // each quad brings its own blend, so the draw state is left as it was.
    // The particle module fills the list particle_quads() hands out, then
    // submits it with submit_particle_quads, drawing nothing in between.
    std::vector<ParticleQuad>& particle_quads();
    void submit_particle_quads(int system);

    // The GUI layer's size in GUI pixels.
    void set_gui_size(int w, int h) {
        gui_w_ = w;
        gui_h_ = h;
    }
    int gui_width() const { return gui_w_; }
    int gui_height() const { return gui_h_; }

    // Frame control: the application surface and the display.
    void set_app_surface_enabled(bool on) { display_.app_surface_enabled = on; }
    void set_app_surface_drawn(bool on) { display_.app_surface_drawn = on; }
    void resize_app_surface(int w, int h) {
        display_.app_surface_w = w > 0 ? w : 1;
        display_.app_surface_h = h > 0 ? h : 1;
    }
    void display_reset(int antialias, bool vsync) {
        display_.antialias = antialias;
        display_.vsync = vsync;
        ++display_.resets;
    }
    int antialias_capability() const { return display_.antialias_capability; }
    // The runtime's developer overlay (frame rate and the like), drawn by the backend.
    void set_debug_overlay(bool on) { display_.debug_overlay = on; }
    DisplaySettings& display() { return display_; }
    const DisplaySettings& display() const { return display_; }

    // Used by the frame: start a pass with identity transform and no target.
    void begin_pass(DrawCmd pass);

  private:
    // The command the next call fills: reset, with the draw state and target.
    DrawCmd& start(DrawCmd& c, DrawOp op) const;
    DrawCmd& make(DrawOp op) { return start(cmd_, op); }
    void submit(DrawCmd& c) { backend_->submit(std::move(c)); }
    const FontInfo* current_font() const;
    Real line_height(Real separation) const;
    TextSize size_of(const TextLayout& layout, const TextOpts& opts) const;
    std::shared_ptr<TextLayout> lay_out(std::string_view text, Real wrap) const;
    int resolve_frame(int sprite, Real frame) const {
        return resolve_sprite_frame(sprite_frames(sprite), frame);
    }
    int sprite_frames(int sprite) const;

    const Assets& assets_;
    GfxBackend* backend_;
    DrawState st_;
    std::vector<Mat4> transforms_;
    std::vector<int> targets_;
    DrawCmd cmd_;
    bool in_prim_ = false;
    DrawCmd prim_;
    TextLayoutCache layouts_;
    mutable std::uint64_t layouts_for_ =
        0;  // the fonts and sprites the kept layouts were made with
    std::function<void(Gfx&, int)> particle_drawer_;
    int gui_w_ = 800, gui_h_ = 480;
    DisplaySettings display_;
    Rng rng_;
};

}  // namespace eng
