#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/fonts.h"
#include "engine/backend/sdl/gl.h"
#include "engine/gfx/gfx.h"
#include "engine/particles/particles.h"

struct SDL_Surface;

namespace eng::sdl {

// The OpenGL drawing backend. It follows the same calls the headless
// recorder keeps, with an ES 2-class feature set (one vertex format, GLSL
// 1.00-style shaders, framebuffer objects), so a desktop GL 2.1 context and a
// phone's GLES 2 context both serve.
//
// Sprite frames and text glyphs go into shared atlas pages (linear
// filtering, clamped, no repeat), a first of 2048 x 2048 and, for a room's
// art past it, strips of 2048 x 256, each page with a white block for the
// untextured shapes; a sprite frame drawn where its clear pixels change
// nothing keeps only its opaque pixels' box there. Draws collect into runs,
// one for each texture, blend and shader in turn (the plain and colour-blend
// shaders' normal and additive draws of up to four textures share one): a
// draw joins an earlier run of its own kind when it overlaps nothing drawn
// since (so the picture is the one the drawing order makes), and the runs
// are drawn when the target or a shader's textures change, so a busy frame
// costs few draw calls and few state changes.
//
// A sprite with no image file is drawn as a generated image of its catalogue
// size: a box tinted by its number, outlined, with its name (or number) and
// frame written on it, and a debug log line says so once. An image
// "<name>.png" in the asset folder (or its sprites/ folder) replaces it: a
// strip of the sprite's frames side by side, each drawn at the catalogue size
// (the build draws them, tools/art/).
//
// Text metrics come from the fonts (see fonts.h), so layout in a window
// follows the real glyphs; headless runs keep the recorder's fixed rule.
class GlRenderer final : public GfxBackend {
  public:
    GlRenderer(const Assets& assets, const DisplaySettings& display,
               std::filesystem::path asset_dir, std::filesystem::path font_dir);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // With the GL context current: loads GL and builds the shaders.
    bool init(bool gles, std::string* error);
    // The drawable size of the window in pixels.
    void set_window_size(int w, int h) { win_w_ = w > 0 ? w : 1, win_h_ = h > 0 ? h : 1; }

    void begin_frame() override;
    void submit(DrawCmd&& cmd) override;
    int target_create(int w, int h) override;
    bool target_exists(int id) const override;
    void target_free(int id) override;
    int target_width(int id) const override;
    int target_height(int id) const override;
    Real glyph_advance(const FontInfo* font, char32_t c) const override;
    Real line_height(const FontInfo* font) const override;

    // Ends the frame's drawing; false when nothing was drawn (drawing off),
    // so the last image stays on the display.
    bool end_frame();
    // The window's pixels as RGBA rows, top row first.
    std::vector<std::uint8_t> read_window(int* w, int* h);
    // The developer overlay's line (frame rates), drawn over the top-left
    // corner of the window at the end of each frame while the overlay is on.
    void set_overlay_text(std::string text) { overlay_ = std::move(text); }
    // Draws the calls at once straight over the window's picture as it
    // stands (nothing cleared), in window pixels: how a modal box shows while
    // the game waits for it. A frame being drawn goes on where it was.
    void draw_over_window(std::vector<DrawCmd>& cmds);
    // Waits until the GPU has drawn everything asked of it (benchmarks).
    void finish() {
        if (ready_) gl_.glFinish();
    }
    // Draw calls of the last finished frame, and how many of them changed
    // the blending or the texture page from the call before.
    int draw_calls() const { return last_draw_calls_; }
    int blend_changes() const { return last_blend_changes_; }
    int texture_changes() const { return last_texture_changes_; }
    // How many textures one shared run samples at most (1 to 4). On a
    // software rasteriser each one more costs a texture fetch for every
    // pixel drawn, more than the draw calls it saves, so init makes it 1
    // there and 4 on a GPU.
    // More pages than init compiled programs for compiles them here.
    void set_run_pages(int pages);
    int run_pages() const { return run_pages_; }
    // Atlas pages made so far, and their texels together.
    int atlas_pages() const { return static_cast<int>(pages_.size()); }
    long atlas_texels() const {
        long n = 0;
        for (const Page& p : pages_) n += static_cast<long>(p.w) * p.h;
        return n;
    }
    // The text lines drawn from images of their own.
    int line_images() const {
        return static_cast<int>(std::count_if(
            lines_.begin(), lines_.end(), [](const auto& l) { return l.second.region.page >= 0; }));
    }
    // The GL context was lost (display reset, app resumed on a phone): every
    // target is gone and the game makes it again.
    void lose_all_targets();

