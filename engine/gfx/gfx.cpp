/*
 * Turns draw calls into DrawCmd records for a backend, and holds the matrix code, the recording
 * backend's targets and text measures, and the text layout cache. A draw call clears a reused
 * command, stamps it with the current state and the innermost target, fills it and submits it, so
 * state must be set before the call it is meant for. Primitives collect their vertices in a
 * separate command between prim_begin and prim_end. Text is wrapped and measured once, kept in the
 * cache and shared with the commands that draw it. begin_pass drops the transforms and targets
 * left over from the pass before.
 */
#include "engine/gfx/gfx.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/world/instance.h"

namespace eng {

// Matrices are stored by columns: row rr of column c is at c * 4 + rr. In a * b, b acts on a point
// first.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            Real s = 0;
            for (int k = 0; k < 4; ++k)
                s += m[static_cast<std::size_t>(k * 4 + rr)] *
                     o.m[static_cast<std::size_t>(c * 4 + k)];
            r.m[static_cast<std::size_t>(c * 4 + rr)] = s;
        }
    return r;
}

// Only the entries that differ from the identity are written, so this relies on a new Mat4 being
// the identity.
Mat4 Mat4::build(Real tx, Real ty, Real tz, Real rx, Real ry, Real rz, Real sx, Real sy, Real sz) {
    Mat4 s, x, y, z, t;
    s.m[0] = sx;
    s.m[5] = sy;
    s.m[10] = sz;
    const Real cx = dcos(rx), snx = dsin(rx), cy = dcos(ry), sny = dsin(ry), cz = dcos(rz),
               snz = dsin(rz);
    x.m[5] = cx, x.m[6] = snx, x.m[9] = -snx, x.m[10] = cx;
    y.m[0] = cy, y.m[2] = -sny, y.m[8] = sny, y.m[10] = cy;
    z.m[0] = cz, z.m[1] = snz, z.m[4] = -snz, z.m[5] = cz;
    t.m[12] = tx, t.m[13] = ty, t.m[14] = tz;
    // Read from the right: scale, turn about x, y and z, then move. With tx 10, rz 90 and sx 2,
    // the point (1, 0, 0) goes to (2, 0, 0), to (0, 2, 0), to (10, 2, 0).
    return t * z * y * x * s;
}

// --- the headless backend -------------------------------------------------

int RecordingBackend::target_create(int w, int h) {
    // The id is the index in targets_. Freed targets keep their entry, so an id is not handed out
    // twice. Sizes below 1 are raised to 1.
    targets_.push_back(Target{std::max(1, w), std::max(1, h), true});
    return static_cast<int>(targets_.size()) - 1;
}
bool RecordingBackend::target_exists(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < targets_.size() &&
           targets_[static_cast<std::size_t>(id)].alive;
}
void RecordingBackend::target_free(int id) {
    if (target_exists(id)) targets_[static_cast<std::size_t>(id)].alive = false;
}
int RecordingBackend::target_width(int id) const {
    return target_exists(id) ? targets_[static_cast<std::size_t>(id)].w : -1;
}
int RecordingBackend::target_height(int id) const {
    return target_exists(id) ? targets_[static_cast<std::size_t>(id)].h : -1;
}
// Marks the targets dead while their ids stay known, so a caller that asks target_exists finds
// them gone and can create new ones.
void RecordingBackend::lose_all_targets() {
    for (auto& t : targets_) t.alive = false;
}
std::vector<DrawCmd> RecordingBackend::commands(DrawOp op) const {
    std::vector<DrawCmd> out;
    for (const auto& c : cmds_)
        if (c.op == op) out.push_back(c);
    return out;
}

// Measures are fixed by rule, so layouts come out the same without real glyphs: 6 without a font,
// the sprite's width plus the separation for a sprite font, otherwise half the font size. The
// character itself plays no part.
Real RecordingBackend::glyph_advance(const FontInfo* font, char32_t /*c*/) const {
    if (font == nullptr) return 6;
    if (font->sprite >= 0) {
        const SpriteInfo* s = assets_.sprite(font->sprite);
        return (s != nullptr ? s->width : 0) + font->separation;
    }
    return font->size / 2.0;
}
Real RecordingBackend::line_height(const FontInfo* font) const {
    if (font == nullptr) return 12;
    if (font->sprite >= 0) {
        const SpriteInfo* s = assets_.sprite(font->sprite);
        return s != nullptr ? s->height : 0;
    }
    return font->size;
}

