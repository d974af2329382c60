/*
 * Checks what an order for an allied fighter produces: its skills, AI rows, strength, patrol and
 * looks. A fixture puts a player in a room without waves, and its call() fills in an order, fires
 * it, runs one frame and returns the ally that appeared on team 0. The tests are mostly tables
 * whose cases share one room, so each case destroys its ally before the next is called. What is
 * checked is read back from the ally, its equipment layers and its aura.
 */
#include "game/stage/ally_order.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/actors/actor_create.h"
#include "game/actors/actor_skills.h"
#include "game/actors/armour_aura.h"
#include "game/actors/equipment_layer.h"
#include "tests/game/stage/wave_fixture.h"

namespace vm {
namespace {

using stage_test::WaveRoom;

class AllyOrder : public WaveRoom {
  protected:
    void SetUp() override {
        WaveRoom::SetUp();
        enter_level({}, false);
        // The id is kept in the fixture and in the shared globals, so that game code which looks
        // up the player finds the same actor that call() uses as the caller.
        player_id = re_entity_create(300, kFloorY, 0, 0, 1, -1);
        g2().player_id = player_id;
    }
    // Calls an ally of the character at the player, as the wave manager and
    // the modes do, and lets the frame of its set-up pass.
    sys_entity& call(int character, eng::Real level,
                     const std::function<void(ally_create_obj&)>& fill = {}) {
        sys_entity& player = *run().world.get<sys_entity>(player_id);
        auto* order = run().world.create<ally_create_obj>(player.x, player.y);
        order->spawn_id = character;
        order->creater_id = player_id;
        order->spawn_lv = level;
        if (fill) fill(*order);
        // The id is copied while the order still exists. The order removes itself by the end of
        // the frame, after which its pointer must not be used.
        const eng::InstId order_id = order->id();
        // The event acts on the fields as they stand, so the caller's fill has to run before it.
        order->event_user(0);
        run().frame();
        EXPECT_FALSE(run().world.exists(order_id));
        sys_entity* ally = nullptr;
        // The player is on team 0 as well and can be of the character called, so it is left out by
        // id. If several allies matched, the last would win, which is why the tests destroy
        // theirs.
        for (sys_entity* e : team(0))
            if (e->e_id == character && e->id() != player_id) ally = e;
        EXPECT_NE(ally, nullptr);
        return *ally;
    }
    eng::InstId player_id = eng::kNoone;
};

TEST_F(AllyOrder, TheAllysSkillsFollowItsCharacterAndLevel) {
    struct Case {
        int character, level;
        std::vector<std::pair<int, int>> learned;  // skill, level
        std::vector<int> not_learned;
        std::array<int, 3> slots;  // -9: not the order's
        int ai_rows;
    };
    // Neighbouring rows pin the levels at which skills arrive. For character 0, level 4 gives
    // skill 10 alone, level 5 adds skill 3 at level 0, and by level 12 skill 12 is there at level
    // 2 and fills the second slot.
    const Case cases[] = {
        {0, 4, {{10, 3}}, {3, 12, 4, 14}, {10, -9, -9}, 1},
        {0, 5, {{10, 3}, {3, 0}}, {12, 4, 14}, {10, -9, -9}, 1},
        {0, 12, {{10, 3}, {3, 0}, {12, 2}}, {4, 14}, {10, 12, -9}, 2},
        {0, 25, {{10, 3}, {3, 0}, {12, 3}, {4, 0}, {14, 3}}, {}, {10, 12, 14}, 3},
        {1, 20, {{21, 3}, {31, 0}, {27, 3}, {33, 0}, {23, 0}}, {}, {21, 27, 23}, 3},
        {1, 1, {{21, 1}}, {31, 27, 33, 23}, {21, -9, -9}, 1},
        {2, 10, {{61, 3}, {63, 0}}, {65}, {61, 63, -9}, 2},
        {2, 22, {{61, 3}, {63, 3}, {65, 2}}, {}, {61, 63, 65}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.character) + " at " + std::to_string(c.level));
        sys_entity& ally = call(c.character, c.level);
        EXPECT_EQ(ally.e_status_0[1][1], c.level);
        // Two queries are needed because a skill can be learned at level 0: the last argument 0
        // asks whether it is learned, and 1 asks for its level. The level alone would not tell the
        // two apart at a glance.
        for (const auto& [skill, level] : c.learned) {
            EXPECT_EQ(re_entity_learn_skill_check(ally, skill, 0), 1) << skill;
            EXPECT_EQ(re_entity_learn_skill_check(ally, skill, 1), level) << skill;
        }
        for (const int skill : c.not_learned)
            EXPECT_EQ(re_entity_learn_skill_check(ally, skill, 0), 0) << skill;
        for (std::size_t n = 0; n < 3; ++n) {
            if (c.slots[n] == -9) continue;
            EXPECT_EQ(ally.e_skill[n], c.slots[n]) << n;
            // Row n of the AI table starts with the number of the slot it casts, so row and slot
            // must stay in step.
            EXPECT_EQ(ally.e_ai_skill[n][0], static_cast<eng::Real>(n));
            EXPECT_EQ(ally.e_ai_skill[n][1], 38);
        }
        // In the table above, the row count equals the number of slots that are not -9: {10, 12,
        // -9} goes with 2 rows.
        EXPECT_EQ(ally.e_ai_skill_count, c.ai_rows);
        run().world.destroy(ally.id());
    }
}

TEST_F(AllyOrder, EachCharactersAiRowsSayWhenItsSkillsAreCast) {
    using Row = std::array<eng::Real, 6>;
    const std::array<std::array<Row, 3>, 3> rows = {{
        {{{0, 38, 200, 150, 10, 300}, {1, 38, 200, 300, 5, 600}, {2, 38, 200, 150, 2, 900}}},
        {{{0, 38, 500, 150, 10, 300}, {1, 38, 800, 150, 5, 600}, {2, 38, 300, 300, 2, 900}}},
        {{{0, 38, 800, 150, 10, 300}, {1, 38, 0, 0, 5, 900}, {2, 38, 75, 300, 1, 900}}},
    }};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        // Level 30 is above the levels at which the previous table shows all three slots filled,
        // so no row is left unset for any character.
        const sys_entity& ally = call(c, 30);
        for (std::size_t n = 0; n < 3; ++n)
            EXPECT_EQ(ally.e_ai_skill[n], rows[static_cast<std::size_t>(c)][n]) << n;
    }
}

