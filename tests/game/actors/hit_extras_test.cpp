#include "game/actors/hit_extras.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/rng.h"
#include "engine/core/str.h"
#include "game/actors/buff.h"
#include "game/actors/equipment_layer.h"
#include "game/actors/strikes/strike_marker.h"
#include "game/actors/strikes/time_wave.h"
#include "game/core/global2.h"
#include "game/effects/effect_objects.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/pickups.h"
#include "tests/game/actors/combat_fixture.h"

namespace vm {
namespace {

// Draws of one plain hit before its extras of step 12 on: the one-in-three
// element draw and the effect point (two).
constexpr int kDrawsBeforeThorns = 3;

class HitExtras : public test::Combat {
  protected:
    void SetUp() override {
        test::Combat::SetUp();
        fresh();
    }

    // Character 0 of team 0 at x 300 and a monster of team 1 at 320, in a
    // world cleared of everything a hit makes; neither gives fury.
    void fresh() {
        for (eng::TypeId t :
             {eng::type_of<sys_entity>(), eng::type_of<sys_deter>(), eng::type_of<sys_hud_num>(),
              eng::type_of<sys_hud_hpbar>(), eng::type_of<eff_magic_atk_circle_obj>(),
              eng::type_of<pro_item_shock>(), eng::type_of<eff_stage_spawn_obj>(),
              eng::type_of<item_orb>(), eng::type_of<eff_afterimage_obj>()})
            run().world.destroy_type(t);
        g2().player_id = g2().interface_id = eng::kNoone;
        character = &actor(300, 0, 0);
        monster = &actor(320, 1);
        for (sys_entity* e : {character, monster}) {
            e->is_ground = 1;
            e->e_status_3[7] = 1;
            e->e_status_1[5] = 0;
            e->visible = true;
        }
    }

    // One plain hit of 300 by a fresh box of `from`, one target.
    sys_deter& hit(sys_entity& from, const std::function<void(sys_deter&)>& fill = {}) {
        sys_deter& b = box(from, [&](sys_deter& d) {
            d.d_target_max = 1;
            d.d_target_damage = 100;
            if (fill) fill(d);
        });
        tick(b);
        return b;
    }

    // The generator as it will be after the hit's first n draws.
    static eng::Rng rolls_after(int n) {
        eng::Rng r = eng::game_rng();
        for (int k = 0; k < n; ++k) r.next_u64();
        return r;
    }

    bool shows_number(eng::Real value) const {
        bool found = false;
        run().world.for_each<sys_hud_num>(
            [&](const sys_hud_num& n) { found = found || n.value == eng::str::from_real(value); });
        return found;
    }

    sys_entity* character = nullptr;
    sys_entity* monster = nullptr;
};

TEST_F(HitExtras, AWeaponStatusNeverRollsWhileItsBearerSuffersThatElement) {
    struct Case {
        const char* name;
        bool bearer_suffers, target_suffers;
        eng::Real stock_after;
        bool target_status_renewed;
    };
    const Case cases[] = {
        {"a clean bearer on a clean target", false, false, 1, true},
        {"a clean bearer on a target that suffers it", false, true, 1, false},
        {"a suffering bearer", true, false, 0, false},
    };
    for (int e = 1; e <= 6; ++e) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", element " << e);
            fresh();
            const auto row = static_cast<std::size_t>(kBuffBurn - 1 + e);
            character->e_status_item[0][static_cast<std::size_t>(22 + e)] = 1;
            if (c.bearer_suffers) character->e_buff[row] = {50, 5, 1, -1, -1};
            if (c.target_suffers) monster->e_buff[row] = {7, 5, 1, -1, -1};
            hit(*character);
            EXPECT_EQ(monster->debuff_stock, c.stock_after);
            const eng::Real time = monster->e_buff[row][0];
            if (c.target_status_renewed) {
                EXPECT_GT(time, 7);
            } else {
                EXPECT_EQ(time, c.target_suffers ? 7 : -1);
            }
        }
    }
}

TEST_F(HitExtras, AnArmourCounterRollsOnlyOnAnAttackerThatDoesNotSufferIt) {
    for (const bool suffers : {false, true}) {
        SCOPED_TRACE(suffers);
        fresh();
        character->e_status_item[1][29] = 1;  // burn on an attacker
        if (suffers) monster->e_buff[kBuffBurn] = {40, 5, 1, -1, -1};
        hit(*monster);
        EXPECT_EQ(monster->debuff_stock, suffers ? 0 : 1);
        if (suffers) {
            EXPECT_EQ(monster->e_buff[kBuffBurn][0], 40);
        } else {
            EXPECT_GT(monster->e_buff[kBuffBurn][0], 0);
        }
    }
}