// --- the draw interface ------------------------------------------------------

void DrawCmd::reset() {
    // Copying from empty lists and text empties them and keeps their memory.
    static const DrawCmd fresh;
    *this = fresh;
}

// --- kept text layouts ---------------------------------------------------------

namespace {
// Enough for every text of a few busy screens; a frame that draws more only lays some out again.
constexpr std::size_t kMaxLayouts = 4096;
}  // namespace

// The font and the wrap width are part of the key, since the same text breaks differently under
// each.
std::uint64_t TextLayoutCache::hash_of(std::string_view text, int font, Real wrap) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    auto mix = [&h](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    mix(text.data(), text.size());
    mix(&font, sizeof font);
    mix(&wrap, sizeof wrap);
    return h;
}

// The returned pointer leads into entries_ and holds only until the next add or clear; copy the
// shared_ptr to keep the layout.
const std::shared_ptr<const TextLayout>* TextLayoutCache::find(std::string_view text, int font,
                                                               Real wrap) const {
    if (slots_.empty()) return nullptr;
    const std::uint64_t h = hash_of(text, font, wrap);
    // The table's size is a power of two, so this mask does the work of a remainder.
    const std::size_t mask = slots_.size() - 1;
    // Steps to the next slot on a collision, and ends because index leaves at least half the slots
    // empty.
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const int e = slots_[i];
        if (e < 0) return nullptr;
        Entry& entry = entries_[static_cast<std::size_t>(e)];
        // The hash is compared first as the cheap test; the full key decides, since two keys may
        // share a hash.
        if (entry.hash == h && entry.font == font && entry.wrap == wrap && entry.text == text) {
            // The stamp is what add goes by when it picks the entries to drop.
            entry.used = ++clock_;
            return &entry.layout;
        }
    }
}

// Does not look for an equal entry; the caller adds only after find has missed.
void TextLayoutCache::add(std::string_view text, int font, Real wrap,
                          std::shared_ptr<const TextLayout> layout) const {
    bool reindex = false;
    if (entries_.size() >= kMaxLayouts) {
        reindex = true;  // the entries move
        // The half used longest ago goes.
        std::vector<std::uint64_t> ages;
        ages.reserve(entries_.size());
        for (const Entry& e : entries_) ages.push_back(e.used);
        auto mid = ages.begin() + static_cast<std::ptrdiff_t>(ages.size() / 2);
        std::nth_element(ages.begin(), mid, ages.end());
        // Stamps come from a rising counter and so differ: of 4096 entries exactly the 2048 older
        // ones fall below the middle stamp.
        const std::uint64_t cut = *mid;
        std::erase_if(entries_, [cut](const Entry& e) { return e.used < cut; });
    }
    entries_.push_back(Entry{hash_of(text, font, wrap), std::string(text), font, wrap,
                             std::move(layout), ++clock_});
    index(reindex);
}

// Slots hold indices into entries_, so growth of that vector does no harm, but erasing shifts the
// entries and needs a full rebuild (all).
void TextLayoutCache::index(bool all) const {
    // Kept at most half full; rebuilt when it grows or after a clean-up.
    std::size_t want = 64;
    while (want < entries_.size() * 2) want *= 2;
    if (!all && want == slots_.size()) {
        // Only the newest entry to place.
        const std::size_t mask = slots_.size() - 1;
        // Right only because add calls this after each single push; two unplaced entries would
        // leave the first unfindable.
        const auto e = static_cast<int>(entries_.size() - 1);
        std::size_t i = entries_.back().hash & mask;
        while (slots_[i] >= 0) i = (i + 1) & mask;
        slots_[i] = e;
        return;
    }
    // 32 entries fit in 64 slots; the 33rd asks for 128 and every entry is placed anew.
    slots_.assign(want, -1);
    const std::size_t mask = want - 1;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        std::size_t i = entries_[e].hash & mask;
        while (slots_[i] >= 0) i = (i + 1) & mask;
        slots_[i] = static_cast<int>(e);
    }
}

