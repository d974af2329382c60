/*
 * Draws laid-out text from sprite fonts or font files, keeping each glyph's image and advance in a
 * slot by font and code point. Measuring and drawing fill separate halves of the same slot, in
 * either order. do_text pushes one quad for each visible glyph, but a line in one colour on whole
 * pixels, asked for in two frames running, may be composed into one packed image and drawn as a
 * single quad. The frame counter decides when a line earns its image and when the sweep lets it
 * go, and a shared texel total limits how many are held.
 */
#include "engine/backend/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/backend/sdl/internal/render_common.h"

namespace eng::sdl {
using namespace render;

// The index is the font number plus one, so no font (-1) uses entry 0 and font 0 uses entry 1.
// Slots come in blocks of 256 made on first touch: U+0416 is entry 0x16 of block 4. Blocks are
// held by pointer, so growing the tables does not move a glyph already handed out, which make_line
// needs as it keeps pointers to several.
GlRenderer::Glyph& GlRenderer::glyph_slot(int number, char32_t c) const {
    // Values past the Unicode range share one slot, which also limits a font's table to 0x1100
    // blocks.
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
    // Set before the image is made, so a glyph that turns out to have none is not tried again at
    // each draw.
    g.drawn = true;
    if (font != nullptr && font->sprite >= 0) {
        const SpriteInfo* s = assets_.sprite(font->sprite);
        const int f = s != nullptr ? font_frame(*font, c) : -1;
        const auto& frames = sprite_frames(font->sprite, true);
        if (f >= 0 && static_cast<std::size_t>(f) < frames.size())
            g.region = frames[static_cast<std::size_t>(f)];
        // The size drawn is the catalogue's, so a frame packed at another size is stretched to it.
        g.w = s != nullptr ? s->width : 0, g.h = s != nullptr ? s->height : 0;
        // The clear columns left of the ink, in catalogue pixels: ink_left 4 in a region 32 wide,
        // drawn 16 wide, gives 2. Drawing takes this off the pen so that the ink starts at the
        // pen.
        if (font->proportional && g.region.w > 0)
            g.ink = static_cast<Real>(g.region.ink_left) * g.w / g.region.w;
        return g;
    }
    const int size = font != nullptr ? font->size : 12;
    // A space gets no image; only its advance counts.
    if (c != U' ') {
        TTF_Font* f = fonts_.for_glyph(text_set_of(number), size, c);
        if (f != nullptr) {
            // Rendered in white, as the colour comes from the quad's corners in do_text.
            SurfacePtr s = to_rgba(TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(c),
                                                             SDL_Color{255, 255, 255, 255}));
            if (s) {
                g.region = pack(s.get());
                // The pixels are kept without the surface's row padding for make_line to compose
                // from. They are copied row by row because the pitch may be larger than the row.
                const auto row = static_cast<std::size_t>(s->w) * 4;
                g.pixels.resize(row * static_cast<std::size_t>(s->h));
                for (int y = 0; y < s->h; ++y)
                    std::memcpy(
                        &g.pixels[row * static_cast<std::size_t>(y)],
                        static_cast<const std::uint8_t*>(s->pixels) +
                            static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch),
                        row);
            }
        }
    }
    g.w = g.region.w, g.h = g.region.h;
    return g;
}

