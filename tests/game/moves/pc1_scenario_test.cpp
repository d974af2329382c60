#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/rooms.h"
#include "game/stage/wave_gate.h"
#include "game/stage/wave_manager.h"
#include "game/stage_ui/stage_interface.h"
#include "tests/game/moves/move_room.h"
#include "tests/support/quick_play.h"

namespace vm {
namespace {

using test::MoveRoom;

constexpr int kSkillUpper = 30, kSkillSting = 31, kSkillAxe = 32, kSkillAdditional = 33;

// Timelines of character 1's moves.
constexpr int kTlStep1 = 30, kTlStep2 = 31, kTlStep3 = 32, kTlRunAttack = 33, kTlAirAttack = 34;
constexpr int kTlUpper = 45, kTlStingKick = 46, kTlSecondAir = 47, kTlExtra = 48;
constexpr int kTlAxeHeel = 50;

// The hit-stops each move's boxes give, owner's and target's, phase by phase.
using Stops = std::set<std::pair<eng::Real, eng::Real>>;
const std::map<int, Stops> kHitStops = {
    {kTlStep1, {{4, 6}}},         {kTlStep2, {{4, 5}}},         {kTlStep3, {{12, 14}, {8, 10}}},
    {kTlExtra, {{7, 8}, {7, 9}}}, {kTlUpper, {{8, 8}, {6, 6}}}, {kTlRunAttack, {{7, 8}, {8, 10}}},
    {kTlStingKick, {{8, 10}}},    {kTlAirAttack, {{6, 8}}},     {kTlSecondAir, {{6, 8}}},
    {kTlAxeHeel, {{8, 10}}},
};

struct Hit {
    int timeline;
    eng::Real fighter_stiff, target_stiff;
};

struct Fight {
    std::vector<int> moves;  // the timelines run, in order
    std::vector<Hit> hits;
};

// Character 1 in front of dummies that neither move nor strike back nor
// die; each frame `keys` sets the fighter's keys before the frame runs,
// until it answers false.
class Pc1Scenario : public MoveRoom {
  protected:
    Fight fight(sys_entity& fighter, const std::vector<sys_entity*>& dummies,
                const std::function<bool(sys_entity&)>& keys, int frames = 400) {
        Fight f;
        std::vector<eng::Real> hp;
        for (const sys_entity* d : dummies) hp.push_back(d->e_status_1[1]);
        bool pressing = true;
        for (int n = 0; n < frames; ++n) {
            if (pressing) pressing = keys(fighter);
            game.frames(1);
            const int tl = fighter.timeline_index;
            if (tl >= 0 && (f.moves.empty() || f.moves.back() != tl)) f.moves.push_back(tl);
            for (std::size_t i = 0; i < dummies.size(); ++i) {
                if (dummies[i]->e_status_1[1] >= hp[i]) continue;
                hp[i] = dummies[i]->e_status_1[1];
                f.hits.push_back({tl, fighter.e_stiff, dummies[i]->e_stiff});
            }
            if (!pressing && fighter.e_stand == 0) break;
        }
        return f;
    }
    sys_entity& pc1(eng::Real x) {
        sys_entity& e = actor(1, x, 0, 1);
        e.e_status_3[4] = 1;
        return e;
    }
    sys_entity& dummy(eng::Real x) {
        sys_entity& m = actor(1002, x, 1);
        m.e_direction = -1;
        m.e_ai[0][0] = -1;
        return m;
    }
    // Every hit has the hit-stops of its move's boxes, and every move named
    // landed at least one.
    static void expect_hits(const Fight& f, const std::vector<int>& striking) {
        std::set<int> struck;
        for (const Hit& h : f.hits) {
            SCOPED_TRACE(testing::Message() << "hit in timeline " << h.timeline);
            ASSERT_TRUE(kHitStops.contains(h.timeline));
            EXPECT_TRUE(kHitStops.at(h.timeline).contains({h.fighter_stiff, h.target_stiff}))
                << h.fighter_stiff << " / " << h.target_stiff;
            struck.insert(h.timeline);
        }
        for (const int tl : striking) EXPECT_TRUE(struck.contains(tl)) << "no hit in " << tl;
    }
};

// The ground combo down both command branches: the extra ground step
// without up, on to step 3 or, with up, to the Upper Attack; and up held
// from step 2 to the Upper Attack.
TEST_F(Pc1Scenario, TheGroundComboRunsDownBothCommandBranches) {
    constexpr int kNever = -100;
    struct Case {
        const char* name;
        std::vector<int> skills;
        // Up held from this timeline on (kNever: never).
        int up_from;
        std::vector<int> moves;
    };
    const Case cases[] = {
        {"extra step to step 3",
         {kSkillAdditional},
         kNever,
         {kTlStep1, kTlStep2, kTlExtra, kTlStep3}},
        {"extra step to the Upper Attack",
         {kSkillUpper, kSkillAdditional},
         kTlExtra,
         {kTlStep1, kTlStep2, kTlExtra, kTlUpper}},
        {"step 2 to the Upper Attack", {kSkillUpper}, kTlStep1, {kTlStep1, kTlStep2, kTlUpper}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc1(400);
        for (const int s : c.skills) learn(e, s);
        sys_entity& front = dummy(490);
        sys_entity& back = dummy(330);
        bool up = false;
        const Fight f = fight(e, {&front, &back}, [&](sys_entity& a) {
            if (a.timeline_index == c.up_from) up = true;
            a.key_input_up = up ? 1 : 0;
            if (a.timeline_index == c.moves.back()) {
                a.key_input_up = 0;
                return false;
            }
            a.key_input_attack_pressed = 1;
            return true;
        });
        EXPECT_EQ(f.moves, c.moves);
        expect_hits(f, c.moves);
        EXPECT_EQ(e.e_stand, 0);
        for (const sys_entity* x : {&e, &front, &back}) run.world.destroy(x->id());
    }
}

// A run, the running attack on a press and Sting Kick from its window, which
// ends in the skid.
TEST_F(Pc1Scenario, TheRunningAttackLeadsIntoStingKick) {
    sys_entity& e = pc1(300);
    learn(e, kSkillSting);
    sys_entity& d1 = dummy(420);
    sys_entity& d2 = dummy(470);
    e.key_input_right = 1;
    e.ratio_sspeed = 2;
    e.e_stand = 2;
    re_e_motion(e, motion::kRun, e.e_status_3[5], 0, 1);
    const Fight f = fight(e, {&d1, &d2}, [&](sys_entity& a) {
        if (a.timeline_index == kTlRunAttack) a.key_input_right = 0;
        if (a.timeline_index == kTlStingKick) return false;
        a.key_input_attack_pressed = 1;
        return true;
    });
    // The press is taken in the run's first tick.
    EXPECT_EQ(f.moves, (std::vector<int>{kTlRunAttack, kTlStingKick, 54}));
    expect_hits(f, {kTlRunAttack, kTlStingKick});
}

// A short hop, the air attack, the second air attack from its window and
// Axe Heel from the second's window with down held: it bounces off the dummy
// and the air poses take the actor down.
TEST_F(Pc1Scenario, AnAirAttackLeadsIntoTheSecondAndThenAxeHeel) {
    sys_entity& e = pc1(400);
    learn(e, kSkillAdditional);
    learn(e, kSkillAxe);
    sys_entity& d = dummy(450);
    e.key_input_jump_pressed = 1;
    e.key_input_jump = 0;
    const Fight f = fight(e, {&d}, [&](sys_entity& a) {
        if (a.timeline_index == kTlAxeHeel) {
            a.key_input_down = 0;
            return false;
        }
        a.key_input_down = a.timeline_index == kTlSecondAir ? 1 : 0;
        if (a.e_stand == 3 || a.e_stand == 5) a.key_input_attack_pressed = 1;
        return true;
    });
    ASSERT_GE(f.moves.size(), 4u);
    EXPECT_EQ(std::vector<int>(f.moves.begin(), f.moves.begin() + 4),
              (std::vector<int>{53, kTlAirAttack, kTlSecondAir, kTlAxeHeel}));
    expect_hits(f, {kTlAirAttack, kTlSecondAir, kTlAxeHeel});
    EXPECT_EQ(f.moves.back(), 27) << "it lands at the end";
}

// Character 1 in act 1 stage 1 map 0, played by touch and keys as a player
// would: the pad held toward the nearest monster, the attack key tapped once
// it is near. Its moves clear the first wave; the road's quick play then runs
// the rest of the map to the portal.
TEST(Pc1Road, CharacterOneClearsTheFirstWaveOfActOneByItsMovesAndReachesThePortal) {
    test::GameRunOptions o;
    const int map0 = story_map_room(1, 1, 0);
    o.launch = eng::Launch{map0, 1};
    test::GameRun game(o);
    eng::Runtime& run = game.start();
    for (int n = 0; n < 600 && g2().player_id == eng::kNoone; ++n) game.frames(1);
    ASSERT_EQ(run.rooms.current(), map0);
    const auto* player = run.world.get<sys_entity>(g2().player_id);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->e_id, 1);
    const auto* hud = run.world.first<sys_interface>();
    ASSERT_NE(hud, nullptr);

    // Touch points in display pixels: the pad's centre pushed to one side.
    const auto pad_x = [&](int dir) { return (hud->stick_offset_x + 40 * dir) / hud->pad_ratio_x; };
    const eng::Real pad_y = hud->stick_offset_y / hud->pad_ratio_y;
    // The first wave is the one the first monster comes in; it is cleared
    // when the waves move on or a gate opens for the next.
    int first_wave = -1;
    const auto cleared = [&] {
        bool gate_open = false;
        run.world.for_each<parent_wave_gate>(
            [&](const parent_wave_gate& g) { gate_open = gate_open || g.gate_state == 1; });
        return first_wave >= 0 && (g2().stage_wave > first_wave || gate_open);
    };
    int held = 0;
    int hits = 0;
    int frame = 0;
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
        const eng::Real score = g2().stage_score[2][0];
        game.frames(1);
        if (g2().stage_score[2][0] > score) ++hits;
    }
    EXPECT_TRUE(cleared()) << "after " << frame << " frames, wave " << g2().stage_wave;
    EXPECT_GT(player->e_status_1[1], 0);
    EXPECT_GT(hits, 0);
    const int kills = g2().stage_score[3][0];
    EXPECT_GT(kills, 0);
    game.feed("0 touch up 0\n");

    for (int n = 0; n < 8000 && run.rooms.current() == map0; ++n) {
        run.frame();
        test::quick_play_step(run);
    }
    EXPECT_NE(run.rooms.current(), map0) << "the portal of map 0 was not reached";
}

}  // namespace
}  // namespace vm
