// The front end as a player meets it, under the real renderer with the art
// the build drew: the logo, the title, the first character choice and its
// question, both tutorial rooms with their first hints, the lobby's map with
// its stage info window, its challenge page and its tip popup, the options
// on each of their pages with the pad's help, the terms viewer, a potion's
// count popup, the loading room, and the cutscene room with the
// act 1 opening and each act's ending. Each is played headless and drawn in
// a (virtual) display into a PNG in the test's working folder (the build
// tree), where docs/screenshots takes it from.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/frontend/char_select.h"
#include "game/frontend/cutscene.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_mapinfo.h"
#include "game/frontend/lobby_panels.h"
#include "game/frontend/options_popup.h"
#include "game/frontend/pad_popup.h"
#include "game/frontend/terms_viewer.h"
#include "game/frontend/tip_popup.h"
#include "game/screens/lobby_rooms.h"
#include "game/screens/shop_popups.h"
#include "game/tutorial/tuto_manager.h"
#include "game/widgets/popup.h"
#include "tests/support/gl_snapshot.h"

namespace vm {
namespace {

class FrontendShots : public test::SnapshotTest {
  protected:
    // The run's room is `room`, with its creation run.
    bool reach(int room, int limit = 600) {
        return frames_until(limit, [&] { return run().rooms.current() == room; });
    }
    // The open message popup, once it is fully open.
    o_ui_popup_message* message() {
        frames(12);
        return run().world.first<o_ui_popup_message>();
    }
    // A first start touched through its title into the character select.
    void to_char_select() {
        boot();
        ASSERT_TRUE(reach(kRoomTitle));
        wait(40);
        tap_at(kW / 2.0, kH / 2.0);
        ASSERT_TRUE(reach(kRoomCharSelect));
        wait(80);
    }
};

TEST_F(FrontendShots, TheLogoTheTitleAndTheFirstCharacterChoice) {
    boot();
    wait(50);
    frames(10);
    shot("logo.png");
    ASSERT_TRUE(reach(kRoomTitle));
    wait(110);
    frames(10);
    shot("title.png");

    to_char_select();
    shot("char_select.png");
    auto* window = run().world.first<m_char_window>();
    ASSERT_NE(window, nullptr);
    tap(window->button_accept);
    o_ui_popup_message* question = message();
    ASSERT_NE(question, nullptr);
    shot("popup_message.png");

    // Yes leads into the first tutorial room, whose first hint comes up.
    tap(question->button_select[0]);
    ASSERT_TRUE(reach(kRoomTutorial0));
    ASSERT_TRUE(frames_until(900, [&] {
        const auto* m = run().world.first<sys_tuto_maneger>();
        return m != nullptr && m->current_hud != eng::kNoone;
    }));
    wait(50);
    frames(10);
    shot("tutorial_hint.png");
}

TEST_F(FrontendShots, TheSecondTutorialRoomsFirstHint) {
    boot_to(kRoomTutorial1, 0);
    ASSERT_TRUE(frames_until(900, [&] {
        const auto* m = run().world.first<sys_tuto_maneger>();
        return m != nullptr && m->current_hud != eng::kNoone;
    }));
    wait(50);
    frames(10);
    shot("tutorial_combat.png");
}

TEST_F(FrontendShots, TheLobbysMapItsTipsTheOptionsPagesAndTheTermsViewer) {
    boot_to(kRoomLobby, 0);
    wait(50);
    frames(10);
    shot("lobby_map.png");

    auto* bottom = run().world.first<m_bottom_panel>();
    ASSERT_NE(bottom, nullptr);
    tap(bottom->button_tip);
    frames(20);
    auto* tips = run().world.first<m_popup_tip>();
    ASSERT_NE(tips, nullptr);
    shot("lobby_tips.png");
    tap(tips->button_close);
    frames(20);

    tap(bottom->button_option);
    frames(12);
    auto* options = run().world.first<m_popup_setting>();
    ASSERT_NE(options, nullptr);
    const char* pages[] = {"options_system.png", "options_gameplay.png", "options_language.png",
                           "options_others.png"};
    for (int t = 0; t < 4; ++t) {
        tap(options->button_tab[static_cast<std::size_t>(t)]);
        frames(4);
        shot(pages[t]);
    }
    // The pad switch on the Others page shows the pad's help.
    tap(options->button_option[12]);
    frames(20);
    ASSERT_NE(run().world.first<m_popup_pad>(), nullptr);
    shot("options_pad_help.png");
    tap(run().world.first<m_popup_pad>()->button_close);
    frames(20);

    tap(options->button_agreement);
    frames(30);
    ASSERT_NE(run().world.first<o_ui_popup_agreement>(), nullptr);
    shot("terms_viewer.png");
}

// The map's right arrow turns it to the challenge page, the modes open once
// the first two acts' stages are.
TEST_F(FrontendShots, TheLobbysChallengePage) {
    boot_to(kRoomLobby, 0);
    for (int stage = 1; stage <= 6; ++stage) {
        x_set_stage(0, 1, stage, kStageUnlocked);
        x_set_stage(0, 2, stage, kStageUnlocked);
    }
    run().rooms.goto_room(kRoomLobby);
    wait(30);
    auto* map = run().world.first<m_lobby_map>();
    ASSERT_NE(map, nullptr);
    tap(map->button[1]);
    wait(30);
    ASSERT_EQ(map->selected, 1);
    tap(map->abutton[0]);
    wait(30);
    frames(10);
    shot("lobby_challenge.png");
    // The wave count's buttons say "-" and "+": only the "+" has a stroke
    // above its middle.
    auto* info = run().world.first<m_lobby_mapinfo>();
    ASSERT_NE(info, nullptr);
    const test_support::PngImage img("lobby_challenge.png");
    const auto white_above = [&](eng::InstId button) {
        const ZuiWidget* b = zui_get(button);
        const int x = static_cast<int>(b->__dx), y = static_cast<int>(b->__dy);
        return img.count(x - 3, y - 6, x + 4, y - 1,
                         [](test_support::Rgb c) { return c[0] + c[1] + c[2] > 450; });
    };
    EXPECT_EQ(white_above(info->button_count_down), 0);
    EXPECT_GT(white_above(info->button_count_up), 0);
    // The mode picture's gem keeps clear of the description line and of the
    // wave label, both written over the picture.
    const ZuiWidget* down = zui_get(info->button_count_down);
    const int left = static_cast<int>(down->__dx) - 40, top = static_cast<int>(down->__dy) - 155;
    const int right = left + static_cast<int>(info->__width) - 9;
    const auto gem = [](test_support::Rgb c) { return c[2] > 180 && c[2] > c[0] + 80; };
    EXPECT_EQ(img.count(left + 9, top + 64, right, top + 88, gem), 0) << "on the description";
    const int mid = left + static_cast<int>(info->__width) / 2;
    EXPECT_EQ(img.count(mid - 50, top + 145, mid + 50, top + 165, gem), 0) << "on the label";
}

// A potion's count popup over the inventory, as the shop's potion row opens it.
TEST_F(FrontendShots, APotionsCountPopup) {
    boot_to(kRoomInventory, 0);
    wait(30);
    auto* room = run().world.first<m_inven>();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(open_count_popup(*room, eng::type_of<m_shop_popup_potion>(), 1), nullptr);
    frames(20);
    shot("potion_popup.png");
}

TEST_F(FrontendShots, TheLoadingRoomOnTheWayIntoAStage) {
    boot_to(kRoomLobby, 0);
    frames(30);
    re_room_change(story_map_room(1, 1, 1), 0);
    g2().preload_check = 1;
    ASSERT_TRUE(reach(kRoomLoading));
    frames(30);
    ASSERT_EQ(run().rooms.current(), kRoomLoading);
    shot("loading.png");
}

// The act 1 opening's first page, then each act's ending at its first page,
// each the scene that leads on from its map (character 0 has seen none).
TEST_F(FrontendShots, TheOpeningAndEachActsEnding) {
    struct Scene {
        int map_status;
        const char* file;
    };
    const Scene scenes[] = {{13, "cutscene_page.png"},
                            {30, "cutscene_end_act1.png"},
                            {48, "cutscene_end_act2.png"},
                            {66, "cutscene_end_act3.png"},
                            {84, "cutscene_end_act4.png"}};
    boot_to(kRoomLobby, 0);
    for (const Scene& s : scenes) {
        g2().map_status = s.map_status;
        g2().preload_check = 0;
        run().rooms.goto_room(kRoomCutscene);
        ASSERT_TRUE(reach(kRoomCutscene)) << s.file;
        wait(80);
        frames(10);
        ASSERT_NE(run().world.first<o_ui_cutscene>(), nullptr) << s.file;
        shot(s.file);
    }
}

}  // namespace
}  // namespace vm
