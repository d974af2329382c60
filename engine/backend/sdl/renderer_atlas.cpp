#include "engine/backend/sdl/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/backend/sdl/internal/render_common.h"
#include "engine/backend/sdl/particle_shapes.h"
#include "engine/core/log.h"

namespace eng::sdl {
using namespace render;

GlRenderer::Spot GlRenderer::find_spot(int pw, int ph) const {
    // The shelf that wastes the least height, so a small image does not sit in a
    // row made as tall as a large one; a new row when every shelf with room
    // wastes more than half the image's height and the page has room below.
    Spot best, grown;
    int best_waste = kPage + 1;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const Page& p = pages_[i];
        if (!p.shared) continue;
        for (std::size_t k = 0; k < p.shelves.size(); ++k) {
            const Shelf& sh = p.shelves[k];
            if (sh.x + pw > kPage) continue;
            const bool last = k + 1 == p.shelves.size();
            if (sh.h >= ph && sh.h - ph < best_waste) {
                best = {static_cast<int>(i), static_cast<int>(k)};
                best_waste = sh.h - ph;
            } else if (last && sh.h < ph && sh.y + ph <= kPage && grown.page < 0) {
                grown = {static_cast<int>(i), static_cast<int>(k)};
            }
        }
    }
    if (best.page >= 0 && best_waste * 2 <= ph) return best;
    // A new shelf below the last page's last one.
    for (std::size_t i = pages_.size(); i-- > 0;) {
        const Page& p = pages_[i];
        if (!p.shared) continue;
        const Shelf& last = p.shelves.back();
        if (last.y + last.h + 1 + ph <= kPage)
            return {static_cast<int>(i), static_cast<int>(p.shelves.size())};
        break;
    }
    return best.page >= 0 ? best : grown;
}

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
        // Left undefined: only the packed images, each with its edge around
        // it, and the white block are ever sampled.
        gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
        const std::vector<std::uint8_t> white(kWhiteBlock * kWhiteBlock * 4, 255);
        gl_.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteBlock, kWhiteBlock, GL_RGBA,
                            GL_UNSIGNED_BYTE, white.data());
        // The first shelf starts beside the white block.
        p.shelves.push_back({0, kWhiteBlock, kWhiteBlock + 2});
        p.shared = width == kPage && height == kPage;
        pages_.push_back(std::move(p));
        return static_cast<int>(pages_.size()) - 1;
    };
    if (pages_.empty()) new_page(kPage, kPage);
    if (s == nullptr) return {};

    int page = -1;
    int size_w = kPage, size_h = kPage;
    Shelf* shelf = nullptr;
    if (pw + kWhiteBlock + 2 > kPage || ph > kPage) {
        // Too big for a shared page: a page of its own.
        size_w = pw + kWhiteBlock + 2, size_h = std::max(ph, kWhiteBlock);
        page = new_page(size_w, size_h);
        shelf = &pages_[static_cast<std::size_t>(page)].shelves.back();
    } else {
        Spot spot = find_spot(pw, ph);
        if (spot.page < 0) spot = {new_page(kPage, kPage), 0};
        page = spot.page;
        auto& shelves = pages_[static_cast<std::size_t>(page)].shelves;
        if (static_cast<std::size_t>(spot.shelf) == shelves.size()) {
            const Shelf& last = shelves.back();
            shelves.push_back({last.y + last.h + 1, ph, 0});
        }
        shelf = &shelves[static_cast<std::size_t>(spot.shelf)];
    }
    const Page& p = pages_[static_cast<std::size_t>(page)];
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
    gl_.glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->x, shelf->y, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE,
                        buf.data());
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
    r.u0 = static_cast<float>(shelf->x + 1) / size_w;
    r.v0 = static_cast<float>(shelf->y + 1) / size_h;
    r.u1 = static_cast<float>(shelf->x + 1 + w) / size_w;
    r.v1 = static_cast<float>(shelf->y + 1 + h) / size_h;
    shelf->x += pw + 1;
    shelf->h = std::max(shelf->h, ph);
    return r;
}

void GlRenderer::drop_pages() {
    flush();
    for (const Page& p : pages_) gl_.glDeleteTextures(1, &p.tex);
    pages_.clear();
    sprites_.clear();
    shapes_ = {};
    for (auto& font : glyph_fonts_)
        for (auto& block : font)
            if (block)
                for (Glyph& g : *block) g.drawn = false, g.region = Region{};
    bound_tex_ = 0;
    drawn_tex_ = {};
    drawn_pages_ = 0;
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
    static const std::vector<Region> none;
    const SpriteInfo* s = assets_.sprite(sprite);
    if (s == nullptr) return none;
    // Indexed by number, as the catalogue is: no search per sprite drawn.
    const auto index = static_cast<std::size_t>(sprite);
    if (index >= sprites_.size()) sprites_.resize(index + 1);
    if (sprites_[index]) return *sprites_[index];
    sprites_[index] = std::make_unique<std::vector<Region>>();
    std::vector<Region>& out = *sprites_[index];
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
    // Once per sprite: its frames are made here once and kept.
    if (!file) log_debug("sprite " + s->name + ": no image, drawn as its placeholder");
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
