/*
 * Follows eff_lvup, a particle burst, from its creation to its end in a bare stage room. burst()
 * makes one at the actor and ties it to the actor by target_id. Creation already fills two
 * particle systems, Sname in front and Sname2 behind, and the tests look at their counts, depths
 * and drawn positions. Each burst owns its two systems, which must go when its 120 ticks run out,
 * when it is destroyed and when the room ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/sound.h"
#include "game/stage_ui/level_up_burst.h"
#include "tests/game/stage_ui/hud_feedback.h"

namespace vm {
namespace {

// The player's actor standing in the bare stage room (the game clock runs,
// the actor does not fall: its logic is what the test leaves it).
class LevelUpBurst : public test::HudFeedback {
  protected:
    void SetUp() override {
        test::HudFeedback::SetUp();
        actor = &controlled();
        re_set_game_speed(60);
    }

    eff_lvup* burst() {
        auto* b = run().world.create<eff_lvup>(actor->x, actor->y);
        // The tie is made after creation, so nothing that creation does can depend on the actor.
        b->target_id = actor->id();
        return b;
    }
    bool exists(int system) { return run().particles.system_exists(system); }
    int live(int system) { return run().particles.particle_count(system); }
    // Where the back system's shadows, which do not move, were drawn.
    std::vector<eng::Real> shadow_xs(const eff_lvup& b) {
        std::vector<eng::Real> xs;
        // The back system also holds streaks; the shadows are told apart by not being drawn
        // additively.
        for (const eng::DrawCmd& d : draws(eng::DrawOp::particles))
            if (d.index == b.Sname2)
                for (const eng::ParticleQuad& q : d.particles)
                    if (!q.additive) xs.push_back(q.x);
        return xs;
    }

    sys_entity* actor = nullptr;
};

TEST_F(LevelUpBurst, ABurstShakesTheScreenPlaysItsSoundAndFillsItsTwoSystems) {
    g2().shakescreen_y = 0;
    run().audio.clear_calls();
    eff_lvup* b = burst();
    EXPECT_EQ(g2().shakescreen_y, 20);
    std::vector<std::string> plays;
    for (const std::string& c : run().audio.calls())
        if (c.rfind("play ", 0) == 0) plays.push_back(c);
    ASSERT_EQ(plays.size(), 1u);
    // The space after the number keeps sound 1 from matching a call that plays sound 12.
    EXPECT_EQ(plays[0].rfind("play " + std::to_string(sound_of_code(9)) + " ", 0), 0u) << plays[0];
    const eng::Particles& p = run().particles;
    EXPECT_EQ(p.system_get_depth(b->Sname), -15);
    EXPECT_EQ(p.system_get_depth(b->Sname2), 15);
    // Front: 2 glow balls, 35 fast and 50 slow sparks, the light band; back:
    // 2 shadows and 5 streaks each way.
    EXPECT_EQ(live(b->Sname), 88);
    EXPECT_EQ(live(b->Sname2), 12);
    EXPECT_EQ(b->time, 120);
    for (const int t : b->particle) EXPECT_TRUE(run().particles.type_exists(t));
}

TEST_F(LevelUpBurst, ABurstFollowsItsActorForItsLifeAndStaysWhereItWasWhenTheActorGoes) {
    eff_lvup* b = burst();
    const eng::InstId id = b->id();
    frames(1);
    actor->x += 100;
    frames(1);
    // As the shadows have no motion of their own, finding them at the actor's new x shows that the
    // whole system was moved.
    for (const eng::Real x : shadow_xs(*b)) EXPECT_DOUBLE_EQ(x, actor->x);
    const eng::Real last = actor->x;
    actor->instance_destroy();
    frames(1);
    for (const eng::Real x : shadow_xs(*b)) EXPECT_DOUBLE_EQ(x, last);
    // 1 + 1 + 1 + 116 = 119 frames leave the burst its last tick, and the 120th removes it.
    frames(116);
    ASSERT_NE(run().world.get<eff_lvup>(id), nullptr);
    // Saved now, because b must not be read after the frame that destroys it.
    const int front = b->Sname;
    frames(1);
    EXPECT_EQ(run().world.get<eff_lvup>(id), nullptr);
    EXPECT_FALSE(exists(front)) << "every particle still alive goes with it";
}

TEST_F(LevelUpBurst, TwoBurstsHaveTheirOwnSystemsAndEachFreesOnlyItsOwn) {
    eff_lvup* first = burst();
    frames(30);
    eff_lvup* second = burst();
    const std::vector<int> mine = {first->Sname, first->Sname2};
    const std::vector<int> theirs = {second->Sname, second->Sname2};
    for (const int s : mine)
        for (const int t : theirs) EXPECT_NE(s, t);
    const auto types = second->particle;
    first->instance_destroy();
    for (const int s : mine) EXPECT_FALSE(exists(s));
    for (const int s : theirs) EXPECT_TRUE(exists(s));
    for (const int t : types) EXPECT_TRUE(run().particles.type_exists(t));
}

TEST_F(LevelUpBurst, ABurstDuringAFreezeStandsStillUntilTheGameRunsAgain) {
    re_set_game_speed(0);
    eff_lvup* b = burst();
    const int slow = live(b->Sname);
    // Longer than the 120 ticks of a whole life, so a burst that kept counting through the freeze
    // would be gone.
    frames(200);
    EXPECT_EQ(b->time, 120);
    EXPECT_EQ(live(b->Sname), slow);
    re_set_game_speed(60);
    // One step more than the short-lived particles can last; the time left goes from 120 to 59.
    frames(61);
    EXPECT_EQ(b->time, 59);
    // The fast sparks, glow balls and light band live at most 60 steps, the
    // 50 slow sparks 60 to 120.
    EXPECT_LE(live(b->Sname), 50);
    EXPECT_GT(live(b->Sname), 0);
}

TEST_F(LevelUpBurst, TheRoomsEndFreesTheBurstsSystems) {
    eff_lvup* b = burst();
    // Kept in locals, as b is not to be used once the room has changed.
    const int front = b->Sname, back = b->Sname2;
    ASSERT_TRUE(run().rooms.goto_room(kRoomLobby));
    frames(1);
    EXPECT_FALSE(exists(front));
    EXPECT_FALSE(exists(back));
}

}  // namespace
}  // namespace vm