void TextLayoutCache::clear() const {
    entries_.clear();
    slots_.clear();
}

// --- the draw interface ------------------------------------------------------

DrawCmd& Gfx::start(DrawCmd& c, DrawOp op) const {
    // The reset comes first because the command is reused: a field the caller doesn't set must not
    // carry over from an earlier draw.
    c.reset();
    c.op = op;
    c.state = st_;
    // The innermost target, or -1 when none is set.
    c.state.target = targets_.empty() ? -1 : targets_.back();
    return c;
}

// The factors are set along with the mode, so none from an earlier set_blend_factors stay behind.
// Every mode but normal adds to what is already drawn.
void Gfx::set_blend(BlendMode m) {
    st_.blend = m;
    st_.blend_src = BlendFactor::src_alpha;
    st_.blend_dst = m == BlendMode::normal ? BlendFactor::inv_src_alpha : BlendFactor::one;
}

void Gfx::set_blend_factors(BlendFactor src, BlendFactor dst) {
    st_.blend = BlendMode::factors;
    st_.blend_src = src;
    st_.blend_dst = dst;
}

// Wraps any frame number into 0..frames-1, and gives -1 for a sprite without frames, on which the
// draw calls return without drawing. With 4 frames, 5.7 gives 1 and -0.5 gives 3.
int resolve_sprite_frame(int frames, Real frame) {
    if (frames <= 0) return -1;
    // fmod is exact for every double, where a cast of a huge frame would overflow.
    if (!std::isfinite(frame)) return 0;
    Real f = std::fmod(std::floor(frame), static_cast<Real>(frames));
    // fmod keeps the sign of its first argument, so a negative frame needs one more turn.
    if (f < 0) f += frames;
    return static_cast<int>(f);
}

int Gfx::sprite_frames(int sprite) const {
    return assets_.sprite_frames(sprite);
}

void Gfx::draw_sprite(int sprite, Real frame, Real x, Real y) {
    // The plain form takes only the alpha from the state; the drawing colour does not tint
    // sprites.
    draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, kWhite, st_.alpha);
}

void Gfx::draw_sprite_ext(int sprite, Real frame, Real x, Real y, Real xscale, Real yscale,
                          Real angle, Colour blend, Real alpha) {
    const int f = resolve_frame(sprite, frame);
    if (f < 0) return;
    DrawCmd& c = make(DrawOp::sprite);
    c.sprite = sprite;
    c.frame = f;
    c.x = x, c.y = y, c.xscale = xscale, c.yscale = yscale, c.angle = angle, c.colour = blend,
    c.alpha = alpha;
    submit(c);
}

void Gfx::draw_sprite_part_ext(int sprite, Real frame, int left, int top, int w, int h, Real x,
                               Real y, Real xscale, Real yscale, Colour blend, Real alpha) {
    const int f = resolve_frame(sprite, frame);
    if (f < 0) return;
    DrawCmd& c = make(DrawOp::sprite_part);
    c.sprite = sprite;
    c.frame = f;
    c.left = left, c.top = top, c.part_w = w, c.part_h = h;
    c.x = x, c.y = y, c.xscale = xscale, c.yscale = yscale, c.colour = blend, c.alpha = alpha;
    submit(c);
}

void Gfx::draw_sprite_stretched_ext(int sprite, Real frame, Real x, Real y, Real w, Real h,
                                    Colour blend, Real alpha) {
    const int f = resolve_frame(sprite, frame);
    if (f < 0) return;
    DrawCmd& c = make(DrawOp::sprite_stretched);
    c.sprite = sprite;
    c.frame = f;
    // x2 and y2 carry the wanted width and height here, not a second corner.
    c.x = x, c.y = y, c.x2 = w, c.y2 = h, c.colour = blend, c.alpha = alpha;
    submit(c);
}

void Gfx::draw_self(const Instance& inst) {
    draw_sprite_ext(inst.sprite_index, inst.image_index, inst.x, inst.y, inst.image_xscale,
                    inst.image_yscale, inst.image_angle, inst.image_blend, inst.image_alpha);
}

const FontInfo* Gfx::current_font() const {
    return assets_.font(st_.font);
}

