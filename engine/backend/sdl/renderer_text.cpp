#include "engine/backend/sdl/renderer.h"

#include <algorithm>

#include "engine/backend/sdl/internal/render_common.h"

namespace eng::sdl {
using namespace render;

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

}  // namespace eng::sdl
