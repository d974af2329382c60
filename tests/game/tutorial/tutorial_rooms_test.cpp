#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/stage/result.h"
#include "game/stage_ui/hud_banner.h"
#include "game/text/languages.h"
#include "game/text/localize.h"
#include "game/tutorial/tuto_manager.h"
#include "tests/support/game_run.h"
#include "tests/support/quick_play.h"

namespace vm {
namespace {

// A first start: the title's touch, the first character and its confirm.
constexpr const char* kFirstChoice = R"(300 touch down 0 640 360
301 touch up 0
420 touch down 0 147 624
421 touch up 0
460 touch down 0 558.75 426
461 touch up 0
)";

constexpr int kFrameLimit = 30000;

// The first character choice leads into the movement room, then the combat
// room, whose clear opens the result screen and, after a card, the lobby.
// The rooms are played quickly by script: every enemy dies as it is found,
// the player stands before each gate that opens and on the exit portal once
// it is there.
TEST(TutorialRooms, TheFirstChoiceLeadsThroughBothRoomsAndTheResultScreenIntoTheLobby) {
    test::GameRun game;
    eng::Runtime& run = game.boot();
    game.feed(kFirstChoice);
    run.set_draw_enabled(false);

    std::vector<int> rooms;
    // The hints in the order they came up.
    std::vector<std::string> hints;
    eng::InstId last_banner = eng::kNoone;
    for (int frame = 0; frame < kFrameLimit && run.world.first<sys_result_obj>() == nullptr;
         ++frame) {
        run.frame();
        const int room = run.rooms.current();
        if (room != kRoomLoading && (rooms.empty() || rooms.back() != room)) rooms.push_back(room);
        if (room != kRoomTutorial0 && room != kRoomTutorial1) continue;
        if (const auto* m = run.world.first<sys_tuto_maneger>();
            m != nullptr && m->current_hud != eng::kNoone && m->current_hud != last_banner) {
            last_banner = m->current_hud;
            if (const auto* b = run.world.get<sys_hud_game_hmsg>(m->current_hud))
                hints.push_back(b->hud_string);
        }
        test::quick_play_step(run);
    }
    EXPECT_EQ(rooms, (std::vector<int>{kRoomLogo, kRoomTitle, kRoomCharSelect, kRoomTutorial0,
                                       kRoomTutorial1}));
    EXPECT_NE(run.world.first<sys_result_obj>(), nullptr) << "the result screen opens";
    // Waves the script passes within ten ticks skip their hint in the
    // movement room; the combat room shows all four.
    const __localize& t = loc();
    ASSERT_GE(hints.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(hints.end() - 4, hints.end()),
              (std::vector<std::string>{t.LANG_TUTORIAL_M_6, t.LANG_TUTORIAL_M_7,
                                        t.LANG_TUTORIAL_M_8, t.LANG_TUTORIAL_M_9}));
    EXPECT_EQ(g2().stage_last, "0,0,0");

    // Touches find the widgets where they were last drawn.
    run.set_draw_enabled(true);
    const int gold = sv_get(sv_gold);
    auto until = [&](auto&& done) {
        for (int i = 0; i < 2000 && !done(); ++i) run.frame();
        return done();
    };
    auto phase = [&] {
        const auto* r = run.world.first<sys_result_obj>();
        return r != nullptr ? r->score_phase : -1;
    };
    ASSERT_TRUE(until([&] { return phase() == 3; })) << "the reward cards come up";
    game.feed("0 touch down 0 639.75 495\n1 touch up 0\n");  // the middle card
    ASSERT_TRUE(until([&] { return phase() == 4; }));
    EXPECT_EQ(sv_get(sv_gold), gold + 1) << "the tutorial's card gives one gold";
    game.feed("0 touch down 0 639.75 624\n1 touch up 0\n");  // Exit
    ASSERT_TRUE(until([&] { return run.rooms.current() == kRoomLobby; }));

    // The choice's tutorial flag and the card's gold were saved: a second
    // start reads them.
    game.start();
    EXPECT_NE(g2().game_tutorial & 1u, 0u);
    EXPECT_EQ(sv_get(sv_gold), gold + 1);
}

}  // namespace
}  // namespace vm
