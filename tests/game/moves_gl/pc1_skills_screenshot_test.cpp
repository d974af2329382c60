// Character 1's skills under the real renderer: Storm Spin mid-spin in act
// 1's first map, the monsters round it pulled into the whirlwind, and the
// character select's showcase throwing Lightning Bolt's strong bolt after
// its five weak ones. Each runs headless frame for frame, then the game
// clock stops so the scene holds, and it is drawn in a (virtual) display
// with the art the build drew and written to a PNG in the test's working
// folder (the build tree), where docs/screenshots takes it from.
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/actor_skills.h"
#include "game/actors/attack_box.h"
#include "game/core/rooms.h"
#include "game/effects/lightning_bolt.h"
#include "game/frontend/char_select.h"
#include "game/widgets/zui_main.h"
#include "tests/game/moves_gl/move_shots.h"

namespace vm {
namespace {

constexpr int kSkillStormSpin = 24;
constexpr int kTlStormSpin = 39, kTlLightningBolt = 36;

class Pc1SkillsScreenshot : public test::MoveShots {};

TEST_F(Pc1SkillsScreenshot, StormSpinWhirlsInTheFirstMap) {
    sys_entity* player = armed_player(1, kSkillStormSpin, {120.0, 170.0, 230.0});
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->e_id, 1);
    ASSERT_EQ(re_entity_skill_cast(*player, kSkillStormSpin), 1);
    ASSERT_EQ(player->timeline_index, kTlStormSpin);
    // The third round: the rounds start at time 11 and two have followed.
    play_until(300, [&] {
        return player->timeline_position.value() >= 12.5 && player->e_skill_cast[0] <= 4;
    });
    ASSERT_EQ(player->timeline_index, kTlStormSpin);
    ASSERT_LE(player->e_skill_cast[0], 4);
    EXPECT_LT(player->y, player->ystart);
    still_shot("storm_spin.png");
}

TEST_F(Pc1SkillsScreenshot, TheCharacterSelectShowsLightningBoltsStrongBolt) {
    eng::Runtime& run = launch_into(kRoomCharSelect, 0);
    // A tap on character 1's button, where it was last drawn.
    const m_char_window* select = nullptr;
    for (int f = 0; f < 200 && select == nullptr; ++f) {
        frames(1);
        select = run.world.first<m_char_window>();
    }
    ASSERT_NE(select, nullptr);
    frames(2);
    const ZuiWidget* button = zui_get(select->button_select[1]);
    ASSERT_NE(button, nullptr);
    run.input.touch_down(0, button->__dx, button->__dy);
    frames(1);
    run.input.touch_up(0);
    sys_entity* showcase = nullptr;
    bool strong = false;
    for (int f = 0; f < 600 && !strong; ++f) {
        frames(1);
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
    frames(1);
    still_shot("char_select_lightning_bolt.png");
}

}  // namespace
}  // namespace vm
