#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

using Rgb = std::array<int, 3>;

// A PNG read back as RGBA bytes, for tests that check rendered pixels. A file
// that cannot be read leaves the image empty (0 x 0).
class PngImage {
  public:
    explicit PngImage(const std::string& file) {
        SDL_Surface* s = IMG_Load(file.c_str());
        if (s == nullptr) return;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(s);
        if (c == nullptr) return;
        w = c->w, h = c->h, pitch_ = c->pitch;
        const auto* p = static_cast<const std::uint8_t*>(c->pixels);
        px_.assign(p, p + static_cast<std::size_t>(c->pitch) * static_cast<std::size_t>(c->h));
        SDL_FreeSurface(c);
    }
    Rgb rgb(int x, int y) const {
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch_) +
                              static_cast<std::size_t>(x) * 4;
        return {px_[i], px_[i + 1], px_[i + 2]};
    }
    // Pixels of the box [x0, x1) x [y0, y1) that pass the test.
    int count(int x0, int y0, int x1, int y1, const std::function<bool(Rgb)>& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(rgb(x, y)) ? 1 : 0;
        return n;
    }
    int w = 0, h = 0;

  private:
    int pitch_ = 0;
    std::vector<std::uint8_t> px_;
};

}  // namespace test_support
