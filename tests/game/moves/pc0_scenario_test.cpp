#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

// Timelines of character 0's moves and poses.
constexpr int kTlStep1 = 1, kTlStep2 = 2, kTlAirAttack = 4, kTlRunAttack = 5;
constexpr int kTlRushKick = 18, kTlAdditional = 19, kTlSwordPress = 20, kTlBoulder = 21;
constexpr int kTlAirDash = 22, kTlJumpStart = 24, kTlLanding = 27, kTlSkid = 29;
// Hits by the rock, a box of its own.
constexpr int kRock = -2;

// What one box phase does to the fighter and to its target.
struct Knock {
    eng::Real fighter_stiff, target_stiff;
    eng::Real x, x_air, y, y_air;  // 0: not set
};
// Each move's box phases; the rock's hit-stop on its thrower is the
// projectile's affair, not the move's.
const std::map<int, std::vector<Knock>> kKnocks = {
    {kTlStep1, {{3, 5, 5, 0, 0, 5}}},
    {kTlStep2, {{5, 7, 5, 0, 0, 8}}},
    {kTlAdditional, {{4, 5, 6, 0, 0, 6}}},
    {kTlRushKick, {{6, 8, 10, 0, 0, 5}}},
    {kTlRunAttack, {{8, 8, 8, 0, 2, 5}, {8, 10, 11, 0, 2, 5}, {6, 8, 8, 0, 2, 5}}},
    {kTlAirAttack, {{6, 8, 6, 0, 0, 8}}},
    {kTlSwordPress, {{8, 10, 6, 0, 12, -24}, {3, 5, 8, 0, 2, -24}}},
    {kRock, {{-1, 9, 8, 0, 8, -12}}},
};

struct Hit {
    int source;  // the fighter's timeline, or kRock
    eng::Real fighter_stiff, target_stiff;
    eng::Real sspeed, wspeed, wspeed_before;
    bool airborne;
};

class Pc0Scenario : public MoveRoom {
  protected:
    sys_entity& dummy(eng::Real x) {
        sys_entity& m = actor(1002, x, 1);
        m.e_direction = -1;
        m.e_ai[0][0] = -1;  // no AI: it neither moves nor strikes back
        return m;
    }
    // Frames until `keys` answers false and the fighter stands again; each
    // frame `keys` sets the fighter's keys first. Collects the timelines run
    // and every hit on the dummies, by the box that struck: the fighter's
    // move box or another (the rock's).
    void fight(sys_entity& fighter, const std::vector<sys_entity*>& dummies,
               const std::function<bool(sys_entity&)>& keys, int frames = 400) {
        std::vector<eng::Real> hp;
        for (const sys_entity* d : dummies) hp.push_back(d->e_status_1[1]);
        bool pressing = true;
        for (int n = 0; n < frames; ++n) {
            if (pressing) pressing = keys(fighter);
            std::vector<eng::Real> wspeed;
            for (const sys_entity* d : dummies) wspeed.push_back(d->wspeed);
            std::set<eng::InstId> move_box_hit;
            if (const sys_deter* b = box_of(fighter))
                move_box_hit.insert(b->check_id.begin(), b->check_id.end());
            const int tl = fighter.timeline_index;
            game.frames(1);
            if (tl >= 0 && (moves.empty() || moves.back() != tl)) moves.push_back(tl);
            const sys_deter* box = box_of(fighter);
            for (std::size_t i = 0; i < dummies.size(); ++i) {
                const sys_entity& d = *dummies[i];
                if (d.e_status_1[1] >= hp[i]) continue;
                hp[i] = d.e_status_1[1];
                const bool by_move = box != nullptr && !move_box_hit.contains(d.id()) &&
                                     std::find(box->check_id.begin(), box->check_id.end(),
                                               d.id()) != box->check_id.end();
                hits.push_back({by_move ? tl : kRock, fighter.e_stiff, d.e_stiff, d.sspeed,
                                d.wspeed, wspeed[i], d.is_ground == 0});
            }
            if (!pressing && fighter.e_stand == 0) break;
        }
    }
    // Every hit has the hit-stops and knock-backs of one of its source's box
    // phases, and every source named landed at least one.
    void expect_hits(const std::vector<int>& striking) const {
        std::set<int> struck;
        for (const Hit& h : hits) {
            SCOPED_TRACE(testing::Message() << "hit by " << h.source << ", stops "
                                            << h.fighter_stiff << " / " << h.target_stiff);
            ASSERT_TRUE(kKnocks.contains(h.source));
            const std::vector<Knock>& phases = kKnocks.at(h.source);
            const auto k = std::find_if(phases.begin(), phases.end(), [&](const Knock& p) {
                return (p.fighter_stiff < 0 || p.fighter_stiff == h.fighter_stiff) &&
                       p.target_stiff == h.target_stiff;
            });
            ASSERT_NE(k, phases.end());
            const eng::Real x = h.airborne && k->x_air != 0 ? k->x_air : k->x;
            EXPECT_EQ(std::abs(h.sspeed), x);
            eng::Real y = h.wspeed_before;
            if (k->y != 0) y = -k->y;
            if (h.airborne && k->y_air != 0) y = -k->y_air;
            EXPECT_EQ(h.wspeed, y);
            struck.insert(h.source);
        }
        for (const int s : striking) EXPECT_TRUE(struck.contains(s)) << "no hit by " << s;
    }
    // The timelines in `want` ran in this order, others possibly between.
    void expect_in_order(const std::vector<int>& want) const {
        auto at = moves.begin();
        for (const int tl : want) {
            at = std::find(at, moves.end(), tl);
            ASSERT_NE(at, moves.end()) << "timeline " << tl << " missing or out of order";
        }
    }
    void reset_record() {
        moves.clear();
        hits.clear();
    }

