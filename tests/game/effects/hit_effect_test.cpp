// The effects a hit shows, through the real attack box: the chips of the
// target's kind, the box's effect id or its critical form, the element hit.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/gfx.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/core/global2.h"
#include "game/core/quality.h"
#include "tests/game/actors/combat_fixture.h"
#include "tests/game/effects/particle_fixture.h"

namespace vm {
namespace {

class HitEffects : public test::Combat {
  protected:
    void SetUp() override {
        test::Combat::SetUp();
        quality_preset_apply(2);
        parts.clear();
    }

    // A critical (or plain) hit of a fresh attacker, the HUD's actor, on a
    // seen monster, with the box's effect id and element.
    void hit(int effect, int element, bool critical, bool hit_system_full = false) {
        run().world.destroy_type(eng::type_of<sys_entity>());
        run().world.destroy_type(eng::type_of<sys_deter>());
        sys_entity& attacker = actor(300, 0);
        sys_entity& target = actor(320, 1);
        target.visible = true;
        target.e_entity[3][0] = 1;
        attacker.e_status_3[6] = critical ? 1 : -1;
        g2().player_id = g2().interface_id = attacker.id();
        parts.clear();
        if (hit_system_full) parts.fill_hit(g2().max_particle_hit_size);
        sys_deter& b = box(attacker, [&](sys_deter& d) {
            d.d_caster_stat = 0;
            d.d_target_damage = 100;
            d.d_target_max = 1;
            d.d_type_effect = effect;
            d.d_type_element = element;
        });
        tick(b);
    }

    int hit_quads_with(int sprite) const { return count_sprite(g2().part_system_hit, sprite); }
    int count_sprite(int system, int sprite) const {
        return static_cast<int>(parts.drawn_with_sprite(system, sprite).size());
    }

    test::SharedParticles parts;
};

TEST_F(HitEffects, ACriticalShowsTheCriticalFormOfAStreakAndLeavesOtherIdsAsTheyAre) {
    const int hit_system = g2().part_system_hit;
    // 7 critical: the crossing slash lines of 14 along one level angle, no
    // flash, ring or streak; with the red chips of a soft target (2 smoke).
    hit(7, 0, true);
    const auto quads = parts.drawn(hit_system);
    ASSERT_EQ(quads.size(), 6u);
    std::vector<eng::Real> angles;
    for (const auto& q : quads)
        if (q.shape == static_cast<int>(eng::PartShape::flare)) angles.push_back(q.angle);
    ASSERT_EQ(angles.size(), 4u);
    for (const eng::Real a : angles) EXPECT_EQ(a, angles[0]);
    EXPECT_GE(angles[0], 170);
    EXPECT_LE(angles[0], 190);
    EXPECT_EQ(hit_quads_with(258) + hit_quads_with(255), 0);

    // 7 plain: flashes, ring and streak.
    hit(7, 0, false);
    EXPECT_EQ(hit_quads_with(258), 2);
    EXPECT_EQ(hit_quads_with(255), 1);

    // 10 and 1004 stay what they are.
    hit(10, 0, true);
    EXPECT_EQ(hit_quads_with(258), 1);
    EXPECT_EQ(parts.hit(), 3);
    hit(1004, 0, true);
    EXPECT_EQ(parts.hit(), 2);
    EXPECT_EQ(parts.front(), 8);
}

TEST_F(HitEffects, WithTheHitSystemFullTheElementHitStillShows) {
    // Water hits (rnd(1), rnd(2), rnd(1) at power 1): the hit system has no
    // room for the chips or the ring, the front system shows the water.
    int front = 0;
    for (int i = 0; i < 10; ++i) {
        hit(0, 2, false, true);
        EXPECT_EQ(parts.hit(), g2().max_particle_hit_size);
        EXPECT_LE(parts.front(), 4);
        front += parts.front();
    }
    EXPECT_GT(front, 0);
}

}  // namespace
}  // namespace vm
