#include <gtest/gtest.h>

#include <vector>

#include "game/actors/buff.h"
#include "game/actors/pet.h"
#include "tests/game/actors/combat_fixture.h"

namespace vm {
namespace {

constexpr std::size_t kPetSlot = 2;

class PetHits : public test::Combat {
  protected:
    static void give_pet(sys_entity& e, int kind, eng::Real power, int element) {
        e.e_status_item[kPetSlot][16] = kind;
        e.e_status_item[kPetSlot][17] = power;
        e.e_status_item[kPetSlot][18] = element;
    }

    // Boxes of the attacker's on the target, one a game tick, until the pet
    // acts (its cooldown starts); answers the target's HP loss of that hit.
    eng::Real hit_until_pet_acts(sys_entity& attacker, sys_entity& target, sys_pet& pet,
                                 eng::Real damage) {
        for (int i = 0; i < 60; ++i) {
            const eng::Real before = hp(target);
            sys_deter& b = box(attacker, [&](sys_deter& d) {
                d.d_target_damage = damage;
                d.d_target_max = 1;
                d.d_coord_follow = target.id();
            });
            tick(b);
            run().world.destroy(b.id());
            if (pet.time[0] == 300) return before - hp(target);
        }
        ADD_FAILURE() << "the pet never acted";
        return 0;
    }
};

// While the enchant runs and the attacker's pet exists, each target of the
// box loses the pet power (give or take a tenth) and takes the enchant's
// status; the enchant ends on the fourth target.
TEST_F(PetHits, TheWeaponEnchantHitsWithThePetPowerAndEndsOnTheFourthTarget) {
    sys_entity& a = actor(100, 0);
    give_pet(a, 0, 100, 1);
    re_pet_create(a.id(), 0, 30000);
    re_entity_buff(a.id(), kBuffWeaponEnchant, 1, 300, 1, -1, -1, -1);
    std::vector<sys_entity*> row;
    for (int i = 0; i < 5; ++i) row.push_back(&actor(200 + 20 * i, 1));
    sys_deter& b = box(a);
    tick(b);
    EXPECT_EQ(a.e_buff[kBuffWeaponEnchant][0], 0);
    for (int i = 0; i < 5; ++i) {
        const eng::Real lost = 10000 - hp(*row[i]);
        if (i < 4) {
            EXPECT_GE(lost, 90) << i;
            EXPECT_LE(lost, 110) << i;
        } else {
            EXPECT_EQ(lost, 0) << "the enchant ended on the fourth";
        }
    }

    // No pet, no enchant damage.
    sys_entity& c = actor(100, 0);
    give_pet(c, 0, 100, 1);
    re_entity_buff(c.id(), kBuffWeaponEnchant, 1, 300, 1, -1, -1, -1);
    sys_entity& v = actor(700, 1);
    sys_deter& other = box(c, [&](sys_deter& d) { d.d_coord_follow = v.id(); });
    tick(other);
    EXPECT_EQ(hp(v), 10000);
    EXPECT_EQ(c.e_buff[kBuffWeaponEnchant][0], 300);
}

// An attack pet darts at its owner's victim and strikes it with a box of the
// pet power and element; then it rests 300 frames.
TEST_F(PetHits, AnAttackPetDartsAtTheVictimAndStrikesWithItsPowerAndElement) {
    sys_entity& a = actor(100, 0);
    give_pet(a, 1, 40, 3);
    sys_pet& pet = *run().world.get<sys_pet>(re_pet_create(a.id(), 0, 30004));
    sys_entity& v = actor(300, 1);
    const int boxes = count<sys_deter>();
    hit_until_pet_acts(a, v, pet, 0);
    EXPECT_EQ(pet.target_id, v.id());
    EXPECT_EQ(pet.time[2], 30);
    EXPECT_EQ(pet.chase_power_x, 10);
    ASSERT_EQ(count<sys_deter>(), boxes + 1);
    const sys_deter& strike = *run().world.first<sys_deter>();
    EXPECT_EQ(strike.d_id_creater, a.id());
    EXPECT_EQ(strike.d_target_damage, 40);
    EXPECT_EQ(strike.d_type_element, 3);
    EXPECT_EQ(strike.d_type_buff, 16);
    EXPECT_EQ(strike.d_target_max, 2);
    EXPECT_EQ(strike.x, v.x);

    // Resting, it does nothing more.
    for (int i = 0; i < 20; ++i) {
        sys_deter& b = box(a, [&](sys_deter& d) { d.d_coord_follow = v.id(); });
        tick(b);
        run().world.destroy(b.id());
    }
    EXPECT_EQ(count<sys_deter>(), boxes + 1);
    EXPECT_EQ(pet.time[0], 300);
}

// A guard pet takes its power off the hit, never below 1, and rests after.
TEST_F(PetHits, AGuardPetLowersTheHitByItsPowerButNeverBelowOne) {
    struct Case {
        eng::Real box_damage, power;  // the hit is three times the box's
        eng::Real want_loss;
    };
    for (const Case c : {Case{33, 30, 69}, Case{7, 30, 1}}) {
        sys_entity& a = actor(100, 1);
        sys_entity& t = actor(300, 0);
        give_pet(t, 2, c.power, 2);
        sys_pet& pet = *run().world.get<sys_pet>(re_pet_create(t.id(), 0, 30001));
        EXPECT_EQ(hit_until_pet_acts(a, t, pet, c.box_damage), c.want_loss) << c.box_damage;
        EXPECT_EQ(pet.target_id, t.id());
        run().world.destroy(a.id());
        run().world.destroy(t.id());
    }
}

}  // namespace
}  // namespace vm
