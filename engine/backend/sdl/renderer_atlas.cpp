#include "engine/backend/sdl/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/backend/sdl/internal/render_common.h"
#include "engine/backend/sdl/particle_shapes.h"
#include "engine/backend/sdl/strip_frames.h"
#include "engine/core/log.h"

namespace eng::sdl {
using namespace render;

namespace {
// The rows of a page after the first: a room's art that spills over the
// first page takes strips of them as it needs them, not a second whole page.
constexpr int kStripRows = 256;

bool overlap(int a, int aw, int b, int bw) {
    return a < b + bw && b < a + aw;
}
}  // namespace

GlRenderer::Spot GlRenderer::find_spot(int pw, int ph, int only_page) const {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const Page& p = pages_[i];
        if (!p.shared || (only_page >= 0 && static_cast<int>(i) != only_page)) continue;
        Spot best;
        for (const Box& b : p.free)
            if (b.w >= pw && b.h >= ph &&
                (best.page < 0 || b.y < best.y || (b.y == best.y && b.x < best.x)))
                best = {static_cast<int>(i), b.x, b.y};
        if (best.page >= 0) return best;
    }
    return {};
}

void GlRenderer::take_spot(const Spot& spot, int pw, int ph) {
    Page& p = pages_[static_cast<std::size_t>(spot.page)];
    // Each free box the image covers gives way to its parts on the image's
    // four sides; a part inside another free box is dropped.
    std::vector<Box> kept, made;
    for (const Box& b : p.free) {
        if (!overlap(spot.x, pw, b.x, b.w) || !overlap(spot.y, ph, b.y, b.h)) {
            kept.push_back(b);
            continue;
        }
        const int right = spot.x + pw, below = spot.y + ph;
        if (spot.x > b.x) made.push_back({b.x, b.y, spot.x - b.x, b.h});
        if (right < b.x + b.w) made.push_back({right, b.y, b.x + b.w - right, b.h});
        if (spot.y > b.y) made.push_back({b.x, b.y, b.w, spot.y - b.y});
        if (below < b.y + b.h) made.push_back({b.x, below, b.w, b.y + b.h - below});
    }
    auto inside = [](const Box& a, const Box& b) {
        return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
    };
    const auto untouched = static_cast<std::ptrdiff_t>(kept.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        bool covered = std::any_of(kept.begin(), kept.begin() + untouched,
                                   [&](const Box& b) { return inside(made[i], b); });
        // Of two equal parts the first stays.
        for (std::size_t j = 0; j < made.size() && !covered; ++j)
            covered = j != i && inside(made[i], made[j]) && (j < i || !inside(made[j], made[i]));
        if (!covered) kept.push_back(made[i]);
    }
    p.free = std::move(kept);
}

void GlRenderer::empty_page(int page) {
    Page& p = pages_[static_cast<std::size_t>(page)];
    p.free = {{0, 0, p.w, p.h}};
    take_spot({page, 0, 0}, kWhiteBlock, kWhiteBlock);
}

void GlRenderer::give_back(const Region& r) {
    if (r.page < 0 || static_cast<std::size_t>(r.page) >= pages_.size()) return;
    Page& p = pages_[static_cast<std::size_t>(r.page)];
    if (p.shared) p.free.push_back({r.px - 1, r.py - 1, r.kw + 2, r.kh + 2});
}

void GlRenderer::place_region(int x, int y, Region* r) const {
    const Page& p = pages_[static_cast<std::size_t>(r->page)];
    r->px = x, r->py = y;
    r->u0 = static_cast<float>(x) / static_cast<float>(p.w);
    r->v0 = static_cast<float>(y) / static_cast<float>(p.h);
    r->u1 = static_cast<float>(x + r->kw) / static_cast<float>(p.w);
    r->v1 = static_cast<float>(y + r->kh) / static_cast<float>(p.h);
}

