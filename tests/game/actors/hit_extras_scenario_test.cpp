#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/buff.h"
#include "game/actors/strikes/strike_marker.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

std::string road_script(const char* name) {
    std::ifstream in(std::filesystem::path(VESMIRE_SOURCE_DIR) / "tests/game/road" / name);
    EXPECT_TRUE(in) << name;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Character 0 enters act 1's first map wielding a sword whose options burn
// every enemy it hits (status on hit, fire) and call the Lightning down
// whenever it may (epic on attack), both rolled up to a chance of 1, and
// fights as the road's
// script fights there: its hits set monsters burning, and the strike markers
// they bring call down columns that strike monsters in the player's name.
TEST(HitExtrasScenario, AFireAndLightningSwordBurnsAndStrikesTheMonstersOfActOne) {
    test::GameRunOptions o;
    o.launch = eng::Launch{story_map_room(1, 1, 0), 0};
    test::GameRun game(o);
    game.start();
    x_inventory_add(10001, "1:0|2:0|3:100|30:585|22:585", 10);
    database().equip_index[0] = database().invencount - 1;
    game.feed(road_script("map0_fight.input"));

    eng::Runtime& run = game.run();
    for (int n = 0; n < 600 && g2().player_id == eng::kNoone; ++n) game.frames(1);
    const auto* player = run.world.get<sys_entity>(g2().player_id);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->e_id, 0);
    EXPECT_DOUBLE_EQ(player->e_status_item[0][23], 1) << "fire on hit";
    EXPECT_DOUBLE_EQ(player->e_status_item[0][35], 1) << "Lightning on attack";

    int burning = 0;
    int markers = 0;
    int strikes = 0;
    bool cooling = false;
    for (int n = 0; n < 1500 && (burning == 0 || strikes == 0); ++n) {
        game.frames(1);
        ASSERT_EQ(run.rooms.current(), story_map_room(1, 1, 0));
        run.world.for_each<sys_entity>([&](const sys_entity& m) {
            if (m.t_id == 1 && m.e_buff[kBuffBurn][0] > 0) ++burning;
        });
        run.world.for_each<eff_magic_atk_circle_obj>([&](const eff_magic_atk_circle_obj& c) {
            EXPECT_EQ(c.creater_id, player->id());
            ++markers;
        });
        run.world.for_each<sys_deter>([&](const sys_deter& b) {
            if (b.d_type_sound == 107 && b.d_type_element == 3 && b.target_count > 0) {
                EXPECT_EQ(b.d_id_creater, player->id());
                ++strikes;
            }
        });
        cooling = cooling || player->e_buff[kBuffProcCooldown][0] > 0;
    }
    EXPECT_GT(burning, 0) << "no monster was set burning";
    EXPECT_GT(markers, 0) << "no strike marker was placed";
    EXPECT_GT(strikes, 0) << "no lightning column struck";
    EXPECT_TRUE(cooling) << "the Lightning starts its cooldown";
}

}  // namespace
}  // namespace vm
