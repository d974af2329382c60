// The generated art against the catalogue: every sprite the game registers has
// an image of its frames side by side at the catalogue's size, except those
// the art generator names as not known yet (they keep the placeholder box).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/runtime/runtime.h"
#include "tests/support/game_run.h"
#include "tests/support/png_image.h"

namespace {

namespace fs = std::filesystem;

const fs::path kArt = VESMIRE_ART_DIR;

std::set<std::string> unknown_names() {
    std::set<std::string> out;
    std::ifstream in(kArt / "unknown.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.insert(line);
    return out;
}

TEST(GeneratedArt, EverySpriteHasAnImageOfItsSizeAndFrames) {
    ASSERT_TRUE(fs::exists(kArt / ".generated")) << "the art was not generated into " << kArt;
    vm::test::GameRun game;
    const eng::Assets& assets = game.start().assets;
    const std::set<std::string> unknown = unknown_names();
    int checked = 0;
    for (int n = 0; n < assets.sprite_slots(); ++n) {
        const eng::SpriteInfo* s = assets.sprite(n);
        if (s == nullptr || unknown.count(s->name) != 0) continue;
        const fs::path file = kArt / (s->name + ".png");
        const test_support::PngImage png(file.string());
        ASSERT_GT(png.w, 0) << s->name << ": no image at " << file;
        EXPECT_EQ(png.w, s->width * s->frames)
            << s->name << ": " << s->frames << " frames of " << s->width << " px";
        EXPECT_EQ(png.h, s->height) << s->name;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(GeneratedArt, TheArtNamesOnlySpritesOfTheCatalogue) {
    vm::test::GameRun game;
    const eng::Assets& assets = game.start().assets;
    for (const std::string& name : unknown_names())
        EXPECT_GE(assets.find_sprite(name), 0) << "unknown.txt names " << name;
    for (const auto& entry : fs::directory_iterator(kArt)) {
        if (entry.path().extension() != ".png") continue;
        EXPECT_GE(assets.find_sprite(entry.path().stem().string()), 0)
            << entry.path().filename() << " is no sprite of the catalogue";
    }
}

}  // namespace