Real Gfx::line_height(Real separation) const {
    return separation >= 0 ? separation : backend_->line_height(current_font());
}

// Splits the text at its "#" breaks and then, unless wrap is negative, fills each line with words
// while they fit. A word wider than wrap is not cut and gets a line of its own. With glyphs of 6
// and wrap 20, "aa bb" would need 30 and becomes two lines.
std::shared_ptr<TextLayout> Gfx::lay_out(std::string_view text, Real wrap) const {
    const FontInfo* font = current_font();
    auto out = std::make_shared<TextLayout>();
    std::vector<std::string>& lines = out->lines;
    for (const std::string& para : str::split_lines(text)) {
        if (wrap < 0) {
            lines.push_back(para);
            continue;
        }
        const std::u32string u = str::to_u32(para);
        std::u32string line;
        // The line's width is carried along, added in the same order as a
        // fresh sum over the line, instead of measuring the whole line again
        // for every word.
        Real line_w = 0;
        std::size_t i = 0;
        // The bound is inclusive so that an empty paragraph still makes one pass, and a trailing
        // space yields a last empty word that keeps the space.
        while (i <= u.size()) {
            std::size_t j = u.find(U' ', i);
            if (j == std::u32string::npos) j = u.size();
            const std::u32string_view word(u.data() + i, j - i);
            // The joining space counts only when the line already holds something.
            Real candidate_w = line.empty() ? 0 : line_w + backend_->glyph_advance(font, U' ');
            Real word_w = 0;
            for (char32_t ch : word) {
                const Real adv = backend_->glyph_advance(font, ch);
                candidate_w += adv;
                word_w += adv;
            }
            // An empty line takes any word, otherwise an overlong first word would leave an empty
            // line above it.
            if (!line.empty() && candidate_w > wrap) {
                lines.push_back(str::from_u32(line));
                line = std::u32string(word);
                line_w = word_w;
            } else {
                if (!line.empty()) line += U' ';
                line += word;
                line_w = candidate_w;
            }
            i = j + 1;
        }
        lines.push_back(str::from_u32(line));
    }
    for (const std::string& l : lines) {
        // The finished lines are measured afresh, which also covers the unwrapped ones that
        // skipped the loop above.
        out->code_points.push_back(str::to_u32(l));
        Real w = 0;
        for (char32_t ch : out->code_points.back()) w += backend_->glyph_advance(font, ch);
        out->widths.push_back(w);
        out->width = std::max(out->width, w);
    }
    return out;
}

// The shared_ptr keeps a layout alive for whoever holds it, a submitted command included, after
// the cache has dropped it.
std::shared_ptr<const TextLayout> Gfx::layout(std::string_view text, Real wrap) const {
    // A font or sprite defined since may measure differently.
    const std::uint64_t made_with =
        assets_.fonts_defined() * 0x100000001b3ull ^ assets_.sprites_defined();
    // Must come before the lookup, or a layout measured with the old definitions could be
    // returned.
    if (made_with != layouts_for_) {
        layouts_.clear();
        layouts_for_ = made_with;
    }
    if (const auto* kept = layouts_.find(text, st_.font, wrap)) return *kept;
    std::shared_ptr<const TextLayout> made = lay_out(text, wrap);
    layouts_.add(text, st_.font, wrap, made);
    return made;
}

std::vector<std::string> Gfx::layout_lines(std::string_view text, Real wrap) const {
    return layout(text, wrap)->lines;
}

TextSize Gfx::measure_text(std::string_view text, const TextOpts& opts) const {
    return size_of(*layout(text, opts.wrap), opts);
}

// The size before any turn: opts.angle is not considered. Two lines of 12 at yscale 2 are 48 high.
TextSize Gfx::size_of(const TextLayout& layout, const TextOpts& opts) const {
    return {layout.width * opts.xscale,
            line_height(opts.separation) * static_cast<Real>(layout.lines.size()) * opts.yscale};
}

void Gfx::draw_text(Real x, Real y, std::string_view text) {
    draw_text_ext(x, y, text, TextOpts{});
}

