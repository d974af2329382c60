// The generated art's strips read row by row into their frames (what the
// renderer packs) against the same files decoded whole by SDL2_image: the
// largest strips of the catalogue, and the smallest, frame for frame.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl/strip_frames.h"
#include "engine/runtime/runtime.h"
#include "tests/support/game_run.h"

namespace {

namespace fs = std::filesystem;
using eng::sdl::render::SurfacePtr;

const fs::path kArt = VESMIRE_ART_DIR;

// An 8-bit RGBA PNG (the header's bit depth and colour type), which the strip
// reader takes; the art's few RGB images are read whole.
bool rgba_png(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[26] = {};
    return in.read(head, sizeof head) && head[24] == 8 && head[25] == 6;
}

TEST(GeneratedArtStrips, FramesReadRowByRowAreTheWholeDecodesFrames) {
    vm::test::GameRun game;
    const eng::Assets& assets = game.start().assets;
    // Sprites of two frames or more with an RGBA image, by their pixels.
    std::vector<std::pair<long, const eng::SpriteInfo*>> strips;
    for (int n = 0; n < assets.sprite_slots(); ++n) {
        const eng::SpriteInfo* s = assets.sprite(n);
        if (s == nullptr || s->frames < 2 || !rgba_png(kArt / (s->name + ".png"))) continue;
        strips.emplace_back(static_cast<long>(s->width) * s->height * s->frames, s);
    }
    ASSERT_GE(strips.size(), 6u);
    std::sort(strips.begin(), strips.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    strips.erase(strips.begin() + 4, strips.end() - 2);

    for (const auto& [pixels, s] : strips) {
        const fs::path file = kArt / (s->name + ".png");
        eng::sdl::StripFrames read;
        ASSERT_TRUE(read.read(file, s->frames)) << s->name;
        const SurfacePtr whole = eng::sdl::render::to_rgba(IMG_Load(file.c_str()));
        ASSERT_TRUE(whole) << s->name << ": " << IMG_GetError();
        const int fw = whole->w / s->frames;
        ASSERT_EQ(read.frame_w(), fw) << s->name;
        ASSERT_EQ(read.frame_h(), whole->h) << s->name;
        EXPECT_LT(read.bytes(), static_cast<std::size_t>(whole->w) * whole->h * 4) << s->name;
        for (int f = 0; f < s->frames; ++f) {
            const SurfacePtr frame = read.frame(f);
            ASSERT_TRUE(frame) << s->name << " frame " << f;
            for (int y = 0; y < whole->h; ++y) {
                const auto* got =
                    static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch;
                const auto* want = static_cast<const std::uint8_t*>(whole->pixels) +
                                   y * whole->pitch + static_cast<std::ptrdiff_t>(f) * fw * 4;
                ASSERT_EQ(std::memcmp(got, want, static_cast<std::size_t>(fw) * 4), 0)
                    << s->name << " frame " << f << " row " << y;
            }
        }
    }
}

}  // namespace
