// A sprite strip read row by row into its frames: each frame is the file's
// frame byte for byte (clear pixels' colours too) while only each row's run
// from its first to its last pixel that is not all zero is kept; files it
// does not take are left to the whole-image reader.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/strip_frames.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::uint8_t, 4> kInk = {200, 100, 50, 255};
// A clear pixel with a colour of its own: kept as it is.
constexpr std::array<std::uint8_t, 4> kTinted = {10, 20, 30, 0};

struct Strip {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    Strip(int w_, int h_) : w(w_), h(h_), rgba(static_cast<std::size_t>(w_) * h_ * 4, 0) {}
    void set(int x, int y, const std::array<std::uint8_t, 4>& px) {
        std::memcpy(&rgba[(static_cast<std::size_t>(y) * w + x) * 4], px.data(), 4);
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

// Every frame equals the strip's columns of it, row by row.
void expect_frames(const Strip& strip, const eng::sdl::StripFrames& read, int frames, int fw) {
    ASSERT_EQ(read.frames(), frames);
    EXPECT_EQ(read.frame_w(), fw);
    EXPECT_EQ(read.frame_h(), strip.h);
    for (int f = 0; f < frames; ++f) {
        eng::sdl::render::SurfacePtr s = read.frame(f);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->w, fw);
        ASSERT_EQ(s->h, strip.h);
        for (int y = 0; y < strip.h; ++y) {
            const auto* got = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
            const auto* want = &strip.rgba[(static_cast<std::size_t>(y) * strip.w + f * fw) * 4];
            EXPECT_EQ(std::memcmp(got, want, static_cast<std::size_t>(fw) * 4), 0)
                << "frame " << f << " row " << y;
        }
    }
    EXPECT_FALSE(read.frame(frames));
    EXPECT_FALSE(read.frame(-1));
}

TEST(StripFrames, EachFrameIsTheFilesFrameWhileEachRowKeepsOnlyItsRunOfPixels) {
    // Three 8 x 4 frames: ink with a tinted clear pixel and a zero gap in the
    // same row; nothing at all; a faint pixel (alpha 1) and a tinted one on
    // the frame's first and last columns.
    Strip strip(24, 4);
    strip.set(2, 1, kInk), strip.set(5, 1, kTinted), strip.set(3, 2, kInk);
    strip.set(16, 0, {0, 0, 0, 1}), strip.set(23, 3, kTinted);
    const fs::path file = strip.save("runs");
    eng::sdl::StripFrames read;
    ASSERT_TRUE(read.read(file, 3));
    // Rows: 4 pixels (2..5) and 1 in the first frame, 1 and 1 in the last.
    EXPECT_EQ(read.bytes(), static_cast<std::size_t>(4 + 1 + 1 + 1) * 4);
    expect_frames(strip, read, 3, 8);
    fs::remove(file);
}

TEST(StripFrames, ColumnsPastTheLastWholeFrameBelongToNoFrame) {
    // 17 columns in two frames: each is 8 wide and the last column is left
    // out, as the whole-image reader cuts it; more frames than columns leave
    // the frames past them empty.
    Strip strip(17, 3);
    strip.set(9, 1, kInk), strip.set(16, 2, kInk);
    const fs::path file = strip.save("columns");
    eng::sdl::StripFrames read;
    ASSERT_TRUE(read.read(file, 2));
    EXPECT_EQ(read.bytes(), 4u);
    expect_frames(strip, read, 2, 8);

    ASSERT_TRUE(read.read(file, 20));
    EXPECT_EQ(read.frames(), 20);
    EXPECT_EQ(read.frame_w(), 1);
    EXPECT_EQ(read.bytes(), 8u) << "the columns of frames 9 and 16";
    for (int f = 0; f < 20; ++f) {
        eng::sdl::render::SurfacePtr s = read.frame(f);
        ASSERT_TRUE(s);
        for (int y = 0; y < 3; ++y) {
            const std::uint8_t alpha =
                static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + 3];
            EXPECT_EQ(alpha, (f == 9 && y == 1) || (f == 16 && y == 2) ? 255 : 0)
                << "frame " << f << " row " << y;
        }
    }
    fs::remove(file);
}

TEST(StripFrames, LeavesOtherFilesToTheWholeImageReader) {
    eng::sdl::StripFrames read;
    const fs::path dir = fs::temp_directory_path();
    const std::string tag = std::to_string(::getpid());

    Strip strip(16, 4);
    strip.set(1, 1, kInk);
    const fs::path rgba = strip.save("rgba");
    ASSERT_TRUE(read.read(rgba, 2));

    // RGB without alpha.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 16, 4, 24, SDL_PIXELFORMAT_RGB24);
    const fs::path rgb_file = dir / ("vesmire_strip_" + tag + "_rgb.png");
    ASSERT_EQ(IMG_SavePNG(rgb, rgb_file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(rgb);
    EXPECT_FALSE(read.read(rgb_file, 2));

    // Cut short after its header, and not there at all.
    const fs::path cut = dir / ("vesmire_strip_" + tag + "_cut.png");
    {
        std::ifstream in(rgba, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, 40);
    }
    EXPECT_FALSE(read.read(cut, 2));
    EXPECT_EQ(read.frames(), 0);
    EXPECT_EQ(read.bytes(), 0u);
    EXPECT_FALSE(read.read(dir / ("vesmire_strip_" + tag + "_none.png"), 2));

    for (const fs::path& f : {rgba, rgb_file, cut}) fs::remove(f);
}

}  // namespace
