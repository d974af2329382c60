#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/rng.h"
#include "game/actors/strikes/arrow_shower.h"
#include "game/actors/strikes/flame_flash.h"
#include "game/actors/strikes/strike_marker.h"
#include "game/actors/strikes/time_wave.h"
#include "game/core/frame_sync.h"
#include "game/stage_ui/hud_number.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::ProjectileRoom;

// Each frame of the room is one game tick, so a frame's delta is 1.
class StrikeObjects : public ProjectileRoom {
  protected:
    // Frames until an instance of T exists, at most `limit`.
    template <class T>
    int frames_until_made(int limit = 400) {
        int n = 0;
        while (count<T>() == 0 && n < limit) {
            ticks(1);
            ++n;
        }
        return n;
    }
};

// A monster's marker (180 of 180) calls its column down three seconds after
// it is placed, an equipment marker (30 of 120) after half a second and
// starts near the end of its animation; two frames later the column strikes
// in the creator's name.
TEST_F(StrikeObjects, MarkersOf180And30StrikeOnTimeAndTheirColumnTwoFramesLater) {
    struct Case {
        eng::Real cooltime, max_cooltime;
    };
    for (const Case c : {Case{180, 180}, Case{30, 120}}) {
        SCOPED_TRACE(c.cooltime);
        sys_entity& owner = caster(400);
        const sys_entity& target = monster(700);
        const auto& m = create_strike_marker(owner, target.x, target.bbox_bottom(), c.cooltime,
                                             c.max_cooltime, 50);
        EXPECT_EQ(m.c_x, target.x);
        EXPECT_EQ(m.c_instance, kLightningColumn);
        const std::size_t made = boxes.size();
        EXPECT_EQ(frames_until_made<eff_lightning_obj>(), c.cooltime);
        EXPECT_EQ(count<eff_magic_atk_circle_obj>(), 0);
        const eff_lightning_obj& column = *first<eff_lightning_obj>();
        EXPECT_EQ(column.x, target.x);
        EXPECT_EQ(column.damage, 50);
        ticks(2);
        ASSERT_EQ(boxes.size(), made + 1);
        const test::MadeBox& b = boxes.back();
        EXPECT_EQ(b.owner, owner.id());
        EXPECT_EQ(b.element, 3);
        EXPECT_EQ(b.target_max, 1);
        EXPECT_EQ(b.x, target.x);
        ticks(12);
        EXPECT_EQ(count<eff_lightning_obj>(), 0) << "it fades over ten frames";
        run.world.destroy(owner.id());
        run.world.destroy(target.id());
    }
}

// Each column hits one actor at most, of another team than its creator's.
TEST_F(StrikeObjects, AColumnHitsOneTarget) {
    sys_entity& owner = caster(400);
    std::vector<sys_entity*> row = {&monster(700), &monster(710), &monster(720)};
    const eng::Real hp = row[0]->e_status_1[1];
    create_lightning_column(owner.id(), 50, 710, kFloorY);
    ticks(6);
    int hit = 0;
    for (const sys_entity* m : row) hit += m->e_status_1[1] < hp ? 1 : 0;
    EXPECT_EQ(hit, 1);
    EXPECT_EQ(owner.e_status_1[1], owner.e_status_1[0]);
}

// The marker strikes with its creator gone, but its column makes no box and
// vanishes in its first frame; a marker naming nothing vanishes without
// effect.
TEST_F(StrikeObjects, WithoutItsCreatorTheColumnMakesNoBoxAndAMarkerOfNothingVanishes) {
    sys_entity& owner = caster(400);
    create_strike_marker(owner, 700, kFloorY, 5, 120, 50);
    run.world.destroy(owner.id());
    EXPECT_EQ(frames_until_made<eff_lightning_obj>(), 5);
    ticks(1);
    EXPECT_EQ(count<eff_lightning_obj>(), 0);
    EXPECT_TRUE(boxes.empty());

    sys_entity& other = caster(400);
    create_strike_marker(other, 700, kFloorY, 5, 120, 50).c_instance = -1;
    ticks(5);
    EXPECT_EQ(count<eff_magic_atk_circle_obj>(), 0);
    ticks(1);
    EXPECT_EQ(count<eff_lightning_obj>(), 0);
    EXPECT_TRUE(boxes.empty());
}

