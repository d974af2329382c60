#include <gtest/gtest.h>

#include "game/actors/blocks.h"
#include "game/actors/buff.h"
#include "game/effects/effect_objects.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

class Buffs : public test::ActorRoom {
  protected:
    void SetUp() override {
        test::ActorRoom::SetUp();
        place<block_0>(0, 400, 800, 432);
    }

    sys_entity& monster() {
        sys_entity& e = actor_at(1002, 400, 400);
        e.e_stiff = -1;
        e.e_ai[0][0] = -1;
        e.e_ai_time = -1;
        e.e_ai_skill_count = 0;
        return e;
    }

    static const BuffTable::value_type& armor(const sys_entity& e) {
        return e.e_buff[kBuffSuperArmor];
    }
};

// Super armour given for T ticks protects for T + 1 logic ticks, the last as
// full armour, and then goes off; hit-stop holds its time, and armour marked
// permanent never counts down.
TEST_F(Buffs, SuperArmorLastsItsTimeOutsideHitStopAndEndsAsFullArmor) {
    struct Case {
        const char* name;
        Real time;
        Real level;
        Real permanent;
        int hit_stop;  // ticks of hit-stop at the start
        int want_ticks;
    };
    const Case cases[] = {
        {"half armor for 15", 15, 1, -1, 0, 16},
        {"full armor for 30", 30, -1, -1, 0, 31},
        {"half armor for 15 through a 32-tick hit-stop", 15, 1, -1, 32, 48},
        {"ended by a move (time 0)", 0, -1, -1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = monster();
        re_entity_buff(e.id(), kBuffSuperArmor, 1, c.time, c.level, 0.4, -1, c.permanent);
        e.e_stiff = c.hit_stop > 0 ? c.hit_stop : -1;
        int ticks = 0;
        while (armor(e)[0] >= 0 && ticks < 200) {
            if (ticks < c.want_ticks - 1) {
                EXPECT_EQ(armor(e)[1], c.level);
            }
            tick(e);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.want_ticks);
        EXPECT_EQ(armor(e)[1], -1);
        EXPECT_EQ(armor(e)[2], -1);
        run.world.destroy(e.id());
    }

    sys_entity& e = monster();
    re_entity_buff(e.id(), kBuffSuperArmor, 1, 5, -1, -1, -1, 1);
    tick(e, 20);
    EXPECT_EQ(armor(e)[0], 5);
    EXPECT_EQ(armor(e)[1], -1);
}

// Each call that gives armour for a time shows a red afterimage in front of
// the actor, also when a running row refuses it; ending armour shows none.
TEST_F(Buffs, GivingSuperArmorForATimeShowsARedAfterimageEvenWhenTheRowRefusesIt) {
    sys_entity& e = monster();
    const auto afterimages = [&] { return count<eff_afterimage_obj>(); };
    re_entity_buff(e.id(), kBuffSuperArmor, 0, 30, 1, 0.4, -1, -1);
    ASSERT_EQ(afterimages(), 1);
    const eff_afterimage_obj* image = run.world.first<eff_afterimage_obj>();
    EXPECT_EQ(image->image_blend, eng::make_colour(255, 0, 0));
    EXPECT_EQ(image->depth, e.depth - 1);
    re_entity_buff(e.id(), kBuffSuperArmor, 0, 300, -1, -1, -1, -1);
    EXPECT_EQ(armor(e)[0], 30);
    EXPECT_EQ(afterimages(), 2);
    re_entity_buff(e.id(), kBuffSuperArmor, 1, 0, -1, -1, -1, -1);
    EXPECT_EQ(afterimages(), 2);
}

}  // namespace
}  // namespace vm