void Gfx::draw_text_ext(Real x, Real y, std::string_view text, const TextOpts& opts) {
    DrawCmd& c = make(DrawOp::text);
    c.x = x, c.y = y, c.xscale = opts.xscale, c.yscale = opts.yscale, c.angle = opts.angle;
    c.text.assign(text);
    // Shares the cached layout, so drawing and measure_text agree on lines and size.
    c.layout = layout(text, opts.wrap);
    c.separation = opts.separation, c.wrap = opts.wrap;
    // A negative alpha in the options means the state's alpha.
    c.alpha = opts.alpha >= 0 ? opts.alpha : st_.alpha;
    // Text carries its colour in the four corners; without corner colours all four take the
    // drawing colour.
    c.corners = opts.corners
                    ? opts.corner
                    : std::array<Colour, 4>{st_.colour, st_.colour, st_.colour, st_.colour};
    const TextSize size = size_of(*c.layout, opts);
    c.x2 = size.w, c.y2 = size.h;
    submit(c);
}

void Gfx::draw_rectangle(Real x1, Real y1, Real x2, Real y2, bool outline) {
    DrawCmd& c = make(DrawOp::rect);
    c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2, c.outline = outline, c.colour = st_.colour,
    c.alpha = st_.alpha;
    submit(c);
}

void Gfx::draw_roundrect(Real x1, Real y1, Real x2, Real y2, Real rx, Real ry, bool outline) {
    DrawCmd& c = make(DrawOp::round_rect);
    c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2, c.rx = rx, c.ry = ry, c.outline = outline;
    c.colour = st_.colour, c.alpha = st_.alpha;
    submit(c);
}

void Gfx::draw_circle(Real x, Real y, Real r, bool outline) {
    DrawCmd& c = make(DrawOp::circle);
    // The radius travels in rx; ry is not set.
    c.x = x, c.y = y, c.rx = r, c.outline = outline, c.colour = st_.colour, c.alpha = st_.alpha;
    submit(c);
}

void Gfx::draw_line(Real x1, Real y1, Real x2, Real y2, Real width) {
    DrawCmd& c = make(DrawOp::line);
    c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2, c.width = width, c.colour = st_.colour,
    c.alpha = st_.alpha;
    submit(c);
}

// Uses its own command, so other draws between begin and end don't disturb the vertices. The state
// is stamped here, and changes made before prim_end do not reach this primitive. A second
// prim_begin discards what was gathered.
void Gfx::prim_begin(PrimKind kind, TextureRef texture) {
    start(prim_, DrawOp::primitive);
    prim_.prim = kind;
    prim_.texture = texture;
    in_prim_ = true;
}

void Gfx::vertex(Real x, Real y, Colour c, Real alpha) {
    vertex_uv(x, y, 0, 0, c, alpha);
}

void Gfx::vertex_uv(Real x, Real y, Real u, Real v, Colour c, Real alpha) {
    // Vertices outside a begin and end pair are ignored.
    if (in_prim_) prim_.vertices.push_back(Vertex{x, y, u, v, c, alpha});
}

void Gfx::prim_end() {
    if (!in_prim_) return;
    in_prim_ = false;
    submit(prim_);
}

void Gfx::pop_transform() {
    // A pop without a matching push leaves the transform as it is.
    if (transforms_.empty()) return;
    st_.transform = transforms_.back();
    transforms_.pop_back();
}

void Gfx::target_free(int id) {
    // Removes every entry of the id from the stack first, so later draws are not stamped with a
    // freed target.
    std::erase(targets_, id);
    backend_->target_free(id);
}

// Targets nest, and reset_target returns to the one before. On false nothing was pushed, so the
// caller must skip its reset_target or it would pop an outer target.
bool Gfx::set_target(int id) {
    if (!backend_->target_exists(id)) return false;
    targets_.push_back(id);
    return true;
}

void Gfx::reset_target() {
    if (!targets_.empty()) targets_.pop_back();
}

void Gfx::clear(Colour c, Real alpha) {
    DrawCmd& cmd = make(DrawOp::clear);
    cmd.colour = c, cmd.alpha = alpha;
    submit(cmd);
}

void Gfx::draw_target(int id, Real x, Real y) {
    draw_target_ext(id, x, y, 1, 1, 0, kWhite, st_.alpha);
}

