#include "game/actors/pet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "game/actors/blocks.h"
#include "game/actors/buff.h"
#include "game/actors/projectiles/wisp_ball.h"
#include "game/core/frame_sync.h"
#include "game/core/sound.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

constexpr std::size_t kPetSlot = 2;
constexpr int kWater = 2;

class Pets : public test::ActorRoom {
  protected:
    void SetUp() override {
        test::ActorRoom::SetUp();
        place<block_0>(0, 400, 800, 432);
        eng::game_rng().set_seed(5);
    }

    // A standing actor that neither thinks nor moves by itself.
    sys_entity& owner(eng::Real x = 400, int team = 0) {
        sys_entity& e = actor_at(1002, x, 400, team);
        e.e_ai[0][0] = -1;
        e.e_ai_time = -1;
        e.e_ai_skill_count = 0;
        e.e_direction = 1;
        e.e_status_item[kPetSlot].fill(0);
        return e;
    }

    sys_pet& pet(eng::InstId id) { return *run.world.get<sys_pet>(id); }

    std::vector<sys_pet*> pets() {
        std::vector<sys_pet*> found;
        run.world.for_each<sys_pet>([&](sys_pet& p) { found.push_back(&p); });
        return found;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) run.frame();
    }

    int front_particles() const { return run.particles.particle_count(g2().part_system_front); }
};

// The pet eases toward the point 70 px behind its owner, a 25th of the gap
// at a time, faces the way it moves and bobs 10 px around its station.
TEST_F(Pets, APetClosesAQuarterOfTheGapToItsStationBehindItsOwnerEachFrameFacingItsWayAndBobbing) {
    sys_entity& o = owner();
    sys_pet& p = pet(re_pet_create(o.id(), 0, 30000));
    EXPECT_EQ(o.pc_pet_id, p.id());
    EXPECT_EQ(p.vx, o.x);
    for (int i = 0; i < 40; ++i) {
        const eng::Real vx = p.vx, vy = p.vy, cycle = p.shadow_cycle;
        run.frame();
        const eng::Real d = delta_current;
        ASSERT_NEAR(p.vx, vx + (o.x - 70 - vx) / 25 * d, 1e-9) << i;
        ASSERT_NEAR(p.vy, vy + (o.y - vy) / 25 * d, 1e-9) << i;
        ASSERT_NEAR(p.shadow_cycle, cycle + 0.025 * d, 1e-9);
        ASSERT_NEAR(p.y, p.vy + 10 * std::sin(cycle), 1e-9);
        ASSERT_EQ(p.x, p.vx);
    }
    EXPECT_LT(p.image_xscale, 0) << "it moved left, to the owner's back";
    o.e_direction = -1;
    frames(30);
    EXPECT_GT(p.image_xscale, 0);
    EXPECT_GT(p.vx, o.x) << "now behind on the right";
}

// A support pet enchants on its first frame, then checks again every 480 to
// 640 frames and renews only an enchant with 300 ticks or fewer left; pet
// element 7 draws its element anew each time. Another kind only re-arms.
TEST_F(Pets, ASupportPetEnchantsOnItsFirstFrameAndThenEachPeriodOnlyWhenTheEnchantRunsLow) {
    sys_entity& o = owner();
    o.e_status_item[kPetSlot][16] = 3;
    o.e_status_item[kPetSlot][18] = kWater;
    sys_pet& p = pet(re_pet_create(o.id(), 0, 30001));
    const auto& enchant = o.e_buff[kBuffWeaponEnchant];
    run.frame();
    EXPECT_GE(enchant[0], 299);
    EXPECT_EQ(enchant[1], kWater);
    EXPECT_GE(p.time[1], 480 - delta_current);
    EXPECT_LE(p.time[1], 640);

    // The next check comes 480 to 640 frames later.
    o.e_buff[kBuffWeaponEnchant][0] = 5000;
    int n = 0;
    for (eng::Real before = p.time[1]; n < 700 && p.time[1] <= before; ++n) {
        before = p.time[1];
        run.frame();
    }
    EXPECT_GE(n, 480);
    EXPECT_LE(n, 641);
    EXPECT_GT(enchant[0], 4000) << "plenty left: not renewed";

    struct Case {
        eng::Real left;
        bool renewed;
    };
    // The owner's logic tick takes one off before the pet looks in a frame.
    for (const Case c : {Case{302, false}, Case{301, true}, Case{-1, true}}) {
        o.e_buff[kBuffWeaponEnchant] = {c.left, 5, -1, -1, -1};
        p.time[1] = 0;
        run.frame();
        EXPECT_EQ(enchant[1] == kWater, c.renewed) << c.left;
        EXPECT_GT(p.time[1], 470);
    }

    o.e_status_item[kPetSlot][18] = 7;
    std::set<eng::Real> drawn;
    for (int i = 0; i < 12; ++i) {
        o.e_buff[kBuffWeaponEnchant][0] = 10;
        p.time[1] = 0;
        run.frame();
        ASSERT_GE(enchant[1], 1);
        ASSERT_LE(enchant[1], 6);
        drawn.insert(enchant[1]);
    }
    EXPECT_GT(drawn.size(), 2u);

    o.e_status_item[kPetSlot][16] = 1;
    o.e_buff[kBuffWeaponEnchant].fill(-1);
    p.time[1] = 0;
    run.frame();
    EXPECT_EQ(enchant[0], -1);
    EXPECT_GT(p.time[1], 470) << "the timer re-arms all the same";
}