    std::vector<int> moves;
    std::vector<Hit> hits;
};

// Character 0 with all six command skills, in front of dummies that neither
// move, strike back nor die: the ground combo's step 2 leads into Additional
// Attack, a recent direction press into Rush Kick and its window into the
// running attack; a jump, the air attack and Sword Press from its window; a
// second airtime with Earth Boulder and an Air Dash that ends in the skid.
TEST_F(Pc0Scenario, CommandMovesChainOnTheGroundAndInTheAirWithTheirHitStopsAndKnockBacks) {
    sys_entity& e = fighter(300);
    e.e_status_3[4] = e.e_status_3_orig[4] = 1;
    for (const int skill : {2, 3, 4, 5, 6, 7}) learn(e, skill);

    {
        SCOPED_TRACE("the ground chain");
        sys_entity& front = dummy(390);
        sys_entity& back = dummy(230);
        bool tapped = false;
        fight(e, {&front, &back}, [&](sys_entity& a) {
            if (a.timeline_index == kTlRunAttack) return false;
            // A press of right late in Additional Attack: a recent direction
            // for its window.
            if (!tapped && a.timeline_index == kTlAdditional && a.timeline_position.value() >= 3) {
                a.key_input_right_pressed = 1;
                tapped = true;
            }
            a.key_input_attack_pressed = 1;
            return true;
        });
        EXPECT_EQ(moves,
                  (std::vector<int>{kTlStep1, kTlStep2, kTlAdditional, kTlRushKick, kTlRunAttack}));
        expect_hits({kTlStep1, kTlStep2, kTlAdditional, kTlRushKick, kTlRunAttack});
        EXPECT_EQ(e.e_stand, 0);
        for (const sys_entity* d : {&front, &back}) run.world.destroy(d->id());
    }
    reset_record();
    {
        SCOPED_TRACE("a jump, the air attack and Sword Press");
        sys_entity& front = dummy(e.x + 60);
        // Past the dive's reach, in the ground wave's.
        sys_entity& far = dummy(e.x + 235);
        e.key_input_jump_pressed = 1;
        e.key_input_jump = 0;
        fight(e, {&front, &far}, [&](sys_entity& a) {
            if (a.timeline_index == kTlSwordPress) {
                a.key_input_down = 0;
                return false;
            }
            if (a.timeline_index == kTlAirAttack && a.timeline_position.value() >= 4) {
                a.key_input_down = 1;
                a.key_input_attack_pressed = 1;
            } else if (a.e_stand == 3) {
                a.key_input_attack_pressed = 1;
            }
            return true;
        });
        expect_in_order({kTlJumpStart, kTlAirAttack, kTlSwordPress});
        expect_hits({kTlAirAttack, kTlSwordPress});
        EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [](const Hit& h) {
            return h.source == kTlSwordPress && h.target_stiff == 5;
        })) << "the ground wave struck the far dummy";
        EXPECT_EQ(e.e_stand, 0);
        for (const sys_entity* d : {&front, &far}) run.world.destroy(d->id());
    }
    reset_record();
    {
        SCOPED_TRACE("Earth Boulder and an Air Dash to the skid");
        sys_entity& front = dummy(e.x + 70);
        e.key_input_jump_pressed = 1;
        e.key_input_jump = 1;
        int taps = 0;
        fight(e, {&front}, [&](sys_entity& a) {
            if (a.timeline_index == kTlAirDash) return false;
            if (a.e_stand == 3 && a.e_skill_limit == 0) {
                a.key_input_down = 1;
                a.key_input_jump_pressed = 1;
            } else if (a.e_stand == 3 && a.e_skill_limit == 1 && taps < 2) {
                a.key_input_down = 0;
                a.key_input_right_pressed = 1;
                ++taps;
            }
            return true;
        });
        expect_in_order({kTlJumpStart, kTlBoulder, kTlLanding, kTlAirDash, kTlSkid});
        expect_hits({kRock});
        EXPECT_EQ(e.e_stand, 0);
    }
}

}  // namespace
}  // namespace vm
