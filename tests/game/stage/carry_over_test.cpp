#include "game/stage/carry_over.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/actors/buff.h"
#include "game/actors/equipment_layer.h"
#include "game/actors/pet.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/stage/spawn_point.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/stage_ui/stage_interface.h"
#include "game/text/languages.h"
#include "tests/game/stage/wave_fixture.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

using eng::Real;
using stage_test::WaveRoom;

constexpr std::size_t kHp = 1, kSp = 3, kFury = 5;

class CarryOver : public WaveRoom {
  protected:
    // The first map of a run with the player spawned; the carry-over's
    // restore has not run yet.
    void start_run() {
        enter_level({R"({"type": "player_create_obj", "x": 300, "y": 300})"});
        run().frame();
        ASSERT_NE(player(), nullptr);
        ASSERT_NE(carry(), nullptr);
        ASSERT_EQ(carry()->alarm[0], 1);
    }
    sys_entity* player() { return run().world.get<sys_entity>(g2().player_id); }
    sys_pc_info_obj* carry() { return run().world.first<sys_pc_info_obj>(); }

    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        if (const auto* panel = run().world.first<sys_hud_game_msg>()) {
            if (!panel->hud_string.empty()) texts.push_back(panel->hud_string);
            for (const HudMessage& m : panel->a) texts.push_back(m.text);
        }
        return texts;
    }
};

// The capture copies HP, SP, fury, the cooldowns, the whole buff table but
// super armour and fever, and the skill page; the restore puts them all back
// on the player, lights a light bringer's weapon and stills the gauges.
TEST_F(CarryOver, CaptureAndRestoreCarryEachFieldButSuperArmourAndFever) {
    start_run();
    run().frame();
    sys_entity& p = *player();
    sys_pc_info_obj& c = *carry();
    p.e_status_1[kHp] = 123;
    p.e_status_1[kSp] = 45;
    p.e_status_1[kFury] = 7;
    p.e_skill_time = {10, -1, 20, -1, -1, 30};
    p.pc_skill_switch = 1;
    p.e_buff[kBuffBurn] = {200, 5, 3, -1, -1};
    p.e_buff[kBuffSuperArmor] = {50, -1, 1, -1, -1};
    p.e_buff[kBuffFever] = {100, -1, -1, -1, -1};
    p.e_buff[kBuffLightBringer] = {3, -1, 2, 40, -1};
    c.event_user(1);
    EXPECT_EQ(c.e_status_1[kHp], 123);
    EXPECT_EQ(c.e_status_1[kSp], 45);
    EXPECT_EQ(c.e_status_1[kFury], 7);
    EXPECT_EQ(c.e_skill_time, p.e_skill_time);
    EXPECT_EQ(c.pc_skill_switch, 1);
    BuffTable want = p.e_buff;
    want[kBuffSuperArmor].fill(-1);
    want[kBuffFever].fill(-1);
    EXPECT_EQ(c.e_buff, want);

    p.e_status_1[kHp] = 1;
    p.e_status_1[kSp] = 1;
    p.e_status_1[kFury] = 0;
    p.e_skill_time.fill(-1);
    p.pc_skill_switch = 0;
    p.e_buff = buffs_off();
    p.e_status_item[0][12] = p.e_status_item[0][14] = 0;
    c.event_user(0);
    EXPECT_EQ(p.e_status_1[kHp], 123);
    EXPECT_EQ(p.e_status_1[kSp], 45);
    EXPECT_EQ(p.e_status_1[kFury], 7);
    EXPECT_EQ(p.e_skill_time, c.e_skill_time);
    EXPECT_EQ(p.pc_skill_switch, 1);
    EXPECT_EQ(p.e_buff, want);
    EXPECT_EQ(p.e_status_item[0][12], 2);
    EXPECT_EQ(p.e_status_item[0][14], 40);
    for (const eng::InstId layer : p.e_layer_id) {
        const auto* l = run().world.get<layer_parent_obj>(layer);
        if (l != nullptr) {
            EXPECT_EQ(l->is_lightbring, 1);
        }
    }
    const auto& hud = *run().world.get<sys_interface>(g2().sys_interface_id);
    EXPECT_EQ(hud.hp_p, hud.hp);
    EXPECT_EQ(hud.sp_p, hud.sp);

    // A capture without a player keeps what it had; a restore does nothing.
    g2().player_id = eng::kNoone;
    c.event_user(1);
    c.event_user(0);
    EXPECT_EQ(c.e_status_1[kHp], 123);
}