GlRenderer::Region GlRenderer::pack(const SDL_Surface* s, bool trim) {
    const int w = s != nullptr ? s->w : 0, h = s != nullptr ? s->h : 0;
    // A shared page with its white block in the corner, or a large image's own.
    auto new_page = [&](int width, int rows, bool shared) {
        Page p;
        gl_.glGenTextures(1, &p.tex);
        gl_.glBindTexture(GL_TEXTURE_2D, p.tex);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Left undefined: only the packed images, each with its edge around
        // it, and the white block are ever sampled.
        gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
        p.w = width, p.h = rows;
        p.shared = shared;
        pages_.push_back(std::move(p));
        const int i = static_cast<int>(pages_.size()) - 1;
        if (shared) {
            const std::vector<std::uint8_t> white(kWhiteBlock * kWhiteBlock * 4, 255);
            gl_.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteBlock, kWhiteBlock, GL_RGBA,
                                GL_UNSIGNED_BYTE, white.data());
            empty_page(i);
        }
        return i;
    };
    if (pages_.empty()) new_page(kPage, kPage, true);
    if (s == nullptr) return {};

    // The opaque pixels' box: its columns are the image's ink (proportional
    // fonts), and a trimmed image keeps it with one clear pixel around.
    const auto* src = static_cast<const std::uint8_t*>(s->pixels);
    int ix0 = w, iy0 = h, ix1 = -1, iy1 = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = src + static_cast<std::size_t>(y) * s->pitch;
        for (int x = 0; x < w; ++x)
            if (row[static_cast<std::size_t>(x) * 4 + 3] != 0) {
                ix0 = std::min(ix0, x), ix1 = std::max(ix1, x);
                iy0 = std::min(iy0, y), iy1 = std::max(iy1, y);
            }
    }
    Region r;
    r.w = w, r.h = h;
    r.ink_left = ix1 >= 0 ? ix0 : 0, r.ink_w = ix1 >= 0 ? ix1 - ix0 + 1 : 0;
    r.kw = w, r.kh = h;
    if (trim) {
        if (ix1 < 0) {  // clear all over: nothing to draw
            r.kw = r.kh = 0;
            return r;
        }
        r.kx = std::max(0, ix0 - 1), r.ky = std::max(0, iy0 - 1);
        r.kw = std::min(w, ix1 + 2) - r.kx, r.kh = std::min(h, iy1 + 2) - r.ky;
    }
    const int kw = r.kw, kh = r.kh;
    const int pw = kw + 2, ph = kh + 2;  // one pixel of the image's own edge around it

    Spot spot;
    if (pw > kPage - kWhiteBlock || ph > kPage - kWhiteBlock) {
        // Too big for a shared page: a page of its own.
        spot = {new_page(pw, ph, false), 0, 0};
    } else {
        spot = find_spot(pw, ph);
        if (spot.page < 0) {
            const int rows = std::min(kPage, (ph + kStripRows - 1) / kStripRows * kStripRows);
            spot = find_spot(pw, ph, new_page(kPage, rows, true));
        }
        take_spot(spot, pw, ph);
    }
    const int page = spot.page;
    const Page& p = pages_[static_cast<std::size_t>(page)];
    // The kept part with its edge pixels repeated once around it, so linear
    // filtering at a frame's border never reads a neighbour.
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(pw) * ph * 4);
    for (int y = 0; y < ph; ++y) {
        const int sy = r.ky + std::clamp(y - 1, 0, kh - 1);
        for (int x = 0; x < pw; ++x) {
            const int sx = r.kx + std::clamp(x - 1, 0, kw - 1);
            std::memcpy(&buf[(static_cast<std::size_t>(y) * pw + x) * 4],
                        src + static_cast<std::size_t>(sy) * s->pitch + sx * 4, 4);
        }
    }
    gl_.glBindTexture(GL_TEXTURE_2D, p.tex);
    gl_.glTexSubImage2D(GL_TEXTURE_2D, 0, spot.x, spot.y, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE,
                        buf.data());
    r.page = page;
    place_region(spot.x + 1, spot.y + 1, &r);
    return r;
}

