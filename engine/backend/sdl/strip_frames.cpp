#include "engine/backend/sdl/strip_frames.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>

namespace eng::sdl {
using namespace render;

namespace {

// One read of a PNG file, row by row. What libpng's error jump may leave
// behind lives here, outside the function that sets the jump.
struct Pass {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<std::uint8_t> row;
    int w = 0, h = 0;
    explicit Pass(const std::filesystem::path& path) : file(std::fopen(path.c_str(), "rb")) {
        if (file == nullptr) return;
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
        if (png != nullptr) info = png_create_info_struct(png);
    }
    ~Pass() {
        if (png != nullptr)
            png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        if (file != nullptr) std::fclose(file);
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    // A broken file ends the read quietly: the caller reads it the other way.
    static void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void on_warning(png_structp, png_const_charp) {}
};

// Hands each row of an 8-bit RGBA file without interlacing, of `smallest`
// bytes of pixels or more, to `use` (y, bytes R, G, B, A); false for any
// other file or a broken one.
bool each_row(Pass& p, std::size_t smallest,
              const std::function<void(int, const std::uint8_t*)>& use) {
    if (p.info == nullptr) return false;
    if (setjmp(png_jmpbuf(p.png))) return false;
    png_init_io(p.png, p.file);
    png_read_info(p.png, p.info);
    if (png_get_bit_depth(p.png, p.info) != 8 ||
        png_get_color_type(p.png, p.info) != PNG_COLOR_TYPE_RGB_ALPHA ||
        png_get_interlace_type(p.png, p.info) != PNG_INTERLACE_NONE)
        return false;
    p.w = static_cast<int>(png_get_image_width(p.png, p.info));
    p.h = static_cast<int>(png_get_image_height(p.png, p.info));
    if (static_cast<std::size_t>(p.w) * p.h * 4 < smallest) return false;
    p.row.resize(static_cast<std::size_t>(p.w) * 4);
    for (int y = 0; y < p.h; ++y) {
        png_read_row(p.png, p.row.data(), nullptr);
        use(y, p.row.data());
    }
    png_read_end(p.png, nullptr);
    return true;
}

}  // namespace

bool StripFrames::read(const std::filesystem::path& file, int frames, std::size_t smallest) {
    kept_.clear();
    frames = std::max(1, frames);
    // First the inked box of each frame (-1 while none).
    struct Ink {
        int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    };
    std::vector<Ink> ink(static_cast<std::size_t>(frames));
    int fw = 1, strip_w = 0;
    {
        Pass p(file);
        const bool ok = each_row(p, smallest, [&](int y, const std::uint8_t* row) {
            if (y == 0) fw = std::max(1, p.w / frames);
            const int cols = std::min(p.w, fw * frames);
            for (int x = 0; x < cols; ++x) {
                if (row[static_cast<std::size_t>(x) * 4 + 3] == 0) continue;
                Ink& k = ink[static_cast<std::size_t>(x / fw)];
                const int fx = x % fw;
                if (k.x1 < 0) {
                    k = {fx, y, fx, y};
                } else {
                    k.x0 = std::min(k.x0, fx), k.x1 = std::max(k.x1, fx);
                    k.y1 = y;
                }
            }
        });
        if (!ok) return false;
        strip_w = p.w, frame_w_ = fw, frame_h_ = p.h;
    }
    // Then each box with one pixel around it, as the trimmed atlas keeps it.
    kept_.resize(ink.size());
    for (std::size_t f = 0; f < ink.size(); ++f) {
        const Ink& k = ink[f];
        if (k.x1 < 0) continue;
        Kept& out = kept_[f];
        out.x0 = std::max(0, k.x0 - 1), out.x1 = std::min(frame_w_, k.x1 + 2);
        out.y0 = std::max(0, k.y0 - 1), out.y1 = std::min(frame_h_, k.y1 + 2);
        out.rgba.resize(static_cast<std::size_t>(out.x1 - out.x0) * (out.y1 - out.y0) * 4);
    }
    Pass p(file);
    const bool ok = each_row(p, smallest, [&](int y, const std::uint8_t* row) {
        for (std::size_t f = 0; f < kept_.size(); ++f) {
            Kept& k = kept_[f];
            if (y < k.y0 || y >= k.y1) continue;
            const std::size_t w = static_cast<std::size_t>(k.x1 - k.x0) * 4;
            std::memcpy(k.rgba.data() + static_cast<std::size_t>(y - k.y0) * w,
                        row + (f * static_cast<std::size_t>(frame_w_) + k.x0) * 4, w);
        }
    });
    // The file changed between the reads: read it the other way.
    if (!ok || p.w != strip_w || p.h != frame_h_) {
        kept_.clear();
        return false;
    }
    return true;
}

SurfacePtr StripFrames::take(int f) {
    if (f < 0 || f >= frames()) return nullptr;
    Kept& k = kept_[static_cast<std::size_t>(f)];
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, frame_w_, frame_h_, 32, kRgba));
    if (!out) return nullptr;
    const std::size_t w = static_cast<std::size_t>(k.x1 - k.x0) * 4;
    for (int y = k.y0; y < k.y1; ++y)
        std::memcpy(static_cast<std::uint8_t*>(out->pixels) +
                        static_cast<std::size_t>(y) * out->pitch +
                        static_cast<std::size_t>(k.x0) * 4,
                    k.rgba.data() + static_cast<std::size_t>(y - k.y0) * w, w);
    k = Kept{};
    return out;
}

std::size_t StripFrames::bytes() const {
    std::size_t n = 0;
    for (const Kept& k : kept_) n += k.rgba.size();
    return n;
}

}  // namespace eng::sdl