// The bought boosts apply at the first restore, each with its message, and
// their bits are cleared; a later restore shows nothing, and the experience
// boost adds its half at every restore.
TEST_F(CarryOver, BoostsApplyOnceWithTheirMessagesAndTheExperienceHalfAtEveryRestore) {
    g2().buff_status = 2 | 4 | 8 | 16;
    start_run();
    const Real experience = player()->e_status_item[0][21];
    run().frame();
    sys_entity& p = *player();
    const sys_pc_info_obj& c = *carry();
    EXPECT_EQ(g2().buff_status, 0);
    EXPECT_GT(p.e_buff[kBuffAttackUp][0], 999990);
    EXPECT_EQ(p.e_buff[kBuffAttackUp][1], 5);
    EXPECT_GT(p.e_buff[kBuffDefenceUp][0], 999990);
    EXPECT_EQ(c.call_item, 1);
    EXPECT_EQ(c.exp_buff, 1);
    EXPECT_DOUBLE_EQ(p.e_status_item[0][21], experience + 0.5);
    const __localize& t = loc();
    const std::vector<std::string> want = {
        t.LANG_ITEM_DEC[5] + " " + t.LANG_BUFF + "(" + t.LANG_UNLIMIT + ")",
        t.LANG_ITEM_DEC[6] + " " + t.LANG_BUFF + "(" + t.LANG_UNLIMIT + ")",
        t.LANG_ITEM_DEC[8] + "(" + t.LANG_UNLIMIT + ")",
        t.LANG_ITEM_DEC[7] + " " + t.LANG_BUFF + "(" + t.LANG_UNLIMIT + ")",
    };
    EXPECT_EQ(messages(), want);

    carry()->event_user(0);
    EXPECT_EQ(messages().size(), 4u);
    EXPECT_DOUBLE_EQ(p.e_status_item[0][21], experience + 1) << "this actor's table, twice";
}

// Leaving the stage ends the run: the boost bits and both once-per-run flags
// are cleared.
TEST_F(CarryOver, LeavingForTheLobbyClearsTheBoostBitsAndTheRunsFlags) {
    start_run();
    g2().buff_status = 30;
    g2().bounty_is_spawn = 1;
    g2().ally_is_spawn = 1;
    enter(kRoomLobby);
    EXPECT_EQ(carry(), nullptr);
    EXPECT_EQ(g2().buff_status, 0);
    EXPECT_EQ(g2().bounty_is_spawn, 0);
    EXPECT_EQ(g2().ally_is_spawn, 0);
}

