// Character 1's skills under the real renderer: Storm Spin mid-spin in act
// 1's first map, the monsters round it pulled into the whirlwind, and the
// character select's showcase throwing Lightning Bolt's strong bolt after
// its five weak ones. Each runs headless frame for frame, then the game
// clock stops so the scene holds, and it is drawn in a (virtual) display
// with the art the build drew and written to a PNG in the test's working
// folder (the build tree), where docs/screenshots takes it from.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/platform.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/actor_motion.h"
#include "game/actors/actor_skills.h"
#include "game/actors/attack_box.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/effects/lightning_bolt.h"
#include "game/frontend/char_select.h"
#include "game/widgets/zui_main.h"
#include "tests/support/game_run.h"
#include "tests/support/gl_snapshot.h"

namespace vm {
namespace {

constexpr int kW = 853, kH = 480;
constexpr int kSkillStormSpin = 24;
constexpr int kTlStormSpin = 39, kTlLightningBolt = 36;

TEST(Pc1SkillsScreenshot, StormSpinWhirlsInTheFirstMap) {
    std::string error;
    eng::sdl::GlWindow window;
    if (!test::open_snapshot_window(window, kW, kH, &error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";

    test::GameRunOptions o;
    o.os.display = o.os.window = {kW, kH};
    o.launch = eng::Launch{story_map_room(1, 1, 0), 1};
    test::GameRun game(o);
    eng::Runtime& run = game.start();
    sys_entity* player = nullptr;
    for (int f = 0; f < 600 && player == nullptr; ++f) {
        game.frames(1);
        player = run.world.get<sys_entity>(g2().player_id);
    }
    ASSERT_NE(player, nullptr);
    for (int f = 0; f < 60; ++f) game.frames(1);
    ASSERT_EQ(player->e_id, 1);
    ASSERT_EQ(player->is_ground, 1);
    player->e_invincible = 1;
    player->e_direction = 1;
    // MP for every cast, its maximum with it so that the gauge stays in its frame.
    player->e_status_1[2] = player->e_status_1[3] = 100000;
    entity_skill_add(*player, kSkillStormSpin, 3, 0);
    for (const eng::Real dx : {120.0, 170.0, 230.0}) {
        auto& m =
            *run.world.get<sys_entity>(re_entity_create(player->x + dx, player->y, 1002, 1, 0, -1));
        m.e_ai[0][0] = -1;  // it stands still
        m.e_direction = -1;
    }
    ASSERT_EQ(re_entity_skill_cast(*player, kSkillStormSpin), 1);
    ASSERT_EQ(player->timeline_index, kTlStormSpin);
    // The third round: the rounds start at time 11 and two have followed.
    for (int f = 0;
         f < 300 && !(player->timeline_position.value() >= 12.5 && player->e_skill_cast[0] <= 4);
         ++f)
        game.frames(1);
    ASSERT_EQ(player->timeline_index, kTlStormSpin);
    ASSERT_LE(player->e_skill_cast[0], 4);
    EXPECT_LT(player->y, player->ystart);
    re_set_game_speed(0);
    test::snapshot_scene(run, window, kW, kH, "storm_spin.png");
}

TEST(Pc1SkillsScreenshot, TheCharacterSelectShowsLightningBoltsStrongBolt) {
    std::string error;
    eng::sdl::GlWindow window;
    if (!test::open_snapshot_window(window, kW, kH, &error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";

    test::GameRunOptions o;
    o.os.display = o.os.window = {kW, kH};
    o.launch = eng::Launch{kRoomCharSelect, 0};
    test::GameRun game(o);
    eng::Runtime& run = game.start();
    // A tap on character 1's button, where it was last drawn.
    const m_char_window* select = nullptr;
    for (int f = 0; f < 200 && select == nullptr; ++f) {
        game.frames(1);
        select = run.world.first<m_char_window>();
    }
    ASSERT_NE(select, nullptr);
    game.frames(2);
    const ZuiWidget* button = zui_get(select->button_select[1]);
    ASSERT_NE(button, nullptr);
    run.input.touch_down(0, button->__dx, button->__dy);
    game.frames(1);
    run.input.touch_up(0);
    sys_entity* showcase = nullptr;
    bool strong = false;
    for (int f = 0; f < 600 && !strong; ++f) {
        game.frames(1);
        showcase = run.world.first<sys_entity>();
        if (showcase == nullptr || showcase->e_id != 1) continue;
        if (auto* box = run.world.get<sys_deter>(showcase->deter_id[0]))
            strong = showcase->timeline_index == kTlLightningBolt &&
                     box->d_target_damage == showcase->e_status_3[0];
    }
    ASSERT_TRUE(strong) << "no strong bolt";
    // The strong bolt draws three or four zigzags over the weak ones fading.
    EXPECT_GE(run.world.count(eng::type_of<eff_lightning_bolt>()), 3);
    // ... in front of the window, whose backdrop would cover them.
    run.world.for_each<eff_lightning_bolt>(
        [&](eff_lightning_bolt& b) { EXPECT_LT(b.depth, select->depth); });
    game.frames(1);
    re_set_game_speed(0);
    test::snapshot_scene(run, window, kW, kH, "char_select_lightning_bolt.png");
}

}  // namespace
}  // namespace vm
