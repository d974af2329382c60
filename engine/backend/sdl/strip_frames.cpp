/*
 * Reads a PNG strip row by row through libpng and keeps, for each row of each frame, just the run
 * from its first to its last pixel that is not all zero. each_row drives the decoding and hands
 * rows to callbacks from read, which append the runs to large blocks and record them as spans.
 * frame rebuilds a single frame from its spans, so it needs a read that succeeded; a failed one
 * leaves no frames.
 */
#include "engine/backend/sdl/strip_frames.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

namespace eng::sdl {
using namespace render;

namespace {

// A PNG file read row by row. What libpng's error jump may leave behind
// lives here, outside the function that sets the jump.
struct PngRead {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<std::uint8_t> row;
    int w = 0, h = 0;
    // A failure at any stage leaves info null, which each_row tests first, and the destructor
    // frees whatever was made.
    explicit PngRead(const std::filesystem::path& path) : file(std::fopen(path.c_str(), "rb")) {
        if (file == nullptr) return;
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
        if (png != nullptr) info = png_create_info_struct(png);
    }
    ~PngRead() {
        if (png != nullptr)
            png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        if (file != nullptr) std::fclose(file);
    }
    PngRead(const PngRead&) = delete;
    PngRead& operator=(const PngRead&) = delete;
    // A broken file ends the read quietly: the caller reads it the other way.
    static void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    // Replaces libpng's own handler, which would print to stderr.
    static void on_warning(png_structp, png_const_charp) {}
};

// Hands each row of an 8-bit RGBA file without interlacing to `use` (y,
// bytes R, G, B, A) after `start` (w, h, which may refuse the file); false
// for any other file or a broken one.
bool each_row(PngRead& p, const std::function<bool(int, int)>& start,
              const std::function<void(int, const std::uint8_t*)>& use) {
    if (p.info == nullptr) return false;
    // An error in the libpng calls below lands here. The jump runs no destructors, so no local of
    // this function may own memory; that is why the row buffer sits in p.
    if (setjmp(png_jmpbuf(p.png))) return false;
    png_init_io(p.png, p.file);
    png_read_info(p.png, p.info);
    if (png_get_bit_depth(p.png, p.info) != 8 ||
        png_get_color_type(p.png, p.info) != PNG_COLOR_TYPE_RGB_ALPHA ||
        png_get_interlace_type(p.png, p.info) != PNG_INTERLACE_NONE)
        return false;
    p.w = static_cast<int>(png_get_image_width(p.png, p.info));
    p.h = static_cast<int>(png_get_image_height(p.png, p.info));
    if (!start(p.w, p.h)) return false;
    p.row.resize(static_cast<std::size_t>(p.w) * 4);
    for (int y = 0; y < p.h; ++y) {
        // Each read overwrites the same buffer, so `use` must copy what it keeps.
        png_read_row(p.png, p.row.data(), nullptr);
        use(y, p.row.data());
    }
    // Reading to the end makes a file broken after its last row count as broken too.
    png_read_end(p.png, nullptr);
    return true;
}

// Colour counts as well as alpha: a clear white pixel is not all zero and is kept.
bool all_zero(const std::uint8_t* px) {
    return (px[0] | px[1] | px[2] | px[3]) == 0;
}

}  // namespace

bool StripFrames::read(const std::filesystem::path& file, int frames) {
    rows_.clear();
    blocks_.clear();
    // A full last block, though there is none yet, makes the first span allocate one.
    used_ = kBlock, bytes_ = 0;
    frames = std::max(1, frames);
    int cols = 0;
    bool too_large = false;
    auto start = [&](int w, int h) {
        // A width of 100 in 3 frames gives frames of 33 and leaves out the last column. With more
        // frames than columns, each is 1 wide and those past the edge come out clear.
        frame_w_ = std::max(1, w / frames), frame_h_ = h;
        // A span holds its column and count in 16 bits.
        if (frame_w_ > std::numeric_limits<std::uint16_t>::max()) return false;
        cols = std::min(w, frame_w_ * frames);
        rows_.assign(static_cast<std::size_t>(frames), {});
        for (auto& r : rows_) r.reserve(static_cast<std::size_t>(h));
        return true;
    };
    auto keep = [&](int, const std::uint8_t* row) {
        for (std::size_t f = 0; f < rows_.size(); ++f) {
            // A clear row still gets an empty span, so a span's index is its row number.
            Span span;
            const int x0 = static_cast<int>(f) * frame_w_, x1 = std::min(cols, x0 + frame_w_);
            int a = x0, b = x1;
            while (a < b && all_zero(row + static_cast<std::size_t>(a) * 4)) ++a;
            while (b > a && all_zero(row + static_cast<std::size_t>(b - 1) * 4)) --b;
            if (a < b && !too_large) {
                const std::size_t n = static_cast<std::size_t>(b - a) * 4;
                // A span is not split between blocks. The longest, 65,535 pixels, is 262,140
                // bytes, so a new block has room for it.
                if (used_ + n > kBlock) {
                    // A span's place must fit its 32 bits.
                    if ((blocks_.size() + 1) * kBlock > std::numeric_limits<std::uint32_t>::max()) {
                        // The callback cannot stop the decoding, so read looks at this flag
                        // afterwards and drops everything.
                        too_large = true;
                        break;
                    }
                    blocks_.emplace_back(new std::uint8_t[kBlock]);
                    used_ = 0;
                }
                // With three blocks and 100 bytes used in the last, the place is 2 * 1048576 + 100
                // = 2097252, which at() splits back into block 2, byte 100.
                span.at = static_cast<std::uint32_t>((blocks_.size() - 1) * kBlock + used_);
                span.x = static_cast<std::uint16_t>(a - x0);
                span.n = static_cast<std::uint16_t>(b - a);
                std::memcpy(blocks_.back().get() + used_, row + static_cast<std::size_t>(a) * 4, n);
                used_ += n, bytes_ += n;
            }
            rows_[f].push_back(span);
        }
    };
    PngRead p(file);
    if (!each_row(p, start, keep) || too_large) {
        rows_.clear();
        blocks_.clear();
        bytes_ = 0;
        return false;
    }
    return true;
}

SurfacePtr StripFrames::frame(int f) const {
    if (f < 0 || f >= frames()) return nullptr;
    // SDL hands out the surface zeroed, so only the kept runs need copying.
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, frame_w_, frame_h_, 32, kRgba));
    if (!out) return nullptr;
    const std::vector<Span>& rows = rows_[static_cast<std::size_t>(f)];
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const Span& s = rows[y];
        // An all-clear strip has no blocks, so at() must not be called for an empty span.
        if (s.n == 0) continue;
        std::memcpy(static_cast<std::uint8_t*>(out->pixels) +
                        y * static_cast<std::size_t>(out->pitch) +
                        static_cast<std::size_t>(s.x) * 4,
                    at(s.at), static_cast<std::size_t>(s.n) * 4);
    }
    return out;
}

}  // namespace eng::sdl
