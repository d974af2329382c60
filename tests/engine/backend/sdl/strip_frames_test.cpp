// A sprite strip read frame by frame: each frame keeps its inked box with one
// pixel around it in the file's own bytes (clear pixels' colours too), clear
// elsewhere; files it does not take are left to the whole-image reader.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/strip_frames.h"

namespace {

namespace fs = std::filesystem;

// A clear pixel with a colour of its own, which the kept box must keep.
constexpr std::array<std::uint8_t, 4> kClear = {10, 20, 30, 0};
constexpr std::array<std::uint8_t, 4> kInk = {200, 100, 50, 255};

struct Strip {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    Strip(int w_, int h_) : w(w_), h(h_) {
        for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), kClear.begin(), kClear.end());
    }
    void ink(int x, int y, std::uint8_t alpha = 255) {
        auto* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
        p[0] = kInk[0], p[1] = kInk[1], p[2] = kInk[2], p[3] = alpha;
    }
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
    }
    fs::path save(const std::string& name) const {
        const fs::path file = fs::temp_directory_path() /
                              ("vesmire_strip_" + std::to_string(::getpid()) + "_" + name + ".png");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(rgba.data()), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
        EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        return file;
    }
};

// The kept box of a frame: x0, y0 inclusive, x1, y1 exclusive, in the frame.
struct Box {
    int x0, y0, x1, y1;
};

// Every pixel of each frame: the strip's inside its box, clear (0, 0, 0, 0)
// outside; an empty box for a clear frame.
void expect_frames(const Strip& strip, eng::sdl::StripFrames& read, int fw,
                   const std::vector<Box>& boxes) {
    ASSERT_EQ(read.frames(), static_cast<int>(boxes.size()));
    EXPECT_EQ(read.frame_w(), fw);
    EXPECT_EQ(read.frame_h(), strip.h);
    for (int f = 0; f < read.frames(); ++f) {
        const Box& b = boxes[static_cast<std::size_t>(f)];
        eng::sdl::render::SurfacePtr s = read.take(f);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->w, fw);
        ASSERT_EQ(s->h, strip.h);
        for (int y = 0; y < strip.h; ++y)
            for (int x = 0; x < fw; ++x) {
                const auto* got =
                    static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                const bool kept = x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
                const std::array<std::uint8_t, 4> want =
                    kept ? std::array<std::uint8_t, 4>{strip.at(f * fw + x, y)[0],
                                                       strip.at(f * fw + x, y)[1],
                                                       strip.at(f * fw + x, y)[2],
                                                       strip.at(f * fw + x, y)[3]}
                         : std::array<std::uint8_t, 4>{0, 0, 0, 0};
                ASSERT_EQ((std::array<std::uint8_t, 4>{got[0], got[1], got[2], got[3]}), want)
                    << "frame " << f << " at " << x << ", " << y;
            }
    }
    EXPECT_FALSE(read.take(read.frames()));
}

TEST(StripFrames, EachFrameKeepsItsInkedBoxWithOnePixelAroundIt) {
    // Three 8 x 6 frames: ink inside, none, and ink on every edge of the
    // frame (the box stops at the frame); a faint pixel (alpha 1) is ink.
    Strip strip(24, 6);
    strip.ink(3, 2), strip.ink(4, 3, 1);
    strip.ink(16, 0), strip.ink(23, 5);
    const fs::path file = strip.save("boxes");
    eng::sdl::StripFrames read;
    ASSERT_TRUE(read.read(file, 3, 0));
    EXPECT_EQ(read.bytes(), static_cast<std::size_t>(4 * 4 + 0 + 8 * 6) * 4);
    expect_frames(strip, read, 8, {{2, 1, 6, 5}, {0, 0, 0, 0}, {0, 0, 8, 6}});
    fs::remove(file);
}

TEST(StripFrames, ColumnsPastTheLastWholeFrameAreNoFramesInk) {
    // 17 columns in two frames: each is 8 wide and the last column is left
    // out, as the whole-image reader cuts it.
    Strip strip(17, 4);
    strip.ink(9, 1), strip.ink(16, 2);
    const fs::path file = strip.save("columns");
    eng::sdl::StripFrames read;
    ASSERT_TRUE(read.read(file, 2, 0));
    expect_frames(strip, read, 8, {{0, 0, 0, 0}, {0, 0, 3, 3}});
    fs::remove(file);
}

TEST(StripFrames, LeavesOtherFilesToTheWholeImageReader) {
    eng::sdl::StripFrames read;
    const fs::path dir = fs::temp_directory_path();
    const std::string tag = std::to_string(::getpid());

    Strip strip(16, 4);
    strip.ink(1, 1);
    const fs::path rgba = strip.save("small");
    EXPECT_TRUE(read.read(rgba, 2, 16 * 4 * 4)) << "as large as the smallest it takes";
    EXPECT_FALSE(read.read(rgba, 2, 16 * 4 * 4 + 1)) << "smaller than it takes";

    // RGB without alpha.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 16, 4, 24, SDL_PIXELFORMAT_RGB24);
    const fs::path rgb_file = dir / ("vesmire_strip_" + tag + "_rgb.png");
    ASSERT_EQ(IMG_SavePNG(rgb, rgb_file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(rgb);
    EXPECT_FALSE(read.read(rgb_file, 2, 0));

    // Cut short after its header, and not there at all.
    const fs::path cut = dir / ("vesmire_strip_" + tag + "_cut.png");
    {
        std::ifstream in(rgba, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, 40);
    }
    EXPECT_FALSE(read.read(cut, 2, 0));
    EXPECT_EQ(read.frames(), 0);
    EXPECT_FALSE(read.read(dir / ("vesmire_strip_" + tag + "_none.png"), 2, 0));

    for (const fs::path& f : {rgba, rgb_file, cut}) fs::remove(f);
}

}  // namespace