namespace {
// Line images: made for at most this many lines a frame, held up to this
// many texels together, for lines up to this wide; one not drawn for this
// many frames is let go (looked for every so many frames).
constexpr int kLinesPerFrame = 32;
// Tested before a line is made, so the total may end above this by one line.
constexpr long kMaxLineTexels = 1L << 20;
constexpr int kWidestLine = 1024;
constexpr std::uint64_t kLineKept = 64;

// A glyph's pixel over what the line holds there, as drawing it over would
// leave it (straight alpha).
void over(std::uint8_t* dst, const std::uint8_t* src) {
    const unsigned sa = src[3], da = dst[3];
    // A clear source changes nothing. Past this point sa is at least 1, so the divisor below
    // cannot be zero.
    if (sa == 0) return;
    if (da == 0 || sa == 255) {
        std::memcpy(dst, src, 4);
        return;
    }
    // With both alphas 128, a is 128 * 255 + 128 * 127 = 48896 and the alpha left is 192. A source
    // of 200 over 100 then gives 167, nearer the source since it covers what lies beneath.
    const unsigned a = sa * 255 + da * (255 - sa);  // the alpha left, times 255
    for (int i = 0; i < 3; ++i)
        dst[i] =
            static_cast<std::uint8_t>((src[i] * sa * 255 + dst[i] * da * (255 - sa) + a / 2) / a);
    dst[3] = static_cast<std::uint8_t>((a + 127) / 255);
}
}  // namespace

// Hashing a view lets line_image look a line up without copying its text; an owned key is built
// only on a miss.
std::size_t GlRenderer::LineHash::operator()(const LineView& k) const {
    return std::hash<std::u32string_view>{}(k.text) * 31 + static_cast<std::size_t>(k.font);
}

// Null tells the caller to draw the line glyph by glyph. Waiting for a second frame in a row
// spares text that changes each frame the cost of an image.
const GlRenderer::LineImage* GlRenderer::line_image(const FontInfo* font,
                                                    std::u32string_view text) {
    const int number = font != nullptr ? font->number : -1;
    auto it = lines_.find(LineView{number, text});
    if (it == lines_.end())
        it = lines_.emplace(LineKey{number, std::u32string(text)}, LineImage{}).first;
    LineImage& line = it->second;
    // Counts once a frame however often the line is drawn in it. Frames 7 and 8 make steady 2;
    // frames 7 and 9 leave it at 1.
    if (line.last_frame != frame_) {
        line.steady = line.last_frame + 1 == frame_ ? line.steady + 1 : 1;
        line.last_frame = frame_;
    }
    // A line held back by the frame's count or the texel cap is not marked unfit, so a later draw
    // can still make it.
    if (line.region.page < 0 && !line.unfit && line.steady >= 2 && lines_made_ < kLinesPerFrame &&
        line_texels_ < kMaxLineTexels)
        make_line(font, text, &line);
    return line.region.page >= 0 ? &line : nullptr;
}