  private:
    struct BVertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
        // In a shared run: which of its pages the draw samples, and 1 for an
        // additive draw.
        std::uint8_t page, add;
        // In a shared run: the colour a colour-blend draw mixes towards and
        // by how much (0 for every other draw).
        std::uint8_t blend_r = 0, blend_g = 0, blend_b = 0, blend_a = 0;
    };
    struct Region {
        int page = -1;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // of the kept part
        int w = 0, h = 0;
        int ink_left = 0, ink_w = 0;  // the columns with any opaque pixel (proportional fonts)
        // The part of the image on the page (all of it unless trimmed):
        // everything around it is clear.
        int kx = 0, ky = 0, kw = 0, kh = 0;
        int px = 0, py = 0;  // the kept part's first texel on the page
        // The quad that draws the image's part (left, top, right, bottom, in
        // the image drawn iw x ih) laid over `over` (its corners about the
        // anchor): corners and texture coordinates cut to the kept part;
        // false when nothing of the part is kept.
        bool quad(Real iw, Real ih, const std::array<Real, 4>& part,
                  const std::array<Real, 4>& over, std::array<Real, 8>* local,
                  std::array<float, 8>* uv) const;
    };
    // A box of a page in texels.
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // The first page is 2048 x 2048; a later one is a strip of 2048 x 256
    // (taller for a taller image) and a large image gets one of its own.
    struct Page {
        GLuint tex = 0;
        int w = 0, h = 0;
        // The boxes no image covers, each as large as it can be, so they overlap.
        std::vector<Box> free;
        bool shared = true;  // holds packed images
    };
    // Where a packed image's top-left corner goes.
    struct Spot {
        int page = -1;
        int x = 0, y = 0;
    };
    // The free place of the shared pages (or of that one page) for an image
    // of pw x ph (its edge included): on the first page with room, the one
    // that reaches least far down, then least far right, so a page fills
    // from its top; page -1 when none has room.
    Spot find_spot(int pw, int ph, int only_page = -1) const;
    // Takes the spot's box of pw x ph from its page's free ones.
    void take_spot(const Spot& spot, int pw, int ph);
    // A shared page free all over but for its white block.
    void empty_page(int page);
    // Points the region's texture coordinates at its kept part, its first
    // texel at (x, y) on its page.
    void place_region(int x, int y, Region* r) const;
    struct Surface {
        GLuint tex = 0, fbo = 0;
        int w = 0, h = 0;
        bool alive = false;
    };
    // A glyph of one font: its advance once measured, its image once drawn
    // (w x h in catalogue pixels, inked columns starting ink px in).
    struct Glyph {
        Region region;
        Real advance = 0, ink = 0, w = 0, h = 0;
        bool measured = false, drawn = false;
        // A font file's glyph image as packed (w x h, RGBA), which line
        // images are composed from.
        std::vector<std::uint8_t> pixels;
    };
    // A text line drawn the same two frames running becomes one image (its
    // glyphs composed once and packed like any image), so a steady line is
    // drawn as one quad instead of one a glyph.
    struct LineKey {
        int font = -1;
        std::u32string text;
    };
    struct LineView {
        int font = -1;
        std::u32string_view text;
    };
    struct LineHash {
        using is_transparent = void;
        std::size_t operator()(const LineView& k) const;
        std::size_t operator()(const LineKey& k) const { return (*this)(LineView{k.font, k.text}); }
    };
    struct LineEq {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return a.font == b.font && std::u32string_view(a.text) == std::u32string_view(b.text);
        }
    };
    struct LineImage {
        Region region;  // page -1 until made
        int left = 0;   // its left edge from the line's start, in pixels
        std::uint64_t last_frame = 0;
        int steady = 0;      // frames in a row the line was drawn
        bool unfit = false;  // drawn glyph by glyph for good (off whole pixels, too wide)
    };
    struct ShapeImage {
        bool made = false;
        Region region;
    };
    // A font's glyphs by code point in blocks of 256, so finding one is two
    // index steps, not a search.
    using GlyphBlock = std::array<Glyph, 256>;
    enum class Kind { pass_through, colour_blend, scroller, own, shared };
    // A shader's program: what the batch needs to know of its draws, and its
    // GL program, compiled on the first draw that uses it (id 0 until then).
    struct Program {
        Kind kind = Kind::pass_through;
        GLuint id = 0;
        bool failed = false;  // did not compile: drawn with the plain program
        GLint proj = -1, tex = -1;
        bool plain = false;  // draws as the plain program does, so its draws share runs
        // A colour-blend program's "uBlend" (by catalogue index): its draws
        // share runs too, each vertex with the values.
        int blend_uniform = -1;
        // A clear texel leaves the target as it is (every program but the
        // game's own sources).
        bool clear_inert = true;
        std::vector<GLint> uniforms;  // by catalogue index
        std::vector<GLint> samplers;  // by catalogue index
    };
    // Where drawing goes: -1 the window, -2 the application surface, else a target.
    struct Dest {
        int surface = -1;
        std::array<float, 4> view{0, 0, 1, 1};  // x, y, w, h drawn over the port
        std::array<int, 4> port{0, 0, 1, 1};
        bool operator==(const Dest&) const = default;
    };

    // Texture pages. Trimmed, an image keeps only its opaque pixels and one
    // clear pixel around them (nothing at all when it is clear all over).
    Region pack(const SDL_Surface* rgba, bool trim = false);
    // The region to draw a small image from: while runs take one texture,
    // an image of another page than the draw before it gets a copy on that
    // page (made once, on the GPU), so it joins that draw's run instead of
    // starting one; the image itself when that page has no room.
    const Region& near_run(const Region& r);
    // Lets every page go but the first, which is emptied (the game's texture
    // flush, at a change of room): what is drawn next is packed again as it
    // is first drawn, so a room's art shares as few pages as it fits and the
    // last room's holds none.
    void drop_pages();
    // The middle of a shared page's white block.
    std::array<float, 2> white_uv(int page) const;
    // A sprite's frames on the pages, made on first use: trimmed for the
    // draws where a clear pixel changes nothing (the blends but explicit
    // factors, the shaders but the game's own sources), whole for the rest
    // and for triangles with texture coordinates of their own.
    const std::vector<Region>& sprite_frames(int sprite, bool whole = false);
    // Whether the draw's clear pixels leave the target as it is.
    bool clear_is_inert(const DrawState& st);
    // A sprite font's glyph frame: its region and, for a proportional font,
    // its inked columns; -1 when the code point has no frame.
    int font_frame(const FontInfo& font, char32_t c) const;
    SDL_Surface* make_placeholder(const SpriteInfo& s, int frame);
    // A built-in particle shape's image, made on first use.
    const Region& shape_region(int shape);
    Glyph& glyph_slot(int font_number, char32_t c) const;
    const Glyph& drawn_glyph(const FontInfo* font, char32_t c);
    // The line's image when it has one: a sighting of the line this frame,
    // which makes the image once the line has been drawn the frame before
    // too (a few lines a frame, up to a bound of texels).
    const LineImage* line_image(const FontInfo* font, std::u32string_view text);
    // Composes the line's glyphs into one image and packs it; false (and
    // the line unfit) when it cannot be one.
    bool make_line(const FontInfo* font, std::u32string_view text, LineImage* line);
    // Lets go of the line images not drawn for a while, their boxes free again.
    void sweep_lines();
    // Gives a packed image's box, its edge included, back to its page.
    void give_back(const Region& r);

    // The batch.
    // Starts a draw with this texture and state: the draw before it takes
    // its place among the runs, and a change of target draws them first.
    void use(GLuint tex, const DrawState& st);
    // Places the draw since the last use() among the runs.
    void place();
    // Places the last draw and draws the runs, in order.
    void flush();
    void draw_runs();
    void draw_run(std::size_t r, GLint first, GLsizei count);
    void draw_shared_run(std::size_t r, GLint first, GLsizei count);
    // The triangles of `count` indices (or vertices) from `first` on.
    void draw_triangles(GLint first, GLsizei count);
    // Appends the indices of the quads of vertices first .. first + count.
    static void quad_indices(std::uint32_t first, std::uint32_t count,
                             std::vector<std::uint32_t>* out);
    // Binds the standing quad indices, made for at least `quads` quads.
    void bind_quad_indices(std::size_t quads);
    void set_projection(const Program& p);
    // Counts the call's changes of blend and textures from the call before.
    void count_call(const DrawState& st, bool premultiplied, const GLuint* tex, int pages);
    void bind_dest(const Dest& d);
    Dest dest_for(const DrawState& st) const;
    Surface* surface(int id);
    void push_quad(const std::array<float, 8>& xy, const std::array<float, 8>& uv,
                   const std::array<Colour, 4>& col, Real alpha, const Mat4& m);
    void push_tri(const Vertex& a, const Vertex& b, const Vertex& c, const Mat4& m);
    void solid_tris(const std::vector<std::array<float, 2>>& pts, const DrawState& st,
                    Colour colour, Real alpha);  // triangle list
    void thick_line(float x1, float y1, float x2, float y2, float w,
                    std::vector<std::array<float, 2>>& out);

    // The calls.
    void do_pass(const DrawCmd& c);
    void do_clear(const DrawCmd& c);
    void do_sprite(const DrawCmd& c);
    void do_background(const DrawCmd& c);
    void do_text(const DrawCmd& c);
    void do_shape(const DrawCmd& c);
    void do_primitive(const DrawCmd& c);
    void do_target(const DrawCmd& c);
    void do_particles(const DrawCmd& c);
    void composite_app_surface();
    void draw_overlay();
    bool ensure_app_surface();

    // The shader's program as the batch sees it (the plain one for -1); the
    // game's own sources are compiled here, as one that does not compile is
    // drawn plain from the start.
    Program& program_for(int shader);
    // The same with its GL program compiled: most draws of the plain and
    // colour-blend shaders go through the shared programs, so a room may
    // never need theirs (a software rasteriser keeps about 1 MiB for each).
    Program& drawn_program(int shader);
    // A shared program samples `pages` pages, premultiplied for mixed blends;
    // with no pages, the lean one: one page, no colour blend.
    bool build_program(Kind kind, const ShaderInfo* info, Program* out, std::string* error,
                       int pages = 1, bool premultiplied = false);
    // The shared programs of runs of up to `pages` textures, those not yet built.
    bool build_shared_programs(int pages, std::string* error);

    const Assets& assets_;
    const DisplaySettings& display_;
    std::filesystem::path asset_dir_;
    mutable FontFiles fonts_;
    Gl gl_;
    bool gles_ = false;
    bool ready_ = false;
    int win_w_ = 1, win_h_ = 1;

    std::vector<Page> pages_;
    std::map<std::pair<const Region*, int>, Region> copies_;  // by image and page
    GLuint copy_fbo_ = 0;
    struct SpriteArt {
        std::vector<Region> trimmed, whole;
        bool has_trimmed = false, has_whole = false;
        bool trims = false;  // some trimmed frame lost pixels
    };
    std::vector<std::unique_ptr<SpriteArt>> sprites_;  // by number, made on first use
    std::array<ShapeImage, static_cast<std::size_t>(PartShape::snow) + 1> shapes_;
    mutable std::vector<std::vector<std::unique_ptr<GlyphBlock>>> glyph_fonts_;  // by number + 1
    std::unordered_map<LineKey, LineImage, LineHash, LineEq> lines_;
    std::uint64_t frame_ = 1;  // counted by begin_frame
    int lines_made_ = 0;       // this frame
    long line_texels_ = 0;     // of the line images held
    std::vector<Surface> targets_;
    Surface app_;
    std::map<int, Program> programs_;  // by shader number; -1 the plain one
    // The shared runs' programs: by pages less 1, twice for mixed blends, and
    // last the lean one; id 0 for one not built.
    std::vector<Program> shared_;
    int run_pages_ = 1;  // the textures a shared run takes at most
    std::map<std::pair<int, int>, std::vector<float>> uniform_values_;
    // Counts each shader's changes of uniform values: a run keeps the count
    // and the values it was started with, and takes only draws made with them.
    std::map<int, unsigned> uniform_changes_;
    std::map<std::pair<int, int>, TextureRef> sampler_textures_;

    // One texture, blend and shader's draws, and the box they cover. The
    // plain shader's normal and additive draws share runs of up to
    // kRunPages textures: each vertex names its page, and a run holding
    // both blends draws with premultiplied alpha, an additive draw's alpha
    // made 0, so one blend function does both.
    static constexpr int kRunPages = 4;
    struct Run {
        std::array<GLuint, kRunPages> tex{};
        int pages = 0;
        bool shared = false;
        bool normal = false, add = false;  // the blends among a shared run's draws
        bool colour_blend = false;         // some draw of a shared run mixes towards a colour
        DrawState state;
        unsigned uniform_change = 0;
        std::vector<std::vector<float>> uniforms;  // a shader's of its own, by catalogue index
        std::vector<BVertex> vertices;
        // Three a triangle, into vertices; none while the run holds only
        // quads (four vertices each, drawn by the standing quad indices).
        std::vector<std::uint32_t> indices;
        bool quads = true;
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    // The draws since the last use() of another page or state: while they
    // are only quads, four vertices each and no indices; a triangle among
    // them gives them indices, six a quad.
    std::vector<BVertex> batch_;
    std::vector<std::uint32_t> batch_indices_;
    bool batch_quads_ = true;
    std::array<float, 4> batch_box_{};  // left, top, right, bottom of its vertices
    void clear_batch();
    // Takes a vertex about to join the batch into the batch's box.
    void cover(float x, float y);
    std::vector<Run> runs_;  // the first live_runs_ are waiting, in drawing order
    std::size_t live_runs_ = 0;
    std::vector<BVertex> upload_;
    std::vector<std::uint32_t> upload_indices_;
    // Triangles drawn by index, so a software rasteriser shades a quad's
    // four corners, not six; without 32-bit indices (a GLES 2 driver lacking
    // the extension) the vertices are drawn in order.
    bool indexed_ = false;
    GLuint ibo_ = 0;
    // Two triangles for every four vertices, for as many quads as a frame
    // has drawn at once: a frame of runs holding only quads uploads none.
    GLuint quad_ibo_ = 0;
    std::size_t quad_ibo_quads_ = 0;
    std::vector<std::array<float, 2>> shape_tris_, shape_ring_;
    std::vector<Vertex> prim_vertices_;
    GLuint vbo_ = 0;
    GLuint bound_tex_ = 0;
    DrawState batch_state_;
    Dest dest_;
    bool dest_bound_ = false;
    Dest pass_dest_;
    int pass_target_ = -1;  // the target a world pass draws into (a view target), else -1
    bool in_gui_ = false;
    bool drew_ = false;
    bool composited_ = false;
    std::string overlay_;
    int draw_calls_ = 0;
    int last_draw_calls_ = 0;
    int blend_changes_ = 0, texture_changes_ = 0;
    int last_blend_changes_ = 0, last_texture_changes_ = 0;
    // What the last draw call drew with.
    DrawState drawn_state_;
    bool drawn_premultiplied_ = false;
    std::array<GLuint, kRunPages> drawn_tex_{};
    int drawn_pages_ = 0;
};

}  // namespace eng::sdl