const GlRenderer::Region& GlRenderer::near_run(const Region& r) {
    constexpr int kLargestCopy = 128 * 128;  // pixels
    if (run_pages_ > 1 || r.page < 0 || r.kw * r.kh > kLargestCopy) return r;
    // The page of the draw before: the one waiting to be placed, else the latest run.
    GLuint before = 0;
    if (!batch_.empty())
        before = bound_tex_;
    else if (live_runs_ > 0)
        before = runs_[live_runs_ - 1].tex[0];
    const Page& from = pages_[static_cast<std::size_t>(r.page)];
    if (before == 0 || before == from.tex || !from.shared) return r;
    int to = -1;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].tex == before && pages_[i].shared) to = static_cast<int>(i);
    if (to < 0) return r;  // a target's texture
    const auto key = std::make_pair(&r, to);
    if (const auto it = copies_.find(key); it != copies_.end()) return it->second;
    const int pw = r.kw + 2, ph = r.kh + 2;
    const Spot spot = find_spot(pw, ph, to);
    if (spot.page < 0) return copies_[key] = r;  // no room there: drawn from its own page
    // The image with its edge, texel for texel, from its page into the other
    // (a page the GL cannot read as a framebuffer is drawn from as it is).
    if (copy_fbo_ == 0) gl_.glGenFramebuffers(1, &copy_fbo_);
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, copy_fbo_);
    gl_.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from.tex, 0);
    if (gl_.glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        gl_.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        gl_.glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return copies_[key] = r;
    }
    take_spot(spot, pw, ph);
    gl_.glBindTexture(GL_TEXTURE_2D, pages_[static_cast<std::size_t>(to)].tex);
    gl_.glCopyTexSubImage2D(GL_TEXTURE_2D, 0, spot.x, spot.y, r.px - 1, r.py - 1, pw, ph);
    gl_.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, 0);  // the next draw binds its own
    Region c = r;
    c.page = to;
    place_region(spot.x + 1, spot.y + 1, &c);
    return copies_[key] = c;
}

bool GlRenderer::Region::quad(Real iw, Real ih, const std::array<Real, 4>& part,
                              const std::array<Real, 4>& over, std::array<Real, 8>* local,
                              std::array<float, 8>* uv) const {
    // The kept part in the drawn size; an edge of the image stays exact.
    const Real sx = w > 0 ? iw / w : 0, sy = h > 0 ? ih / h : 0;
    const Real k0 = kx * sx, k1 = kx + kw >= w ? iw : (kx + kw) * sx;
    const Real m0 = ky * sy, m1 = ky + kh >= h ? ih : (ky + kh) * sy;
    const Real a = std::max(part[0], k0), b = std::min(part[2], k1);
    const Real c = std::max(part[1], m0), d = std::min(part[3], m1);
    if (!(a < b && c < d)) return false;
    // Where a point of the part lies between two ends: the ends themselves
    // exactly, so an uncut quad is the one the whole part makes.
    auto along = [](Real t, Real t0, Real t1, Real l0, Real l1) {
        return t <= t0 ? l0 : t >= t1 ? l1 : l0 + (t - t0) * (l1 - l0) / (t1 - t0);
    };
    const Real x0 = along(a, part[0], part[2], over[0], over[2]),
               x1 = along(b, part[0], part[2], over[0], over[2]),
               y0 = along(c, part[1], part[3], over[1], over[3]),
               y1 = along(d, part[1], part[3], over[1], over[3]);
    *local = {x0, y0, x1, y0, x1, y1, x0, y1};
    const auto fu0 = static_cast<float>(along(a, k0, k1, u0, u1)),
               fu1 = static_cast<float>(along(b, k0, k1, u0, u1)),
               fv0 = static_cast<float>(along(c, m0, m1, v0, v1)),
               fv1 = static_cast<float>(along(d, m0, m1, v0, v1));
    *uv = {fu0, fv0, fu1, fv0, fu1, fv1, fu0, fv1};
    return true;
}

void GlRenderer::drop_pages() {
    flush();
    // The first page's texture stays, emptied, for the next room's art: one
    // made anew would be held beside the old one while the GL driver still
    // has draws of it in flight. Its white block stays as it is.
    for (std::size_t i = 1; i < pages_.size(); ++i) gl_.glDeleteTextures(1, &pages_[i].tex);
    if (!pages_.empty()) {
        pages_.resize(1);
        empty_page(0);
    }
    copies_.clear();
    sprites_.clear();
    shapes_ = {};
    for (auto& font : glyph_fonts_)
        for (auto& block : font)
            if (block)
                for (Glyph& g : *block) g.drawn = false, g.region = Region{}, g.pixels = {};
    lines_.clear();
    line_texels_ = 0;
    bound_tex_ = 0;
    drawn_tex_ = {};
    drawn_pages_ = 0;
}