void Gfx::draw_target_ext(int id, Real x, Real y, Real xscale, Real yscale, Real angle,
                          Colour blend, Real alpha) {
    if (!backend_->target_exists(id)) return;
    DrawCmd& c = make(DrawOp::draw_target);
    // The target to draw from; the one to draw onto is in c.state.target.
    c.target = id;
    c.x = x, c.y = y, c.xscale = xscale, c.yscale = yscale, c.angle = angle, c.colour = blend,
    c.alpha = alpha;
    c.x2 = backend_->target_width(id), c.y2 = backend_->target_height(id);
    submit(c);
}

// Turns the wanted size into scales: 200 wide from a target of 50 is xscale 4. The existence test
// must come first, as a missing target has no usable size to divide by.
void Gfx::draw_target_stretched(int id, Real x, Real y, Real w, Real h, Colour blend, Real alpha) {
    if (!backend_->target_exists(id)) return;
    const Real tw = backend_->target_width(id), th = backend_->target_height(id);
    draw_target_ext(id, x, y, w / tw, h / th, 0, blend, alpha);
}

UniformId Gfx::shader_uniform(int shader, std::string_view name) const {
    const ShaderInfo* s = assets_.shader(shader);
    if (s == nullptr) return {};
    for (std::size_t i = 0; i < s->uniforms.size(); ++i)
        if (s->uniforms[i] == name) return {shader, static_cast<int>(i)};
    return {};
}

// The value travels as a command, in order with the draws around it. An id that shader_uniform did
// not find is skipped.
void Gfx::set_uniform_f(UniformId u, std::span<const float> values) {
    if (!u.valid()) return;
    DrawCmd& c = make(DrawOp::uniform);
    // The uniform belongs to the shader it was looked up in, which need not be the current one.
    c.state.shader = u.shader;
    c.index = u.index;
    c.values.assign(values.begin(), values.end());
    submit(c);
}

// Packs shader and position into one number, 16 places per shader: sampler 3 of shader 2 is 35.
// Gives -1 when the name is unknown, which set_sampler_texture ignores.
int Gfx::shader_sampler(int shader, std::string_view name) const {
    const ShaderInfo* s = assets_.shader(shader);
    if (s == nullptr) return -1;
    for (std::size_t i = 0; i < s->samplers.size(); ++i)
        if (s->samplers[i] == name) return shader * 16 + static_cast<int>(i);
    return -1;
}

void Gfx::set_sampler_texture(int sampler, TextureRef texture) {
    if (sampler < 0) return;
    DrawCmd& c = make(DrawOp::sampler);
    c.index = sampler;
    c.texture = texture;
    submit(c);
}

void Gfx::flush_textures() {
    submit(make(DrawOp::flush_textures));
}

// An installed drawer takes over completely; without one, a command with only the system's number
// is sent.
void Gfx::draw_particles(int system) {
    if (particle_drawer_) {
        particle_drawer_(*this, system);
        return;
    }
    DrawCmd& c = make(DrawOp::particles);
    c.index = system;
    submit(c);
}

// Hands out the list inside the shared command to be filled in place. Call submit_particle_quads
// before any other draw, which would reset the command and lose the quads.
std::vector<ParticleQuad>& Gfx::particle_quads() {
    return make(DrawOp::particles).particles;
}

void Gfx::submit_particle_quads(int system) {
    // Nothing is sent when no quads were added or another kind of command has taken the place
    // since.
    if (cmd_.op != DrawOp::particles || cmd_.particles.empty()) return;
    cmd_.index = system;
    submit(cmd_);
}

void Gfx::begin_pass(DrawCmd pass) {
    st_.transform = Mat4::identity();
    transforms_.clear();
    targets_.clear();
    // The pass's own target becomes the bottom of the stack, so a nested set_target and
    // reset_target come back to it. A target that no longer exists is left out.
    if (pass.target >= 0 && backend_->target_exists(pass.target)) targets_.push_back(pass.target);
    // Stamped by hand, since the pass does not go through start; blend, font and colour carry over
    // from before.
    pass.state = st_;
    pass.state.target = targets_.empty() ? -1 : targets_.back();
    backend_->submit(std::move(pass));
}

}  // namespace eng