// Made outside any stage (as the stat window makes it), it holds the current
// character's tables and full HP and SP, and wears no weapon layers.
TEST_F(CarryOver, TheSetUpNeedsNoStage) {
    const int layers = run().world.count(eng::type_of<layer_parent_obj>());
    const auto* c = run().world.create<sys_pc_info_obj>(0, 0);
    EXPECT_GT(c->e_status_1[0], 0);
    EXPECT_EQ(c->e_status_1[kHp], c->e_status_1[0]);
    EXPECT_EQ(c->e_status_1[kSp], c->e_status_1[2]);
    EXPECT_EQ(c->e_buff, buffs_off());
    EXPECT_EQ(c->e_skill_time, (std::array<Real, 6>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(c->call_item_char, -1);
    EXPECT_EQ(run().world.count(eng::type_of<layer_parent_obj>()), layers);
}

// Act 1 stage 1 from map 0 to map 2 with an equipped pet: each map starts
// with the HP, the burn and the cooldown the last one ended with, and
// without the fever that was still running, and the pet follows on each.
TEST(CarryOverScenario, ActOneStageOneCarriesHpBurnAndCooldownButNotFeverAcrossItsMaps) {
    test::GameRun game;
    eng::Runtime& run = game.boot_to(kRoomLobby, 0);
    ASSERT_EQ(x_inventory_add_ext(30002, "1:0|2:0", 1, 0), 1);
    database().equip_index[2] = database().invencount - 1;
    const int map0 = story_map_room(1, 1, 0);

    const auto enter_map = [&](int room) -> sys_entity* {
        for (int n = 0; n < 600; ++n) {
            game.frames(1);
            const auto* c = run.world.first<sys_pc_info_obj>();
            if (run.rooms.current() == room && c != nullptr && c->alarm[0] == -1 &&
                run.world.exists(g2().player_id))
                break;
        }
        EXPECT_EQ(run.rooms.current(), room);
        auto* p = run.world.get<sys_entity>(g2().player_id);
        if (p == nullptr) return nullptr;
        // The monsters stand still, so that only the test changes the player.
        run.world.for_each<sys_entity>([](sys_entity& m) {
            if (m.t_id != 1) return;
            m.e_ai[0][0] = -1;
            m.e_ai_skill_count = 0;
        });
        return p;
    };

    ASSERT_TRUE(run.rooms.goto_room(map0));
    sys_entity* p = enter_map(map0);
    ASSERT_NE(p, nullptr);
    for (int map = 1; map <= 2; ++map) {
        SCOPED_TRACE(map);
        ASSERT_EQ(run.world.count(eng::type_of<sys_pet>()), 1);
        EXPECT_EQ(run.world.first<sys_pet>()->creater_id, p->id());
        const Real hp = std::floor(p->e_status_1[0] * 0.4);
        p->e_status_1[kHp] = hp;
        p->e_buff[kBuffBurn] = {900, 5, 1, -1, -1};
        p->e_skill_time[1] = 500;
        p->e_status_1[kFury] = p->e_status_1[4];
        re_entity_buff(p->id(), kBuffFever, 1, 600, -1, -1, -1, -1);
        game.frames(1);
        ASSERT_GT(p->e_buff[kBuffFever][0], 0);

        re_room_change(map0 + map, 1);
        p = enter_map(map0 + map);
        ASSERT_NE(p, nullptr);
        // What map's end left, and a tick or two of the new map since.
        const sys_pc_info_obj& c = *run.world.first<sys_pc_info_obj>();
        EXPECT_LE(c.e_status_1[kHp], hp);
        EXPECT_GT(c.e_status_1[kHp], hp - 40);
        EXPECT_LE(p->e_status_1[kHp], c.e_status_1[kHp]);
        EXPECT_GT(p->e_status_1[kHp], c.e_status_1[kHp] - 20);
        EXPECT_GT(c.e_buff[kBuffBurn][0], 800);
        EXPECT_LE(p->e_buff[kBuffBurn][0], c.e_buff[kBuffBurn][0]);
        EXPECT_GT(p->e_buff[kBuffBurn][0], c.e_buff[kBuffBurn][0] - 5);
        EXPECT_GT(c.e_skill_time[1], 400);
        EXPECT_LE(p->e_skill_time[1], c.e_skill_time[1]);
        EXPECT_GT(p->e_skill_time[1], c.e_skill_time[1] - 5);
        EXPECT_EQ(p->e_buff[kBuffFever][0], -1);
        EXPECT_EQ(p->e_buff[kBuffSuperArmor][0], -1);
        EXPECT_EQ(p->e_status_1[kFury], 0) << "the fever emptied the gauge";
    }
    ASSERT_EQ(run.world.count(eng::type_of<sys_pet>()), 1);
}

}  // namespace
}  // namespace vm