// Casting the wisp again bursts the old one and starts a new one at the
// owner's place; the wisp of element e is type 99 + e.
TEST_F(Pets, ARecastWispBurstsTheOldOneAndStartsANewOneAtTheOwner) {
    sys_entity& o = owner();
    re_entity_buff(o.id(), kBuffWisp, 1, 600, 3, -1, -1, -1);
    ASSERT_EQ(pets().size(), 1u);
    const eng::InstId first = pets()[0]->id();
    EXPECT_EQ(pets()[0]->pet_type, 102);
    EXPECT_EQ(pets()[0]->pet_id, o.id());
    o.x = 520;
    const int before = front_particles();
    re_entity_buff(o.id(), kBuffWisp, 1, 600, 3, -1, -1, -1);
    ASSERT_EQ(pets().size(), 1u);
    EXPECT_NE(pets()[0]->id(), first);
    EXPECT_EQ(pets()[0]->x, 520);
    EXPECT_EQ(front_particles(), before + 14) << "air: 10 of type 62, 4 of type 63";
}

// Pet id 0 is the equipped pet, an actor's id its wisp; pc_pet_id names the
// newest pet and goes with any deleted one, so after the wisp the owner has
// no link although its equipped pet remains.
TEST_F(Pets, DeletingByIdZeroOrByCasterRemovesOnlyThosePetsAndTheLinkGoesWithTheWisp) {
    sys_entity& a = owner(300);
    sys_entity& b = owner(500);
    const eng::InstId equipped = re_pet_create(a.id(), 0, 30003);
    const eng::InstId wisp_a = re_pet_create(a.id(), a.id(), 100);
    const eng::InstId wisp_b = re_pet_create(b.id(), b.id(), 101);
    EXPECT_EQ(a.pc_pet_id, wisp_a);

    re_pet_delete(a.id());
    EXPECT_FALSE(run.world.exists(wisp_a));
    EXPECT_TRUE(run.world.exists(equipped));
    EXPECT_TRUE(run.world.exists(wisp_b));
    EXPECT_EQ(a.pc_pet_id, eng::kNoone);
    EXPECT_EQ(b.pc_pet_id, wisp_b);

    re_pet_delete(0);
    EXPECT_FALSE(run.world.exists(equipped));
    EXPECT_TRUE(run.world.exists(wisp_b));
    EXPECT_EQ(re_pet_create(eng::kNoone, 0, 30000), 0);
    EXPECT_EQ(pets().size(), 1u);
}

// A chase ends after its time and the pet follows its owner again.
TEST_F(Pets, AChaseLastsItsTimeAndThePetReturnsToItsOwner) {
    sys_entity& o = owner(300);
    sys_entity& foe = owner(600, 1);
    sys_pet& p = pet(re_pet_create(o.id(), 0, 30000));
    re_pet_chase(0, foe.id(), 30, 0, 0, 10, 10);
    frames(10);
    EXPECT_EQ(p.output_id, foe.id());
    EXPECT_GT(p.vx, 450);
    frames(25);
    EXPECT_EQ(p.target_id, eng::kNoone);
    EXPECT_EQ(p.creater_x_offset, 70);
    EXPECT_EQ(p.chase_power_x, 25);
}