// A pulse holds one to three actors of another team in hit-stop for 40
// ticks: no damage, no hurt, no push, no number; over a dozen pulses every
// count of 1 to 3 comes up. Without its creator it holds nobody.
TEST_F(StrikeObjects, ATimeWaveFreezesOneToThreeActorsFor40TicksWithoutDamage) {
    sys_entity& owner = caster(400);
    std::vector<sys_entity*> row;
    for (int k = 0; k < 5; ++k) row.push_back(&monster(700 + 10 * k));
    const eng::Real hp = row[0]->e_status_1[1];
    std::set<int> counts;
    for (int n = 0; n < 12; ++n) {
        for (sys_entity* m : row) m->e_stiff = -1;
        create_time_wave(owner, 720, kFloorY - 40);
        ticks(1);
        int frozen = 0;
        for (const sys_entity* m : row) {
            if (m->e_stiff == 40) ++frozen;
            EXPECT_EQ(m->e_status_1[1], hp);
            EXPECT_EQ(m->e_motion_delay, -1);
            EXPECT_EQ(m->sspeed, 0);
        }
        EXPECT_GE(frozen, 1);
        EXPECT_LE(frozen, 3);
        counts.insert(frozen);
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(count<sys_hud_num>(), 0);

    const std::size_t made = boxes.size();
    auto& lone = *run.world.create<pro_item_shock>(720, kFloorY - 40);
    lone.creater_id = owner.id();
    run.world.destroy(owner.id());
    lone.event_user(0);
    EXPECT_EQ(boxes.size(), made);
    // It fades in about 20 frames.
    EXPECT_NEAR(ticks_until_gone(lone.id()), 21, 1);
}

// At level 2 the shower drops 90 arrows in 30 volleys, the first 60 frames
// after it starts within 80 px, the scatter growing to 200; each arrow's box
// draws its target toward the controller. With the caster gone the volleys
// still fall, harmless.
TEST_F(StrikeObjects, ArrowShowerAtLevel2Drops90ArrowsIn30Volleys) {
    for (const bool caster_gone : {false, true}) {
        SCOPED_TRACE(caster_gone);
        boxes.clear();
        sys_entity& archer = caster(400, 2);
        sys_entity& near = monster(760);
        const auto& shower = create_arrow_shower(archer, 2);
        const eng::InstId shower_id = shower.id();
        const eng::Real at = shower.x;
        EXPECT_EQ(at, 700);
        EXPECT_EQ(shower.max_spear_count, 90);
        if (caster_gone) run.world.destroy(archer.id());
        const int start = ticks_run;
        std::set<eng::InstId> arrows;
        std::map<int, int> volleys;  // frame -> arrows made
        eng::Real widest_first = 0, widest = 0;
        eng::Real hp = near.e_status_1[1];
        int pulled = 0, pushed = 0;
        for (int f = 0; f < 400 && run.world.exists(shower_id); ++f) {
            ticks(1);
            run.world.for_each<pro_arrow_strike>([&](const pro_arrow_strike& a) {
                if (!arrows.insert(a.id()).second) return;
                volleys[ticks_run - start] += 1;
                const eng::Real dx = std::abs(a.x - at);
                widest = std::max(widest, dx);
                if (volleys.size() == 1) widest_first = std::max(widest_first, dx);
            });
            if (near.e_status_1[1] < hp) {
                // The box hits after the actor's own tick, from where it
                // stands at the frame's end.
                (near.sspeed * (at - near.x) > 0 ? pulled : pushed) += 1;
                hp = near.e_status_1[1];
            }
        }
        EXPECT_FALSE(run.world.exists(shower_id));
        EXPECT_EQ(arrows.size(), 90u);
        EXPECT_EQ(volleys.size(), 30u);
        EXPECT_EQ(volleys.begin()->first, 60);
        for (const auto& [frame, n] : volleys) EXPECT_EQ(n, 3) << frame;
        EXPECT_LE(widest_first, 80);
        EXPECT_LE(widest, 200);
        EXPECT_GT(widest, 80);
        if (caster_gone) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(pulled, 0);
        } else {
            EXPECT_EQ(boxes.size(), 90u);
            EXPECT_GT(pulled, 0);
            EXPECT_EQ(pushed, 0);
            run.world.destroy(archer.id());
        }
        run.world.destroy(near.id());
        ticks(40);
    }
}