// One hit in three the weapon strikes with its element (and the box keeps
// that element) or else the armour reflects on the attacker; each with its
// own defence share and a spread. The draws are replayed from the
// generator: the one-in-three, then the spread.
TEST_F(HitExtras, TheStrikeAndTheReflectFollowTheirFormulasAndTheStrikeWritesItsElementBack) {
    struct Case {
        const char* name;
        eng::Real weapon_element, weapon_damage, counter_element, counter_damage;
        // What one strike or reflect takes off, from the spread.
        std::function<eng::Real(eng::Real r)> strike, reflect;
    };
    // Character level 9, attack 200, defence 20; monster level 12,
    // defence 30; the box's damage base 100 (a plain 300).
    const eng::Real share_on_monster = 30.0 / (30 + 45 * 9);
    const eng::Real share_on_character = 20.0 / (20 + 45 * 12);
    auto strike = [&](eng::Real r) {
        return std::floor(std::floor(80 * (100.0 / 200) * 3 * (1 - share_on_monster)) * r);
    };
    auto reflect = [&](eng::Real r) {
        return std::floor(std::floor(50 * 3 * (1 - share_on_character)) * r);
    };
    auto none = [](eng::Real) { return 0.0; };
    const Case cases[] = {
        {"element strike", 2, 80, 0, 0, strike, none},
        {"element reflect", 0, 0, 4, 50, none, reflect},
        {"the strike goes first", 2, 80, 4, 50, strike, none},
        {"an element without damage", 2, 0, 4, 0, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int struck = 0, missed = 0;
        for (int n = 0; n < 12; ++n) {
            fresh();
            character->e_status_0[1][1] = 9;
            character->e_status_3[0] = 200;
            character->e_status_3[1] = 20;
            monster->e_status_0[1][1] = 12;
            monster->e_status_3[1] = 30;
            character->e_status_item[0][12] = c.weapon_element;
            character->e_status_item[0][14] = c.weapon_damage;
            monster->e_status_item[1][13] = c.counter_element;
            monster->e_status_item[1][15] = c.counter_damage;
            eng::Rng rolls = eng::game_rng();
            const bool strikes = rolls.choose({0, 0, 1}) == 1;
            const eng::Real r = rolls.random_range(0.9, 1.1);
            const sys_deter& b = hit(*character);
            const eng::Real on_monster = strikes ? c.strike(r) : 0;
            const eng::Real on_character = strikes ? c.reflect(r) : 0;
            EXPECT_EQ(10000 - hp(*monster), 300 + on_monster);
            EXPECT_EQ(10000 - hp(*character), on_character);
            const bool wrote = strikes && c.weapon_damage > 0;
            EXPECT_EQ(b.d_type_element, wrote ? 2 : 0);
            if (on_monster > 0) {
                EXPECT_TRUE(shows_number(on_monster));
            }
            if (on_character > 0) {
                EXPECT_TRUE(shows_number(on_character));
            }
            (strikes ? struck : missed) += 1;
        }
        EXPECT_GT(struck, 0);
        EXPECT_GT(missed, 0);
    }
}

// The element a strike writes stays the box's: a later target of the same
// box is hit with it, though that hit draws no strike of its own.
TEST_F(HitExtras, AStrikeTurnsAPlainBoxIntoAnElementBoxForItsLaterHits) {
    for (int n = 0; n < 20; ++n) {
        fresh();
        character->e_status_item[0][12] = 5;
        character->e_status_item[0][14] = 10;
        character->e_status_3[0] = 100;
        eng::Rng rolls = eng::game_rng();
        if (rolls.choose({0, 0, 1}) != 1) {
            hit(*character);
            continue;
        }
        sys_deter& b = hit(*character, [](sys_deter& d) { d.d_target_max = 2; });
        ASSERT_EQ(b.d_type_element, 5);
        character->e_status_item[0][14] = 0;
        sys_entity& later = actor(330, 1);
        later.visible = true;
        tick(b);
        EXPECT_TRUE(b.has_hit(later.id()));
        EXPECT_EQ(b.d_type_element, 5);
        return;
    }
    FAIL() << "no strike in 20 hits";
}

// Thorns hurt the attacker by the target's attack and the thorns factor, and
// show their number, flash, spark and bar whether or not the target is seen.
TEST_F(HitExtras, ThornsHurtTheAttackerAndShowOffScreenToo) {
    for (const bool seen : {true, false}) {
        SCOPED_TRACE(seen);
        fresh();
        character->visible = seen;
        character->e_status_3[0] = 100;
        character->e_status_0[1][1] = 10;
        character->e_buff[kBuffThorns] = {10, -1, 1.6, -1, -1};
        monster->e_status_3[1] = 30;
        eng::Rng rolls = rolls_after(kDrawsBeforeThorns);
        const eng::Real thorns =
            std::floor(100 * 1.6 * 3 * (1 - 30.0 / (30 + 450)) * rolls.random_range(0.9, 1.1));
        hit(*monster);
        EXPECT_EQ(10000 - hp(*monster), thorns);
        EXPECT_TRUE(shows_number(thorns));
        EXPECT_EQ(monster->e_hit_flash, 6);
        EXPECT_TRUE(run().world.exists(monster->g_id)) << "its bar";
    }
}

TEST_F(HitExtras, TwoEpicEffectsCanFireOnOneHitAndTheLastOnesCooldownStays) {
    struct Case {
        const char* name;
        // Columns 35-42 of the bearer's slot.
        std::vector<std::pair<std::size_t, eng::Real>> chances;
        // The armour of the monster's target, else the weapon of the
        // character.
        bool armour;
        eng::Real running_cooldown;
        int markers, pulses;
        bool armor;
        eng::Real cooldown;
    };
    const Case cases[] = {
        {"Lightning and Time Wave", {{35, 1}, {38, 1}}, false, -1, 1, 1, false, 600},
        {"Lightning from both columns", {{35, 0.5}, {39, 0.5}}, false, -1, 1, 0, false, 480},
        {"Super Armor alone", {{36, 1}}, false, -1, 0, 0, true, 600},
        {"Lightning, then Super Armor", {{35, 1}, {40, 1}}, false, -1, 1, 0, true, 600},
        {"a cooldown running", {{35, 1}, {38, 1}}, false, 12, 0, 0, false, 12},
        {"the armour's when hit", {{36, 1}, {42, 1}}, true, -1, 0, 1, true, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        character->e_status_3[0] = 200;
        const std::size_t slot = c.armour ? 1 : 0;
        for (const auto& [column, p] : c.chances) character->e_status_item[slot][column] += p;
        character->e_buff[kBuffProcCooldown][0] = c.running_cooldown;
        sys_entity& opponent = *monster;
        if (c.armour)
            hit(*monster);
        else
            hit(*character);
        EXPECT_EQ(character->e_buff[kBuffProcCooldown][0], c.cooldown);
        const int markers = count<eff_magic_atk_circle_obj>();
        if (c.markers == 0) {
            EXPECT_EQ(markers, 0);
        } else {
            EXPECT_GE(markers, 1);
            EXPECT_LE(markers, 5);
        }
        run().world.for_each<eff_magic_atk_circle_obj>([&](const eff_magic_atk_circle_obj& m) {
            EXPECT_LE(std::abs(m.x - opponent.x), 200);
            EXPECT_EQ(m.y, opponent.bbox_bottom());
            EXPECT_EQ(m.cooltime, 30);
            EXPECT_EQ(m.max_cooltime, 120);
            EXPECT_EQ(m.creater_id, character->id());
            EXPECT_DOUBLE_EQ(m.damage, 70);
        });
        EXPECT_EQ(count<pro_item_shock>(), c.pulses);
        run().world.for_each<pro_item_shock>([&](const pro_item_shock& p) {
            EXPECT_EQ(p.x, opponent.x);
            EXPECT_EQ(p.creater_id, character->id());
        });
        const auto& sa = character->e_buff[kBuffSuperArmor];
        if (c.armor) {
            EXPECT_GE(sa[0], 30);
            EXPECT_LE(sa[0], 60);
            EXPECT_EQ(sa[1], -1);
        } else {
            EXPECT_EQ(sa[0], -1);
        }
    }
}

// Monster 1024 joins the bearer's side, 8 levels below the player's weapon,
// while the bearer has at most one ally; the cooldown starts either way.
TEST_F(HitExtras, MonsterSummonIsRefusedWithTwoAlliesButItsCooldownStarts) {
    struct Case {
        int allies;
        std::optional<int> weapon_level;
        int summoned;
        eng::Real level;
    };
    const Case cases[] = {{0, std::nullopt, 1, 1}, {1, 20, 1, 12}, {1, 5, 1, 1}, {2, 20, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allies);
        fresh();
        database().equip_index[0] = -1;
        if (c.weapon_level) {
            x_inventory_add(10001, "1:0|2:0|3:100", *c.weapon_level);
            database().equip_index[0] = database().invencount - 1;
        }
        for (int n = 0; n < c.allies; ++n) actor(100 + 40 * n, 0);
        character->e_status_item[0][37] = 1;
        hit(*character);
        EXPECT_EQ(character->e_buff[kBuffProcCooldown][0], 600);
        int summoned = 0;
        run().world.for_each<sys_entity>([&](const sys_entity& e) {
            if (e.e_id != 1024) return;
            ++summoned;
            EXPECT_EQ(e.summoner_id, character->id());
            EXPECT_EQ(e.t_id, 0);
            EXPECT_EQ(e.e_status_0[1][1], c.level);
        });
        EXPECT_EQ(summoned, c.summoned);
        EXPECT_EQ(count<eff_stage_spawn_obj>() > 0, c.summoned > 0);
    }
    database().equip_index[0] = -1;
}

// Light bringer lends extra light damage to every plain hit while charges
// are left; a box spends one charge on its first hit since it was armed, so
// 12 charges serve 13 boxes and the 13th gives the weapon its element back.
TEST_F(HitExtras, TwelveLightBringerChargesServeThirteenBoxesThenTheElementComesBack) {
    g2().player_id = character->id();
    // Without attack the weapon's own element strikes for nothing once it is
    // back, so every hit is the plain 300 and the light.
    character->e_status_3[0] = 0;
    character->e_status_item_orig[0][12] = 3;
    character->e_status_item_orig[0][14] = 40;
    character->e_status_item[0] = character->e_status_item_orig[0];
    // The skill's values: the light element without element damage.
    re_entity_buff(character->id(), kBuffLightBringer, 1, 12, 3, 6, 0, 40000);
    ASSERT_EQ(character->e_status_item[0][12], 6);
    auto* layer = run().world.get<layer_parent_obj>(character->e_layer_id[1]);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->is_lightbring, 1);
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE(n);
        monster->e_status_1[1] = 10000;
        eng::Rng rolls = rolls_after(kDrawsBeforeThorns);
        const eng::Real extra = std::round(300 * 0.27 * rolls.random_range(0.9, 1.1));
        hit(*character);
        EXPECT_EQ(10000 - hp(*monster), n <= 13 ? 300 + extra : 300);
        EXPECT_EQ(character->e_buff[kBuffLightBringer][0], std::max(12 - n, -1));
        EXPECT_EQ(character->e_status_item[0][12], n < 13 ? 6 : 3);
        EXPECT_EQ(character->e_status_item[0][14], n < 13 ? 0 : 40);
        EXPECT_EQ(layer->is_lightbring, n < 13 ? 1 : 0);
    }
}