TEST_F(Pets, AtGameSpeedZeroPetsNeitherMoveNorCountDown) {
    sys_entity& o = owner();
    sys_pet& p = pet(re_pet_create(o.id(), 0, 30009));
    frames(3);
    p.time = {100, 100, 100};
    re_set_game_speed(0);
    frames(2);
    const sys_pet before = p;
    frames(20);
    EXPECT_EQ(p.vx, before.vx);
    EXPECT_EQ(p.y, before.y);
    EXPECT_EQ(p.shadow_cycle, before.shadow_cycle);
    EXPECT_EQ(p.time, before.time);
    EXPECT_EQ(p.image_index_0, before.image_index_0);
    re_set_game_speed(60);
}

// The wisp's shot goes to the nearest foe ahead within 600 px across and
// under 100 px up or down, leaving within 15 degrees of level, or straight
// ahead with nobody in reach.
TEST_F(Pets, TheWispShotAimsAtTheNearestFoeAheadWithinReach) {
    struct Foe {
        eng::Real dx, dy;
        int team = 1;
    };
    struct Case {
        const char* name;
        eng::Real facing;
        std::vector<Foe> foes;
        eng::Real heading;  // -1: toward the first foe, unclamped
    };
    const Case cases[] = {
        {"nobody", 1, {}, 0},
        {"200 ahead, 150 below", 1, {{200, 150}}, 0},
        {"99 below", 1, {{200, 99}}, 345},
        {"level ahead", 1, {{300, 0}}, -1},
        {"599 ahead", 1, {{599, 0}}, -1},
        {"600 ahead", 1, {{600, 0}}, 0},
        {"behind", 1, {{-100, 0}}, 0},
        {"same team", 1, {{200, 0, 0}}, 0},
        {"nearest of two", 1, {{200, 0}, {400, -90}}, -1},
        {"facing left", -1, {{-200, 0}}, -1},
        {"facing left, above", -1, {{-100, -90}}, 165},
        {"facing left, nobody", -1, {{200, 0}}, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.world.destroy_type(eng::type_of<sys_entity>());
        run.world.destroy_type(eng::type_of<pro_wisp_ball>());
        sys_entity& caster = owner(400);
        caster.e_direction = c.facing;
        caster.e_status_3[0] = 100;
        std::vector<sys_entity*> foes;
        for (const Foe& f : c.foes) {
            sys_entity& e = owner(400 + f.dx, f.team);
            e.y = caster.y + f.dy;
            foes.push_back(&e);
        }
        re_entity_buff(caster.id(), kBuffWisp, 1, 600, 4, -1, -1, -1);
        re_tl_wisp_shot(caster);
        ASSERT_EQ(count<pro_wisp_ball>(), 1);
        const pro_wisp_ball& ball = *run.world.first<pro_wisp_ball>();
        eng::Real want = c.heading;
        if (want < 0) {
            const eng::Real from = caster.x + 35 * c.facing;
            want = eng::point_direction(from, caster.y - 20, foes[0]->x, foes[0]->y);
            if (c.facing == 1 && want < 180) want += 360;
        }
        EXPECT_NEAR(ball.direction, want, 1e-9);
        EXPECT_EQ(ball.element, 4);
        EXPECT_EQ(ball.creater_id, caster.id());
        EXPECT_NEAR(ball.damage, 30, 1e-9);
    }
}

TEST_F(Pets, NoWispShotWithoutTheWispBuffOrItsPet) {
    sys_entity& caster = owner();
    re_tl_wisp_shot(caster);
    re_entity_buff(caster.id(), kBuffWisp, 1, 600, 1, -1, -1, -1);
    re_pet_delete(caster.id());
    re_tl_wisp_shot(caster);
    caster.e_buff[kBuffWisp][0] = 0;
    caster.pc_pet_id = re_pet_create(caster.id(), caster.id(), 100);
    re_tl_wisp_shot(caster);
    EXPECT_EQ(count<pro_wisp_ball>(), 0);
}

// The room's end takes the pets; their particles are freed with them.
TEST_F(Pets, ARoomEndFreesThePetsParticleSystems) {
    sys_entity& o = owner();
    sys_pet& p = pet(re_pet_create(o.id(), 0, 30005));
    const int system = p.supporter_part_system;
    ASSERT_TRUE(run.particles.system_exists(system));
    frames(3);
    run.rooms.goto_room(kActorRoom);
    run.frame();
    EXPECT_EQ(count<sys_pet>(), 0);
    EXPECT_FALSE(run.particles.system_exists(system));
}

}  // namespace
}  // namespace vm