std::array<float, 2> GlRenderer::white_uv(int page) const {
    const Page& p = pages_[static_cast<std::size_t>(page)];
    return {2.0f / static_cast<float>(p.w), 2.0f / static_cast<float>(p.h)};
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

const std::vector<GlRenderer::Region>& GlRenderer::sprite_frames(int sprite, bool whole) {
    static const std::vector<Region> none;
    const SpriteInfo* s = assets_.sprite(sprite);
    if (s == nullptr) return none;
    // Indexed by number, as the catalogue is: no search per sprite drawn.
    const auto index = static_cast<std::size_t>(sprite);
    if (index >= sprites_.size()) sprites_.resize(index + 1);
    if (!sprites_[index]) sprites_[index] = std::make_unique<SpriteArt>();
    SpriteArt& art = *sprites_[index];
    // Whole frames serve a trimmed draw too, and trimmed ones that lost
    // nothing a whole one.
    if (whole ? art.has_whole : art.has_trimmed) return whole ? art.whole : art.trimmed;
    if (!whole && art.has_whole) return art.whole;
    if (whole && art.has_trimmed && !art.trims) return art.trimmed;
    const bool first = !art.has_trimmed && !art.has_whole;
    (whole ? art.has_whole : art.has_trimmed) = true;
    std::vector<Region>& out = whole ? art.whole : art.trimmed;
    const int frames = std::max(1, s->frames);
    SurfacePtr file;
    // A strip is read row by row into its frames, not decoded whole (a
    // single image is held once either way).
    StripFrames strip;
    bool by_frame = false;
    for (const auto& p :
         {asset_dir_ / (s->name + ".png"), asset_dir_ / "sprites" / (s->name + ".png")}) {
        std::error_code ec;
        if (s->name.empty() || !std::filesystem::exists(p, ec)) continue;
        by_frame = frames > 1 && strip.read(p, frames);
        if (by_frame) break;
        file = to_rgba(IMG_Load(p.string().c_str()));
        if (!file && first)
            log_debug("sprite " + s->name + ": cannot read " + p.string() + ": " + IMG_GetError());
        break;
    }
    // Once per sprite: its frames are made here once and kept.
    if (!file && !by_frame && first)
        log_debug("sprite " + s->name + ": no image, drawn as its placeholder");
    const int fw = file ? std::max(1, file->w / frames) : 0;
    for (int f = 0; f < frames; ++f) {
        if (by_frame) {
            SurfacePtr part = strip.frame(f);
            out.push_back(part ? pack(part.get(), !whole) : Region{});
        } else if (file && frames == 1 && !SDL_HasColorKey(file.get())) {
            // The image is its one frame: packed from the file, not a copy.
            out.push_back(pack(file.get(), !whole));
        } else if (file) {
            SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(0, fw, file->h, 32, kRgba));
            SDL_Rect from{f * fw, 0, fw, file->h};
            SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(file.get(), &from, part.get(), nullptr);
            out.push_back(pack(part.get(), !whole));
        } else {
            SurfacePtr ph(make_placeholder(*s, f));
            out.push_back(ph ? pack(ph.get(), !whole) : Region{});
        }
        const Region& r = out.back();
        if (r.kx != 0 || r.ky != 0 || r.kw != r.w || r.kh != r.h) art.trims = true;
    }
    return out;
}

bool GlRenderer::clear_is_inert(const DrawState& st) {
    return st.blend != BlendMode::factors && program_for(st.shader).clear_inert;
}

const GlRenderer::Region& GlRenderer::shape_region(int shape) {
    static const Region none;
    if (shape < 0 || static_cast<std::size_t>(shape) >= shapes_.size()) return none;
    ShapeImage& image = shapes_[static_cast<std::size_t>(shape)];
    Region& region = image.region;
    if (image.made) return region;
    image.made = true;
    const std::vector<std::uint8_t> alpha = particle_shape_alpha(static_cast<PartShape>(shape));
    SurfacePtr img(
        SDL_CreateRGBSurfaceWithFormat(0, kParticleShapeSize, kParticleShapeSize, 32, kRgba));
    if (!img) return region;
    for (int y = 0; y < kParticleShapeSize; ++y) {
        auto* row =
            static_cast<std::uint8_t*>(img->pixels) + static_cast<std::ptrdiff_t>(y) * img->pitch;
        for (int x = 0; x < kParticleShapeSize; ++x) {
            std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = alpha[static_cast<std::size_t>(y * kParticleShapeSize + x)];
        }
    }
    region = pack(img.get());
    return region;
}

}  // namespace eng::sdl