TEST_F(HitExtras, ABoxSpendsOneChargeForAllItsTargetsUntilItIsRearmedAndAnElementBoxNone) {
    character->e_buff[kBuffLightBringer] = {5, 3, 6, 0, 40000};
    sys_entity& second = actor(330, 1);
    sys_deter& b = hit(*character, [](sys_deter& d) { d.d_target_max = 3; });
    EXPECT_EQ(character->e_buff[kBuffLightBringer][0], 4);
    EXPECT_GT(10000 - hp(second), 300) << "the second target takes the light too";
    sys_entity& third = actor(340, 1);
    b.event_user(1);
    tick(b);
    EXPECT_TRUE(b.has_hit(third.id()));
    EXPECT_EQ(character->e_buff[kBuffLightBringer][0], 3);
    hit(*character, [](sys_deter& d) { d.d_type_element = 2; });
    EXPECT_EQ(character->e_buff[kBuffLightBringer][0], 3);
}

// The orb chance is 10 + 1.5 x the Refine Mana level: a draw of 9 makes
// orbs at level 0 and none at -1 (never learned, 8.5).
TEST_F(HitExtras, SpOrbsComeAtTenPerCentWithRefineManaZeroAndEightAndAHalfWithoutIt) {
    std::uint64_t seed = 0;
    for (std::uint64_t s = 1; s < 100000 && seed == 0; ++s) {
        eng::game_rng().set_seed(s);
        const eng::Real draw = rolls_after(kDrawsBeforeThorns).random(100);
        if (draw > 8.5 && draw <= 10) seed = s;
    }
    ASSERT_NE(seed, 0u);
    for (const eng::Real level : {-1.0, 0.0}) {
        SCOPED_TRACE(level);
        fresh();
        character->e_buff[kBuffRefineMana] = {-1, level, -1, -1, -1};
        eng::game_rng().set_seed(seed);
        sys_deter& b = hit(*character);
        const int orbs = count<item_orb>();
        const eng::Real cooldown = character->e_buff[kBuffRefineMana][0];
        if (level < 0) {
            EXPECT_EQ(orbs, 0);
            EXPECT_EQ(cooldown, -1);
            continue;
        }
        EXPECT_GE(orbs, 1);
        EXPECT_LE(orbs, 3);
        EXPECT_GE(cooldown, 60);
        EXPECT_LE(cooldown, 180);
        run().world.for_each<item_orb>([&](const item_orb& o) { EXPECT_EQ(o.xstart, b.x); });
        // A running cooldown makes none, whatever the draw.
        run().world.destroy_type(eng::type_of<item_orb>());
        eng::game_rng().set_seed(seed);
        hit(*character);
        EXPECT_EQ(count<item_orb>(), 0);
    }
}