TEST_F(AllyOrder, TheAllysStrengthPatrolAndLooksComeFromTheOrder) {
    struct Case {
        const char* name;
        int character;
        eng::Real level, atk, def;
        int w_grade, a_grade;
        eng::Real attack, defence, level_seen;
        bool aura;
    };
    // The expected strengths fit ten points for each level, with anything below 1 raised to 1:
    // attack level 4 gives 40, defence level 2 gives 20, and 0 gives 10 for both. The ally's own
    // level 0 is likewise seen as 1.
    const Case cases[] = {
        {"levels below 1 count as 1", 0, 0, 0, -3, 0, 0, 10, 10, 1, false},
        {"refined, aura from grade 3", 0, 8, 4, 2, 7, 3, 40, 20, 8, true},
        {"grade 2 has no aura", 1, 3, 1, 1, 5, 2, 10, 10, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An aura left by the case before would be found by first() below and be taken for this
        // ally's.
        run().world.destroy_type(eng::type_of<eff_armor_grade>());
        sys_entity& ally = call(c.character, c.level, [&](ally_create_obj& o) {
            o.atk_lv = c.atk;
            o.def_lv = c.def;
            o.w_grade = c.w_grade;
            o.a_grade = c.a_grade;
            o.return_time = 120;
        });
        EXPECT_EQ(ally.e_status_0[1][1], c.level_seen);
        EXPECT_EQ(ally.e_status_3[0], c.attack);
        // The current and the original table must agree, or a later reset to the original values
        // would change the ally's strength.
        EXPECT_EQ(ally.e_status_3_orig[0], c.attack);
        EXPECT_EQ(ally.e_status_3[1], c.defence);
        EXPECT_EQ(ally.e_status_3_orig[1], c.defence);
        EXPECT_EQ(ally.summoner_id, player_id);
        EXPECT_EQ(ally.e_ai_patrol_target, player_id);
        EXPECT_EQ(ally.e_ai_patrol_return, 120);
        EXPECT_EQ(ally.t_id, 0);
        int layers = 0;
        for (const eng::InstId id : ally.e_layer_id) {
            // Entries of the layer table need not name a live layer, so those that don't resolve
            // are skipped. The count afterwards keeps the test from passing with no layer looked
            // at.
            if (const auto* layer = run().world.get<layer_parent_obj>(id)) {
                EXPECT_EQ(layer->grade_effect, c.w_grade);
                ++layers;
            }
        }
        EXPECT_GT(layers, 0);
        const auto* aura = run().world.first<eff_armor_grade>();
        EXPECT_EQ(aura != nullptr, c.aura);
        if (aura != nullptr) {
            EXPECT_EQ(aura->creater_id, ally.id());
            EXPECT_EQ(aura->grade_item, c.a_grade);
        }
        run().world.destroy(ally.id());
    }
}

TEST_F(AllyOrder, TheThirdCharactersPetPowerGrowsWithTheAttackLevel) {
    // An actor of the same character made without an order gives the base value, so the test holds
    // whatever the character's own tables say.
    const eng::InstId plain = re_entity_create(600, kFloorY, 2, 0, 0, -1);
    const double base = run().world.get<sys_entity>(plain)->e_status_item[2][17];
    // It must be gone before call() searches for an actor of this character.
    run().world.destroy(plain);
    // Both sums fit 10 plus 5 for each attack level, with 0 counted as 1: 15 at level 0 and 25 at
    // level 3.
    for (const auto& [atk, added] : {std::pair{0.0, 15.0}, std::pair{3.0, 25.0}}) {
        // The explicit copy in the capture is there because a structured binding can't be captured
        // by name before C++20.
        sys_entity& ally = call(2, 5, [atk = atk](ally_create_obj& o) { o.atk_lv = atk; });
        EXPECT_EQ(ally.e_status_item[2][17], base + added) << atk;
        run().world.destroy(ally.id());
    }
}

}  // namespace
}  // namespace vm
