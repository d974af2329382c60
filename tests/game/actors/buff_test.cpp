#include <gtest/gtest.h>

#include <string>

#include "game/actors/blocks.h"
#include "game/actors/buff.h"
#include "game/actors/enchant_glow.h"
#include "game/actors/equipment_layer.h"
#include "game/core/sound.h"
#include "game/data/motion_table.h"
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

    // Character 0 as the player, with both weapon layers.
    sys_entity& player() {
        sys_entity& e = actor_at(0, 400, 400, 0, 1);
        e.e_stiff = -1;
        g2().player_id = e.id();
        return e;
    }

    bool played(int code) const {
        const std::string want = "play " + std::to_string(sound_of_code(code));
        for (const std::string& p : plays())
            if (p == want) return true;
        return false;
    }
};

// An off row takes all five values; a running row only with overwrite and a
// tick or more left, so a row in its last tick is not renewed. An id outside
// the table or an instance that is no actor is refused and changes nothing.
TEST_F(Buffs, ARowIsWrittenOffOrOverwrittenWithTicksLeftAndOtherCallsAreRefused) {
    struct Case {
        const char* name;
        int id;
        Real time_before;  // -1 off
        int overwrite;
        int want_answer;
        Real want_time;
    };
    constexpr int kRow = kBuffThorns;
    const Case cases[] = {
        {"off", kRow, -1, 0, 1, 50},
        {"running, no overwrite", kRow, 20, 0, 1, 20},
        {"running, overwrite", kRow, 20, 1, 1, 50},
        {"last tick, overwrite", kRow, 0, 1, 1, 0},
        {"one tick left, overwrite", kRow, 1, 1, 1, 50},
        {"id 25", 25, -1, 1, 0, -1},
        {"id -1", -1, -1, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = monster();
        e.e_buff[kRow] = {c.time_before, 7, 7, 7, 7};
        const BuffTable before = e.e_buff;
        EXPECT_EQ(re_entity_buff(e.id(), c.id, c.overwrite, 50, 2, 1.6, 3, 4), c.want_answer);
        if (c.want_answer == 0) {
            EXPECT_EQ(e.e_buff, before);
        } else if (c.want_time == 50) {
            EXPECT_EQ(e.e_buff[kRow], (BuffTable::value_type{50, 2, 1.6, 3, 4}));
        } else {
            EXPECT_EQ(e.e_buff[kRow], before[kRow]);
        }
        run.world.destroy(e.id());
    }
    const block_0& block = place<block_0>(0, 0, 32, 32);
    EXPECT_EQ(re_entity_buff(block.id(), kBuffAttackUp, 1, 300, 5, -1, -1, -1), 0);
    // Type 1037 always has super armour: its permanent row is kept.
    sys_entity& armored = actor_at(1037, 200, 400);
    const BuffTable::value_type permanent = armor(armored);
    EXPECT_EQ(re_entity_buff(armored.id(), kBuffSuperArmor, 1, 30, 1, 0.4, -1, -1), 0);
    EXPECT_EQ(armor(armored), permanent);
}

// The boosts' sounds play on every accepted call, also when the running row
// keeps its time and level.
TEST_F(Buffs, AttackAndDefenceUpPlayTheirSoundEvenWhenTheRowKeepsItsTime) {
    struct Case {
        int id;
        int sound;
    };
    for (const Case c : {Case{kBuffAttackUp, 500}, Case{kBuffDefenceUp, 501}}) {
        SCOPED_TRACE(c.id);
        sys_entity& e = monster();
        re_entity_buff(e.id(), c.id, 1, 300, 5, -1, -1, -1);
        run.audio.clear_calls();
        re_entity_buff(e.id(), c.id, 0, 999, 1, -1, -1, -1);
        EXPECT_TRUE(played(c.sound));
        EXPECT_EQ(e.e_buff[static_cast<std::size_t>(c.id)][0], 300);
        EXPECT_EQ(e.e_buff[static_cast<std::size_t>(c.id)][1], 5);
        run.world.destroy(e.id());
    }
}

// Every stun throws the actor into its hurt motion from the start, a second
// one too, though the row keeps its time.
TEST_F(Buffs, EachStunStartsTheHurtMotionAgainThoughItsTimeIsNotRenewed) {
    sys_entity& e = monster();
    ASSERT_EQ(re_entity_buff(e.id(), kBuffStunned, 0, 120, 5, 10, -1, -1), 1);
    EXPECT_EQ(e.e_stand, 4);
    EXPECT_EQ(e.timeline_index, e.e_sprite.row(motion::kHurt).timeline);
    e.e_stand = 0;
    e.timeline_position = 5;
    e.e_buff[kBuffStunned][0] = 60;
    ASSERT_EQ(re_entity_buff(e.id(), kBuffStunned, 0, 200, 5, 10, -1, -1), 1);
    EXPECT_EQ(e.e_stand, 4);
    EXPECT_EQ(e.timeline_position.value(), 0);
    EXPECT_EQ(e.e_buff[kBuffStunned][0], 60);
}

// Light bringer gives the player's weapon its element and element damage and
// lights both weapon layers; on anyone else it only fills the row.
TEST_F(Buffs, LightBringerArmsThePlayersWeaponAndLightsItsLayers) {
    sys_entity& pc = player();
    re_entity_buff(pc.id(), kBuffLightBringer, 1, 14, 3, 6, 40, -1);
    EXPECT_EQ(pc.e_status_item[0][12], 6);
    EXPECT_EQ(pc.e_status_item[0][14], 40);
    int lit = 0;
    for (const eng::InstId id : pc.e_layer_id)
        if (const auto* layer = run.world.get<layer_parent_obj>(id)) lit += layer->is_lightbring;
    EXPECT_GT(lit, 0);

    sys_entity& ally = actor_at(0, 200, 400, 0, 0);
    re_entity_buff(ally.id(), kBuffLightBringer, 1, 14, 3, 6, 40, -1);
    EXPECT_EQ(ally.e_buff[kBuffLightBringer][0], 14);
    EXPECT_EQ(ally.e_status_item[0][12], 0);
}

// The enchant glow by element: 0 white without particles, 1-6 their colour
// and particles, anything else leaves the layer as it was.
TEST_F(Buffs, TheEnchantGlowTakesItsElementsColourAndParticles) {
    struct Case {
        int element;
        eng::Colour colour;
        int particle;  // -1: no particles
    };
    const Case cases[] = {{0, 16777215, -1}, {1, 2302975, 80}, {2, 16711680, 81},
                          {3, 11075328, 82}, {4, 5929471, 83}, {5, 16711758, 84},
                          {6, 46335, 85}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        auto& layer = *run.world.create<e_layer_f_obj>(0, 0);
        re_buff_itemenchant(layer, c.element);
        EXPECT_EQ(layer.is_twinkle, 1);
        EXPECT_EQ(layer.twinkle_speed, 5);
        EXPECT_EQ(layer.twinkle_power, 1);
        EXPECT_EQ(layer.twinkle_color, c.colour);
        EXPECT_EQ(layer.is_particle, c.particle < 0 ? 0 : 1);
        EXPECT_EQ(layer.particle_id, c.particle < 0 ? 0 : c.particle);
        EXPECT_EQ(layer.particle_size, c.particle < 0 ? 0 : -8);
        run.world.destroy(layer.id());
    }
    for (const int element : {7, -1}) {
        SCOPED_TRACE(element);
        auto& layer = *run.world.create<e_layer_f_obj>(0, 0);
        const e_layer_f_obj plain = layer;
        re_buff_itemenchant(layer, element);
        EXPECT_EQ(layer.is_twinkle, plain.is_twinkle);
        EXPECT_EQ(layer.twinkle_color, plain.twinkle_color);
        EXPECT_EQ(layer.twinkle_power, plain.twinkle_power);
        EXPECT_EQ(layer.particle_size, plain.particle_size);
        run.world.destroy(layer.id());
    }
}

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