// Each way of failing sets unfit, so the line is not composed again while its entry lives.
bool GlRenderer::make_line(const FontInfo* font, std::u32string_view text, LineImage* line) {
    // Each inked glyph's image and where it goes, in whole pixels from the
    // line's start, as the glyphs are drawn one by one.
    struct Part {
        const Glyph* glyph;
        int x;
    };
    std::vector<Part> parts;
    Real pen = 0;
    int left = 0, right = 0, h = 0;
    for (const char32_t ch : text) {
        const Glyph& g = drawn_glyph(font, ch);
        const Real adv = g.measured ? g.advance : glyph_advance(font, ch);
        if (g.region.page >= 0 && g.w > 0) {
            // Pixels can be copied only to whole columns, so one glyph at a fraction, as after an
            // advance of 6.5, rules out the whole line. The size test turns away a glyph without a
            // full copy of its pixels.
            const Real x = pen - g.ink;
            const auto rw = static_cast<std::size_t>(g.region.w),
                       rh = static_cast<std::size_t>(g.region.h);
            if (x != std::floor(x) || g.pixels.size() != rw * rh * 4) {
                line->unfit = true;
                return false;
            }
            const int at = static_cast<int>(x);
            // The first glyph sets both ends, since the ink need not start at 0: after a leading
            // space, left is that space's advance.
            if (parts.empty()) left = at, right = at + g.region.w;
            left = std::min(left, at), right = std::max(right, at + g.region.w);
            h = std::max(h, g.region.h);
            parts.push_back({&g, at});
        }
        pen += adv;
    }
    const int w = right - left;
    if (parts.empty() || w > kWidestLine || h <= 0) {
        line->unfit = true;
        return false;
    }
    // Clear white where no glyph is, as a glyph's own clear pixels are.
    std::vector<std::uint8_t> img(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (std::size_t i = 0; i < img.size(); i += 4)
        img[i] = img[i + 1] = img[i + 2] = 255, img[i + 3] = 0;
    // Parts go down in text order, so a later glyph lands over an earlier one where they overlap,
    // as when drawn singly.
    for (const Part& p : parts) {
        const int gw = p.glyph->region.w;
        for (int y = 0; y < p.glyph->region.h; ++y)
            for (int x = 0; x < gw; ++x)
                over(
                    &img[(static_cast<std::size_t>(y) * w +
                          static_cast<std::size_t>(p.x - left + x)) *
                         4],
                    &p.glyph
                         ->pixels[(static_cast<std::size_t>(y) * gw + static_cast<std::size_t>(x)) *
                                  4]);
    }
    // The surface borrows img's bytes, so img must live until pack is done.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(img.data(), w, h, 32, w * 4, kRgba));
    if (!s) {
        line->unfit = true;
        return false;
    }
    line->region = pack(s.get());
    if (line->region.page < 0) {
        line->unfit = true;
        return false;
    }
    line->left = left;
    // An image of 100 by 20 counts as 102 * 22 = 2244 texels. sweep_lines takes off a sum of the
    // same form, so the two must change together.
    line_texels_ += static_cast<long>(w + 2) * (h + 2);
    ++lines_made_;
    return true;
}

// A line last drawn in frame 100 is kept by a sweep in frame 164 and dropped by one in 165.
// Entries without an image go too, and their unfit mark with them, so such a line is tried afresh
// if it returns.
void GlRenderer::sweep_lines() {
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (it->second.last_frame + kLineKept >= frame_) {
            ++it;
            continue;
        }
        const Region& r = it->second.region;
        // The region is given back before the erase, which destroys the record of where it lies.
        if (r.page >= 0) {
            give_back(r);
            line_texels_ -= static_cast<long>(r.kw + 2) * (r.kh + 2);
        }
        it = lines_.erase(it);
    }
}

