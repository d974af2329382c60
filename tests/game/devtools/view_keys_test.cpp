/*
 * Checks the keys that change what a developer sees: hit boxes, HUD, screen filter, actors, tiles
 * and the surface baker. Each is pressed in a running stage, and its effect is read from the
 * object or flag it changes or, for the overlay, from the recorded text draws. Most are pressed
 * again to show that they switch back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/devtools/debug_tool.h"
#include "game/effects/screen_passes.h"
#include "game/stage/spawn_point.h"
#include "tests/game/devtools/devtools_fixture.h"

namespace vm {
namespace {

using test::DevTools;

// Matches a whole text draw, not a part of one. It can prove that a text is gone only because the
// recorder no longer holds the draws of earlier frames.
bool drew_text(eng::Runtime& r, std::string_view text) {
    const auto cmds = r.recorder.commands(eng::DrawOp::text);
    return std::any_of(cmds.begin(), cmds.end(),
                       [&](const eng::DrawCmd& d) { return d.text == text; });
}

TEST_F(DevTools, TheHitBoxViewShowsTheOverlayAndTheActorsBoxesUntilSwitchedOff) {
    sys_entity& player = enter_stage();
    eng::Runtime& r = run();
    press(100);
    ASSERT_EQ(tool().debug_deter_toggle, 1);
    EXPECT_TRUE(r.gfx.display().debug_overlay);
    EXPECT_EQ(player.show_deter, 1);
    EXPECT_TRUE(drew_text(r, "optitile : 0"));
    EXPECT_TRUE(drew_text(r, "wave : " + std::to_string(g2().stage_wave)));
    press(100);
    EXPECT_FALSE(r.gfx.display().debug_overlay);
    EXPECT_EQ(player.show_deter, 0);
    EXPECT_FALSE(drew_text(r, "optitile : 0"));
}

TEST_F(DevTools, TheViewKeysInvertWhatTheyShow) {
    sys_entity& player = enter_stage();
    eng::Runtime& r = run();
    global2& g = g2();
    // Numpad 5: the HUD hidden, then shown.
    g.interface_view = 1;
    press(101);
    EXPECT_EQ(g.interface_view, 0);
    press(101);
    // Shown again is 2, not the 1 the view started with, so the key does not restore the earlier
    // value.
    EXPECT_EQ(g.interface_view, 2);
    // Numpad 7: the screen filter.
    const auto* filter = r.world.first<sys_screenfilter>();
    ASSERT_NE(filter, nullptr);
    // The filter's state is read first because the key inverts it, whichever way it stood.
    const bool shown = filter->visible;
    press(103);
    EXPECT_EQ(filter->visible, !shown);
    // Numpad 8: every actor hidden until switched off.
    press(104);
    EXPECT_FALSE(player.visible);
    press(104);
    EXPECT_EQ(tool().debug_char_draw, 0);
    // Key 8: the tile test hides the backgrounds and the tile layers, then shows them.
    press(56);
    EXPECT_EQ(g.test_tile, 1);
    for (int i = 0; i < eng::kBackgroundCount; ++i) EXPECT_FALSE(r.rooms.background(i).visible);
    press(56);
    EXPECT_EQ(g.test_tile, 0);
    EXPECT_TRUE(r.rooms.background(0).visible);
    // Key 7: a baker over the whole room, another at every press.
    press(55);
    press(55);
    // The baker key is no toggle: the second press adds a baker and leaves the first in place.
    EXPECT_EQ(r.world.count(eng::type_of<sys_surface_tile>()), 2);
    const auto* baker = r.world.first<sys_surface_tile>();
    EXPECT_EQ(baker->scan_width, r.rooms.width());
    EXPECT_EQ(baker->scan_layer.size(), 9U);
}

}  // namespace
}  // namespace vm
