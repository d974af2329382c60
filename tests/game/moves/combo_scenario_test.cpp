#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

class ComboScenario : public MoveRoom {};

struct Hit {
    int frame;
    int step;  // the motion the fighter was in
    eng::Real fighter_stiff, monster_stiff;
};

// Character 0 on the floor in front of a monster that does nothing: three
// presses of the attack, each after the strike before it, run the three
// steps of the ground combo; each step lands one hit, which stops both for
// the box's hit-stops while the fighter's move stands still.
TEST_F(ComboScenario, ThreePressesRunTheComboAndLandThreeHitsWithTheirHitStops) {
    sys_entity& fighter_ = fighter(400);
    sys_entity& dummy = actor(1002, 500, 1);
    dummy.e_direction = -1;
    dummy.e_ai[0][0] = -1;  // no AI: it neither moves nor strikes back

    // The frames of the presses, latched on the fighter's controller as the
    // stage interface latches a press of the attack button.
    const std::set<int> presses = {0, 12, 33};
    std::vector<Hit> hits;
    std::vector<int> steps;
    eng::Real hp = dummy.e_status_1[1];
    int still_frames = 0;
    int last_step = -1;
    eng::Real last_position = -1;
    for (int f = 0; f < 120; ++f) {
        if (presses.contains(f)) fighter_.key_input_attack_pressed = 1;
        game.frames(1);
        const int step = fighter_.timeline_index;
        const eng::Real position = fighter_.timeline_position.value();
        if (step >= 0 && (steps.empty() || steps.back() != step)) steps.push_back(step);
        if (dummy.e_status_1[1] < hp) {
            hp = dummy.e_status_1[1];
            hits.push_back({f, step, fighter_.e_stiff, dummy.e_stiff});
        }
        if (step >= 0 && step == last_step && position == last_position) ++still_frames;
        last_step = step;
        last_position = position;
    }

    // Timelines 1, 2 and 3: steps 1, 2 and 3, each once.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(hits.size(), 3u);
    // Step 1's wide cut (3 and 5 ticks), step 2's cut (5 and 7), step 3's
    // slam (12 and 14).
    const eng::Real want[3][2] = {{3, 5}, {5, 7}, {12, 14}};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hits[i].step, static_cast<int>(i) + 1);
        EXPECT_EQ(hits[i].fighter_stiff, want[i][0]);
        EXPECT_EQ(hits[i].monster_stiff, want[i][1]);
    }
    // The fighter's move stood still for each hit-stop and at no other time.
    EXPECT_EQ(still_frames, 3 + 5 + 12);
    // The combo ended in standing, its last box gone with the move.
    EXPECT_EQ(fighter_.e_stand, 0);
    EXPECT_EQ(count<sys_deter>(), 0);
}

}  // namespace
}  // namespace vm