// A character's place in the font's glyph string is its frame: in "ABC", B is frame 1. One not
// listed, or listed past the sprite's last frame, gives -1.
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
        // A fixed-width font, or a character the font lacks, takes the full cell.
        if (!font->proportional || f < 0) {
            adv = width + font->separation;
        } else if (!ready_) {
            return width + font->separation;  // measured again once the images can load
        } else {
            // Proportional: the glyph's inked columns, scaled to the catalogue
            // width. Glyph images load on first use; measuring may be that use.
            const auto& frames = const_cast<GlRenderer*>(this)->sprite_frames(font->sprite, true);
            const Region& r = frames[static_cast<std::size_t>(f)];
            // With 10 inked columns of 32, a width of 16 and a separation of 1, the advance is 10
            // * 16 / 32 + 1 = 6. An empty region takes the full cell.
            adv = r.w <= 0 ? width + font->separation
                           : static_cast<Real>(r.ink_w) * width / r.w + font->separation;
        }
    } else {
        const int number = font != nullptr ? font->number : -1,
                  size = font != nullptr ? font->size : 12;
        // Half the size stands when no font has the glyph or its metrics cannot be read.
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
    // A negative separation asks for the font's own line height.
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
    // Three lines of 20 make a block of 60, so middle alignment puts top at -30 and the second
    // line at -10.
    const Real top = va == VAlign::top ? 0 : va == VAlign::middle ? -block_h / 2 : -block_h;
    const Real left_block = ha == HAlign::left ? 0 : ha == HAlign::centre ? -block_w / 2 : -block_w;
    const bool one_colour = c.corners[0] == c.corners[1] && c.corners[1] == c.corners[2] &&
                            c.corners[2] == c.corners[3];
    // Corners run clockwise from the top left, so 3 to 2 is the bottom edge. The blend spans the
    // whole block, and the clamp holds a glyph reaching outside it to the edge's colour.
    auto colour_at = [&](Real lx, Real ly) {
        if (one_colour) return c.corners[0];
        const Real u = block_w > 0 ? std::clamp((lx - left_block) / block_w, 0.0, 1.0) : 0;
        const Real v = block_h > 0 ? std::clamp((ly - top) / block_h, 0.0, 1.0) : 0;
        return lerp_colour(lerp_colour(c.corners[0], c.corners[1], u),
                           lerp_colour(c.corners[3], c.corners[2], u), v);
    };
    // A line in one colour of a font file's glyphs, drawn as the plain
    // shader draws, unscaled and on whole pixels of its target, may be drawn
    // from its image: each pixel then shows the texel the glyph drawn alone
    // would have shown (off whole pixels, filtering would mix a glyph's edge
    // with its neighbour's instead of with itself).
    const auto whole = [](Real v) { return v == std::floor(v); };
    const Mat4& m = c.state.transform;
    const Dest d = dest_for(c.state);
    // The view must match the port in size so that one unit is one pixel: a view 640 wide on a
    // port of 1280 fails.
    const bool as_images =
        one_colour && (font == nullptr || font->sprite < 0) && program_for(c.state.shader).plain &&
        c.xscale == 1 && c.yscale == 1 && c.angle == 0 && m.m[0] == 1 && m.m[1] == 0 &&
        m.m[4] == 0 && m.m[5] == 1 && whole(m.m[12] + c.x) && whole(m.m[13] + c.y) &&
        d.view[2] == static_cast<float>(d.port[2]) && d.view[3] == static_cast<float>(d.port[3]) &&
        whole(d.view[0]) && whole(d.view[1]);
    auto quad = [&](const Region& r, Real x0, Real y0, Real x1, Real y1,
                    const std::array<Colour, 4>& colours) {
        use(pages_[static_cast<std::size_t>(r.page)].tex, c.state);
        const std::array<Real, 8> local{x0 * c.xscale, y0 * c.yscale, x1 * c.xscale, y0 * c.yscale,
                                        x1 * c.xscale, y1 * c.yscale, x0 * c.xscale, y1 * c.yscale};
        push_quad(place_quad(local, c.x, c.y, c.angle),
                  {r.u0, r.v0, r.u1, r.v0, r.u1, r.v1, r.u0, r.v1}, colours, c.alpha,
                  c.state.transform);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Real w = line_width(i);
        Real pen = ha == HAlign::left ? 0 : ha == HAlign::centre ? -w / 2 : -w;
        const Real y = top + lh * static_cast<Real>(i);
        if (as_images && lines[i].size() > 1 && whole(pen) && whole(y))
            if (const LineImage* image = line_image(font, lines[i])) {
                const Region& r = image->region;
                const Real x0 = pen + image->left;
                quad(r, x0, y, x0 + r.w, y + r.h,
                     {c.corners[0], c.corners[0], c.corners[0], c.corners[0]});
                continue;
            }
        for (char32_t ch : lines[i]) {
            const Glyph& g = drawn_glyph(font, ch);
            // A glyph may be drawn before it is measured; g stays valid across the call because
            // slots do not move.
            const Real adv = g.measured ? g.advance : glyph_advance(font, ch);
            const Region& r = g.region;
            if (r.page >= 0 && g.w > 0) {
                const Real x0 = pen - g.ink, x1 = x0 + g.w, y0 = y, y1 = y + g.h;
                quad(r, x0, y0, x1, y1,
                     {colour_at(x0, y0), colour_at(x1, y0), colour_at(x1, y1), colour_at(x0, y1)});
            }
            pen += adv;
        }
    }
}

}  // namespace eng::sdl
