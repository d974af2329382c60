/*
 * Checks the two developer windows and the fading debug line. Buttons are clicked by calling their
 * callback directly, so a result can be read at once, while closing and fading need frames to be
 * stepped. The windows act on the same stage marks, god mode flag and actors as the rest of the
 * game, but keep some state and prompts of their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/stage_map.h"
#include "game/devtools/debug_menu.h"
#include "game/stage_ui/stage_interface.h"
#include "game/widgets/zui_main.h"
#include "tests/game/devtools/devtools_fixture.h"

namespace vm {
namespace {

using test::DevTools;

// Passes the button to its window as the callback would, without a pointer position or a frame.
void click(const ZuiWidget& window, eng::InstId button) {
    ui_button_callback_object(button, window.id());
}

TEST_F(DevTools, EveryNewDeveloperWindowsFirstStageToggleResets) {
    game.boot_to(kRoomLobby, 0);
    tool().event_user(6);  // the tool's first use resets,
    tool().event_user(6);  // its second opens everything
    ASSERT_EQ(x_get_stage(0, 3, 3), 15);
    auto* menu = debug_menu_open<m_debug_menu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->__width, kDebugMenuW);
    EXPECT_EQ(menu->__height, kDebugMenuH);
    EXPECT_EQ(menu->caption, "!DEBUG MODE!");
    // The window does not continue the tool's toggle. The tool has just opened everything, yet the
    // window's first click resets and its second opens again.
    click(*menu, menu->button_stage);
    EXPECT_EQ(x_get_stage(0, 3, 3), 0);
    EXPECT_EQ(x_get_stage(0, 1, 1), kStageUnlocked);
    click(*menu, menu->button_stage);
    EXPECT_EQ(x_get_stage(0, 3, 3), 15);
    // A click leaves the window open; the close button ends it.
    game.frames(1);
    EXPECT_TRUE(run().world.exists(menu->id()));
    const eng::InstId id = menu->id();
    click(*menu, menu->button_close);
    game.frames(30);
    EXPECT_FALSE(run().world.exists(id));
}

TEST_F(DevTools, TheWindowsValueDialogAsksWithItsOwnPrompts) {
    game.boot_to(kRoomLobby, 0);
    auto* menu = debug_menu_open<m_debug_menu>();
    ASSERT_NE(menu, nullptr);
    // Mode 3 is picked first and 42 is its value; the call log then shows each prompt together
    // with the answer it got.
    answers({3, 42});
    click(*menu, menu->button_value);
    EXPECT_TRUE(recorded("get_integer 0-Lv 1-Gold 2-Gem 3-Refinestone = 3"));
    EXPECT_TRUE(recorded("get_integer Char Refinestone = 42"));
}

TEST_F(DevTools, TheInStageWindowClearsGodModeAndItsKillTakesAlliesToo) {
    sys_entity& player = enter_stage();
    eng::World& w = run().world;
    auto* hud = w.get<sys_interface>(g2().sys_interface_id);
    ASSERT_NE(hud, nullptr);
    // The flag is set by hand before the window opens, as otherwise its being 0 afterwards would
    // prove nothing.
    hud->debug_god_toggle = 1;
    auto* menu = debug_menu_open<m_debug_menu_ingame>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(hud->debug_god_toggle, 0);
    EXPECT_EQ(menu->caption, "!DEBUG MODE INGAME!");
    click(*menu, menu->button_god);
    EXPECT_EQ(hud->debug_god_toggle, 1);
    click(*menu, menu->button_god);
    EXPECT_EQ(hud->debug_god_toggle, 0);

    const eng::InstId ally = re_entity_create(player.x + 40, player.y, 1, player.t_id, 0, -1);
    const eng::InstId foe = re_entity_create(player.x + 80, player.y, 1000, 1, 0, -1);
    // Unlike the Enter key, which spares the player's team, this button kills the ally as well as
    // the foe and leaves only the player alive.
    click(*menu, menu->button_kill);
    for (const eng::InstId id : {ally, foe}) {
        const auto* a = w.get<sys_entity>(id);
        EXPECT_TRUE(a == nullptr || a->e_status_1[1] <= 0) << id;
    }
    EXPECT_GT(player.e_status_1[1], 0);
}

TEST_F(DevTools, TheDebugLineFadesOutOverTenFramesAndGoes) {
    game.boot_to(kRoomLobby, 0);
    auto* line = run().world.create<draw_line_delay>(100, 120);
    // A new line's target is its own starting point, so it has no length until a target is set.
    EXPECT_EQ(line->target_x, 100);
    EXPECT_EQ(line->target_y, 120);
    line->target_x = 300;
    const eng::InstId id = line->id();
    std::vector<eng::Real> drawn;
    for (int frame = 0; frame < 14 && run().world.exists(id); ++frame) {
        game.frames(1);
        // The line is looked up by id after each frame because it removes itself, and a kept
        // pointer could then be stale.
        if (const auto* l = run().world.get<draw_line_delay>(id)) drawn.push_back(l->opacity);
    }
    EXPECT_FALSE(run().world.exists(id));
    ASSERT_GE(drawn.size(), 10U);
    // Opacity falls by 0.1 a frame: 0.9 after the first and 1 - 10 * 0.1 = 0 after the tenth,
    // which is drawn[9]. Should the line last a little longer, its opacity must be below 0.
    EXPECT_DOUBLE_EQ(drawn[0], 0.9);
    EXPECT_DOUBLE_EQ(drawn[9], 0);
    for (std::size_t i = 10; i < drawn.size(); ++i) EXPECT_LT(drawn[i], 0);
}

}  // namespace
}  // namespace vm
