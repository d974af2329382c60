#include "engine/backend/sdl/renderer.h"

#include <algorithm>
#include <memory>

#include "engine/backend/sdl/internal/render_common.h"

namespace eng::sdl {
using namespace render;

GlRenderer::Glyph& GlRenderer::glyph_slot(int number, char32_t c) const {
    if (c > 0x10FFFF) c = 0xFFFD;
    const auto index = static_cast<std::size_t>(std::max(number, -1) + 1);
    if (index >= glyph_fonts_.size()) glyph_fonts_.resize(index + 1);
    auto& blocks = glyph_fonts_[index];
    const std::size_t block = c >> 8;
    if (block >= blocks.size()) blocks.resize(block + 1);
    if (!blocks[block]) blocks[block] = std::make_unique<GlyphBlock>();
    return (*blocks[block])[c & 0xff];
}

const GlRenderer::Glyph& GlRenderer::drawn_glyph(const FontInfo* font, char32_t c) {
    const int number = font != nullptr ? font->number : -1;
    Glyph& g = glyph_slot(number, c);
    if (g.drawn) return g;
    g.drawn = true;
    if (font != nullptr && font->sprite >= 0) {
        const SpriteInfo* s = assets_.sprite(font->sprite);
        const int f = s != nullptr ? font_frame(*font, c) : -1;
        const auto& frames = sprite_frames(font->sprite, true);
        if (f >= 0 && static_cast<std::size_t>(f) < frames.size())
            g.region = frames[static_cast<std::size_t>(f)];
        g.w = s != nullptr ? s->width : 0, g.h = s != nullptr ? s->height : 0;
        if (font->proportional && g.region.w > 0)
            g.ink = static_cast<Real>(g.region.ink_left) * g.w / g.region.w;
        return g;
    }
    const int size = font != nullptr ? font->size : 12;
    if (c != U' ') {
        TTF_Font* f = fonts_.for_glyph(text_set_of(number), size, c);
        if (f != nullptr) {
            SurfacePtr s = to_rgba(TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(c),
                                                             SDL_Color{255, 255, 255, 255}));
            if (s) g.region = pack(s.get());
        }
    }
    g.w = g.region.w, g.h = g.region.h;
    return g;
}

int GlRenderer::font_frame(const FontInfo& font, char32_t c) const {
    const auto at = font.glyphs.find(c);
    if (at == std::u32string::npos || static_cast<int>(at) >= assets_.sprite_frames(font.sprite))
        return -1;
    return static_cast<int>(at);
}

Real GlRenderer::glyph_advance(const FontInfo* font, char32_t c) const {
    Glyph& g = glyph_slot(font != nullptr ? font->number : -1, c);
    if (g.measured) return g.advance;
    Real adv = 0;
    if (font != nullptr && font->sprite >= 0) {
        const SpriteInfo* s = assets_.sprite(font->sprite);
        const int width = s != nullptr ? s->width : 0;
        const int f = s != nullptr ? font_frame(*font, c) : -1;
        if (!font->proportional || f < 0) {
            adv = width + font->separation;
        } else if (!ready_) {
            return width + font->separation;  // measured again once the images can load
        } else {
            // Proportional: the glyph's inked columns, scaled to the catalogue
            // width. Glyph images load on first use; measuring may be that use.
            const auto& frames = const_cast<GlRenderer*>(this)->sprite_frames(font->sprite, true);
            const Region& r = frames[static_cast<std::size_t>(f)];
            adv = r.w <= 0 ? width + font->separation
                           : static_cast<Real>(r.ink_w) * width / r.w + font->separation;
        }
    } else {
        const int number = font != nullptr ? font->number : -1,
                  size = font != nullptr ? font->size : 12;
        adv = static_cast<Real>(size) / 2;
        if (TTF_Font* f = fonts_.for_glyph(text_set_of(number), size, c)) {
            int minx = 0, maxx = 0, miny = 0, maxy = 0, a = 0;
            if (TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &a) == 0)
                adv = a;
        }
    }
    g.measured = true;
    g.advance = adv;
    return adv;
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
    if (!c.layout) return;
    const FontInfo* font = assets_.font(c.state.font);
    const Real lh = c.separation >= 0 ? c.separation : line_height(font);
    const TextLayout& layout = *c.layout;
    const std::vector<std::u32string>& lines = layout.code_points;
    // The layout's widths were measured by this backend; a layout made here
    // (the overlay's) may come without them.
    const bool measured = layout.widths.size() == lines.size();
    auto line_width = [&](std::size_t i) {
        if (measured) return layout.widths[i];
        Real w = 0;
        for (char32_t ch : lines[i]) w += glyph_advance(font, ch);
        return w;
    };
    Real block_w = measured ? layout.width : 0;
    if (!measured)
        for (std::size_t i = 0; i < lines.size(); ++i) block_w = std::max(block_w, line_width(i));
    const Real block_h = lh * static_cast<Real>(lines.size());
    const HAlign ha = c.state.halign;
    const VAlign va = c.state.valign;
    const Real top = va == VAlign::top ? 0 : va == VAlign::middle ? -block_h / 2 : -block_h;
    const Real left_block = ha == HAlign::left ? 0 : ha == HAlign::centre ? -block_w / 2 : -block_w;
    const bool one_colour = c.corners[0] == c.corners[1] && c.corners[1] == c.corners[2] &&
                            c.corners[2] == c.corners[3];
    auto colour_at = [&](Real lx, Real ly) {
        if (one_colour) return c.corners[0];
        const Real u = block_w > 0 ? std::clamp((lx - left_block) / block_w, 0.0, 1.0) : 0;
        const Real v = block_h > 0 ? std::clamp((ly - top) / block_h, 0.0, 1.0) : 0;
        return lerp_colour(lerp_colour(c.corners[0], c.corners[1], u),
                           lerp_colour(c.corners[3], c.corners[2], u), v);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Real w = line_width(i);
        Real pen = ha == HAlign::left ? 0 : ha == HAlign::centre ? -w / 2 : -w;
        const Real y = top + lh * static_cast<Real>(i);
        for (char32_t ch : lines[i]) {
            const Glyph& g = drawn_glyph(font, ch);
            const Real adv = g.measured ? g.advance : glyph_advance(font, ch);
            const Region& r = g.region;
            if (r.page >= 0 && g.w > 0) {
                use(pages_[static_cast<std::size_t>(r.page)].tex, c.state);
                const Real x0 = pen - g.ink, x1 = x0 + g.w, y0 = y, y1 = y + g.h;
                const std::array<Real, 8> local{x0 * c.xscale, y0 * c.yscale, x1 * c.xscale,
                                                y0 * c.yscale, x1 * c.xscale, y1 * c.yscale,
                                                x0 * c.xscale, y1 * c.yscale};
                push_quad(
                    place_quad(local, c.x, c.y, c.angle),
                    {r.u0, r.v0, r.u1, r.v0, r.u1, r.v1, r.u0, r.v1},
                    {colour_at(x0, y0), colour_at(x1, y0), colour_at(x1, y1), colour_at(x0, y1)},
                    c.alpha, c.state.transform);
            }
            pen += adv;
        }
    }
}

}  // namespace eng::sdl
