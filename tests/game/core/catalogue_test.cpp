// The sprite catalogue is the program's own table: an entry defined twice is
// a fault of the program, found at registration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "game/assets/placeholder_sprite.h"
#include "game/assets/sprites_hud.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

// Each case clashes in one key only: 3937 is a free number with a taken name, "s_other" a free
// name with a taken number. A check that looked at just one of the two would fail one case.
TEST(Registration, TwoCatalogueEntriesSharingANameOrANumberStopTheProgramNamingBoth) {
    // In this style the death test's child process starts the test program afresh and runs up to
    // the dying statement, instead of going on from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        PlaceholderSprite second;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{3937, "s_arrow", 48, 48, 1, 24, 24},
         "the sprite catalogue: sprite 3937 \"s_arrow\": the name is sprite 3606's"},
        {{3606, "s_other", 48, 48, 1, 24, 24},
         "the sprite catalogue: sprite 3606 \"s_other\": the number is \"s_arrow\"'s"},
    };
    for (const Case& c : cases) {
        // The catalogue is built inside the statement, so each case starts from an empty one in
        // its own child process.
        EXPECT_DEATH(
            {
                eng::Assets assets;
                define_placeholder(assets, {3606, "s_arrow", 32, 32, 2, 16, 16});
                define_placeholder(assets, c.second);
            },
            c.message);
    }
}

TEST(Catalogue, TheExitPortalsGuideArrowIsTheOneArrowOfTheCatalogue) {
    test::GameRun game;
    const eng::Assets& assets = game.boot().assets;
    ASSERT_NE(assets.sprite(kGuideArrowSprite), nullptr);
    EXPECT_EQ(assets.sprite_name(kGuideArrowSprite), "s_ingame_guide_arrow");
    EXPECT_EQ(assets.find_sprite("s_ingame_guide_arrow"), kGuideArrowSprite);
    EXPECT_EQ(assets.sprite_frames(kGuideArrowSprite), 2) << "the arrow and its glow";
}

}  // namespace
}  // namespace vm