struct Still {
    eng::Real x, y, alpha, phase, timer;
};

// At game speed 0 markers, columns, pulses, the controller and every arrow
// stand still, while the flame flash goes after 120 frames and the seated
// arrow after 180; at speed 60 the rest go on.
TEST_F(StrikeObjects, AtGameSpeed0AllStandStillButTheFlameFlashEndsAfter120Frames) {
    sys_entity& owner = caster(400);
    auto& marker = create_strike_marker(owner, 900, kFloorY, 30, 120, 10);
    auto& column = create_lightning_column(owner.id(), 10, 1200, kFloorY);
    auto& pulse = create_time_wave(owner, 1500, kFloorY);
    auto& shower = create_arrow_shower(owner, 1);
    auto& falling = create_falling_arrow(1800, kFloorY, 5, 0);
    auto& upper = create_arrow_upper(owner);
    auto& seated = create_seated_arrow(owner);
    auto& flash = create_flame_flash(owner);
    const eng::InstId seated_id = seated.id(), flash_id = flash.id();
    re_set_game_speed(0);
    ticks(1);
    const std::size_t made = boxes.size();
    const auto* lingering = first<pro_elf_arrow_fake>();
    ASSERT_NE(lingering, nullptr);
    auto still = [&] {
        return std::vector<Still>{
            {marker.x, marker.y, marker.image_alpha, marker.circle_angle, marker.cooltime},
            {column.x, column.image_xscale, column.image_alpha, column.image_index, column.time},
            {pulse.x, pulse.y, pulse.image_alpha, pulse.effect_power, 0},
            {shower.x, shower.y, 0, 0, shower.timer},
            {falling.x, falling.y, falling.image_alpha, falling.effect_power, 0},
            {upper.x, upper.y, upper.image_alpha, upper.effect_power, 0},
            {lingering->x, lingering->y, lingering->image_alpha, lingering->effect_power,
             lingering->time},
            {seated.x, seated.y, seated.image_index, seated.y_offset, 0},
            {flash.x, flash.y, flash.image_alpha, flash.angle_power, 0},
        };
    };
    const std::vector<Still> before = still();
    ticks(118);
    ASSERT_TRUE(run.world.exists(flash_id));
    const std::vector<Still> after = still();
    for (std::size_t k = 0; k < before.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(after[k].x, before[k].x);
        EXPECT_EQ(after[k].y, before[k].y);
        EXPECT_EQ(after[k].alpha, before[k].alpha);
        EXPECT_EQ(after[k].phase, before[k].phase);
        EXPECT_EQ(after[k].timer, before[k].timer);
    }
    ticks(1);
    EXPECT_FALSE(run.world.exists(flash_id)) << "120 frames after it was made";
    ticks(59);
    EXPECT_TRUE(run.world.exists(seated_id));
    ticks(1);
    EXPECT_FALSE(run.world.exists(seated_id)) << "180 frames after it was made";
    EXPECT_EQ(boxes.size(), made);

    re_set_game_speed(60);
    ticks(70);
    EXPECT_EQ(count<eff_magic_atk_circle_obj>(), 0);
    EXPECT_EQ(count<pro_item_shock>(), 0);
    EXPECT_EQ(count<pro_arrow_upper>(), 0);
    EXPECT_GT(boxes.size(), made);
}

}  // namespace
}  // namespace vm