// Endure's armor comes with the hit that triggers it but does not guard it:
// that hit still hurts, the next one does not.
TEST_F(HitExtras, EndureDoesNotGuardTheHitThatTriggersIt) {
    struct Case {
        const char* name;
        eng::Real level, cooldown;
        bool armored_before;
        bool fires;
    };
    const Case cases[] = {
        {"level 50, sure to fire", 50, -1, false, true},
        {"never learned", -1, -1, false, false},
        {"cooling down", 50, 30, false, false},
        {"already in full armor", 50, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        character->e_buff[kBuffEndure] = {c.cooldown, c.level, -1, -1, -1};
        if (c.armored_before) character->e_buff[kBuffSuperArmor] = {100, -1, -1, -1, -1};
        hit(*monster, [](sys_deter& d) { d.d_target_motion = 10; });
        EXPECT_EQ(character->e_stand, c.armored_before ? 0 : 4) << "the triggering hit";
        const auto& sa = character->e_buff[kBuffSuperArmor];
        if (!c.fires) {
            EXPECT_EQ(character->e_buff[kBuffEndure][0], c.cooldown);
            continue;
        }
        EXPECT_EQ(sa[0], 12 + 6 * 50);
        EXPECT_EQ(sa[1], -1);
        EXPECT_EQ(character->e_buff[kBuffEndure][0], 300 + 3 * 50);
        character->e_stand = 0;
        character->e_motion_delay = -1;
        hit(*monster, [](sys_deter& d) { d.d_target_motion = 10; });
        EXPECT_EQ(character->e_stand, 0) << "the next hit";
    }
}

// Preservation cuts the triggering hit to 40-60 % and leaves two white
// afterimages on the character; it then waits 1800 ticks. The draws: the
// element, the effect point, Endure's, Preservation's, then the cut.
TEST_F(HitExtras, PreservationCutsTheTriggeringHitAndStartsItsCooldown) {
    struct Case {
        const char* name;
        eng::Real level, cooldown;
        bool cuts;
    };
    const Case cases[] = {
        {"level 100", 100, -1, true},
        {"cooling down", 100, 5, false},
        {"never learned", -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        character->e_buff[kBuffEndure] = {-1, -1, -1, -1, -1};
        character->e_buff[kBuffPreservation] = {c.cooldown, c.level, -1, -1, -1};
        eng::Rng rolls = rolls_after(kDrawsBeforeThorns + 2);
        const eng::Real cut = rolls.random_range(0.4, 0.6);
        hit(*monster);
        EXPECT_EQ(10000 - hp(*character), c.cuts ? std::floor(300 * cut) : 300);
        EXPECT_EQ(character->e_buff[kBuffPreservation][0], c.cuts ? 1800 : c.cooldown);
        EXPECT_EQ(count<eff_afterimage_obj>(), c.cuts ? 2 : 0);
        run().world.for_each<eff_afterimage_obj>([&](const eff_afterimage_obj& a) {
            EXPECT_EQ(a.follow_check, character->id());
            EXPECT_EQ(a.type, 2);
            EXPECT_EQ(a.depth, character->depth - 1);
        });
    }
}

}  // namespace
}  // namespace vm
