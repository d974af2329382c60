#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/actors/projectiles/wisp_ball.h"
#include "game/core/rooms.h"
#include "game/stage/wave_gate.h"
#include "game/stage_ui/stage_interface.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

// Timelines of character 2's combo and the shared skid.
constexpr int kTlStep1 = 63, kTlStep2 = 64, kTlStep3 = 65, kTlSkid = 29;
constexpr int kTlMultiShot = 59, kTlAirAttack = 67;
constexpr int kSkillMultiShot = 62;

class Pc2Scenario : public MoveRoom {};

// A press every frame until step 3 runs the whole combo into the skid. With the wisp up
// each step fires one wisp shot; the dummy in front takes the six blade
// hits of the steps, the finisher's with its heavy hit-stop.
TEST_F(Pc2Scenario, TheComboWithTheWispUpFiresOneShotPerStep) {
    sys_entity& e = actor(2, 400, 0, 1);
    e.e_status_3[4] = 1;
    sys_entity& d = actor(1002, 470, 1);
    d.e_direction = -1;
    d.e_ai[0][0] = -1;
    re_entity_buff(e.id(), kBuffWisp, 1, 6000, 3, -1, -1, -1);

    std::vector<int> moves;
    std::set<eng::InstId> shots;
    int blade_hits = 0;
    eng::Real hp = d.e_status_1[1];
    std::set<eng::Real> finisher_stops;
    bool pressing = true;
    for (int n = 0; n < 400; ++n) {
        if (e.timeline_index == kTlStep3) pressing = false;
        if (pressing) e.key_input_attack_pressed = 1;
        game.frames(1);
        const int tl = e.timeline_index;
        if (tl >= 0 && (moves.empty() || moves.back() != tl)) moves.push_back(tl);
        run.world.for_each<pro_wisp_ball>([&](const pro_wisp_ball& b) { shots.insert(b.id()); });
        if (d.e_status_1[1] < hp) {
            hp = d.e_status_1[1];
            if (tl == kTlStep1 || tl == kTlStep2 || tl == kTlStep3) ++blade_hits;
            if (tl == kTlStep3) finisher_stops.insert(e.e_stiff);
        }
        if (!moves.empty() && moves.back() == kTlSkid && e.e_stand == 0) break;
    }
    EXPECT_EQ(moves, (std::vector<int>{kTlStep1, kTlStep2, kTlStep3, kTlSkid}));
    EXPECT_EQ(shots.size(), 3u);
    EXPECT_GE(blade_hits, 5) << "hits as the wisp balls also strike";
    EXPECT_TRUE(finisher_stops.contains(12));
}

// Multi Shot comes once per airtime: cast with down and attack, it fires
// and settles in the air; a second try in the same airtime is the air
// attack, whose window no longer casts it; after the landing it comes again.
TEST_F(Pc2Scenario, MultiShotComesOncePerAirtime) {
    sys_entity& e = actor(2, 400, 0, 1);
    e.e_status_3[4] = 1;
    learn(e, kSkillMultiShot);
    std::vector<int> moves;
    const auto airtime = [&](eng::Real height, int tries) {
        e.y = kFloorY - height;
        game.frames(1);
        ASSERT_EQ(e.e_stand, 3);
        e.key_input_down = 1;
        for (int n = 0; n < 300 && e.is_ground == 0; ++n) {
            if (tries > 0 && e.e_stand == 3) {
                e.key_input_attack_pressed = 1;
                --tries;
            }
            game.frames(1);
            const int tl = e.timeline_index;
            if (tl >= 0 && (moves.empty() || moves.back() != tl)) moves.push_back(tl);
        }
        e.key_input_down = 0;
        for (int n = 0; n < 60 && e.e_stand != 0; ++n) game.frames(1);
    };
    airtime(300, 2);
    EXPECT_EQ(e.e_skill_limit, 0) << "the landing clears it";
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves[0], kTlMultiShot);
    std::vector<int> attacks;
    for (const int tl : moves)
        if (tl == kTlMultiShot || tl == kTlAirAttack) attacks.push_back(tl);
    EXPECT_EQ(attacks, (std::vector<int>{kTlMultiShot, kTlAirAttack}));
    moves.clear();
    airtime(200, 1);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves[0], kTlMultiShot);
}

// Character 2 in act 1 stage 1 map 0, played by touch and keys as a player
// would: the pad held toward the nearest monster, the attack key tapped once
// it is near. Its combo clears the first wave.
TEST(Pc2Road, CharacterTwoClearsTheFirstWaveOfActOneWithItsCombo) {
    test::GameRunOptions o;
    const int map0 = story_map_room(1, 1, 0);
    o.launch = eng::Launch{map0, 2};
    test::GameRun game(o);
    eng::Runtime& run = game.start();
    for (int n = 0; n < 600 && g2().player_id == eng::kNoone; ++n) game.frames(1);
    ASSERT_EQ(run.rooms.current(), map0);
    const auto* player = run.world.get<sys_entity>(g2().player_id);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->e_id, 2);
    const auto* hud = run.world.first<sys_interface>();
    ASSERT_NE(hud, nullptr);

    const auto pad_x = [&](int dir) { return (hud->stick_offset_x + 40 * dir) / hud->pad_ratio_x; };
    const eng::Real pad_y = hud->stick_offset_y / hud->pad_ratio_y;
    int first_wave = -1;
    const auto cleared = [&] {
        bool gate_open = false;
        run.world.for_each<parent_wave_gate>(
            [&](const parent_wave_gate& g) { gate_open = gate_open || g.gate_state == 1; });
        return first_wave >= 0 && (g2().stage_wave > first_wave || gate_open);
    };
    int held = 0;
    int frame = 0;
    std::set<int> moves;
    for (; frame < 6000 && !cleared() && player->e_status_1[1] > 0; ++frame) {
        const sys_entity* near = nullptr;
        run.world.for_each<sys_entity>([&](const sys_entity& m) {
            if (m.t_id != 1 || m.e_status_1[1] <= 0) return;
            if (near == nullptr || std::abs(m.x - player->x) < std::abs(near->x - player->x))
                near = &m;
        });
        if (near != nullptr && first_wave < 0) first_wave = g2().stage_wave;
        const int dir = near == nullptr ? 0 : (near->x < player->x ? -1 : 1);
        if (dir != held) {
            if (dir == 0)
                game.feed("0 touch up 0\n");
            else
                game.feed("0 touch down 0 " + std::to_string(pad_x(dir)) + " " +
                          std::to_string(pad_y) + "\n");
            held = dir;
        }
        if (near != nullptr && std::abs(near->x - player->x) < 140 && frame % 4 == 0)
            game.feed("0 key down 88\n1 key up 88\n");
        game.frames(1);
        moves.insert(player->timeline_index);
    }
    EXPECT_TRUE(cleared()) << "after " << frame << " frames, wave " << g2().stage_wave;
    EXPECT_GT(player->e_status_1[1], 0);
    EXPECT_GT(g2().stage_score[3][0], 0) << "kills";
    for (const int tl : {kTlStep1, kTlStep2, kTlStep3}) EXPECT_TRUE(moves.contains(tl)) << tl;
}

}  // namespace
}  // namespace vm
