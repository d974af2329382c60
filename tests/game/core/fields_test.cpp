/*
 * Checks that the fields of a registered type can be set and read by name, as level data does, and
 * that a clashing registration stops the program. The suite registers a parent type and its child
 * once; each test then creates instances in its own runtime and goes through fields_apply,
 * field_set or field_get. A refused value leaves the instance as it was and yields a reason, which
 * field_set hands back and fields_apply logs.
 */
#include "game/core/fields.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/core/registry.h"

namespace vm {
namespace {

// A placed type as level data sees it, and a child that adds a field.
class ft_point : public eng::Instance {
  public:
    eng::Real wave = 0;
    int is_boss = 0;
    std::string depth_fix = "none";
    eng::InstId patrol_target_fix = eng::kNoone;
    std::array<int, 7> d_spawn_id{};

  protected:
    // Differs from the initial 0, so a test can tell that the handler has run before any field is
    // applied.
    void on_create() override { wave = 1; }
};
class ft_dispenser final : public ft_point {
  public:
    eng::Real life = 300;
};

// A pointer to member cannot name one element of an array, so this slot is registered through a
// function returning a reference to it.
int& spawn_id_2(ft_point& p) {
    return p.d_spawn_id[2];
}

class Fields : public ::testing::Test {
  protected:
    // Runs once for the suite, with a runtime that is gone before the first test. The tests rely
    // on the registered types and fields outliving it.
    static void SetUpTestSuite() {
        eng::Runtime run;
        GameRegistry reg(run);
        reg.type<ft_point>("ft_point")
            .number("wave", &ft_point::wave)
            .number("is_boss", &ft_point::is_boss)
            .text("depth_fix", &ft_point::depth_fix)
            .instance("patrol_target_fix", &ft_point::patrol_target_fix)
            .number("d_spawn_id[2]", spawn_id_2);
        reg.type<ft_dispenser, ft_point>("ft_dispenser").number("life", &ft_dispenser::life);
    }
    eng::Runtime run;
};

TEST_F(Fields, ValuesSetByNameAfterTheCreationHandlerWin) {
    auto* p = run.world.create<ft_dispenser>(0, 0);
    ASSERT_EQ(p->wave, 1);
    // The result counts the fields that were set: five declared by the parent and "life" by the
    // child. Numbers arrive as reals even where the member is an int.
    EXPECT_EQ(fields_apply(*p, {{"wave", 2.0},
                                {"is_boss", 1.0},
                                {"depth_fix", std::string("-5")},
                                {"patrol_target_fix", InstanceRef{100042}},
                                {"d_spawn_id[2]", 1017.0},
                                {"life", 600.0}}),
              6);
    EXPECT_EQ(p->wave, 2);
    EXPECT_EQ(p->is_boss, 1);
    EXPECT_EQ(p->depth_fix, "-5");
    EXPECT_EQ(p->patrol_target_fix, 100042);
    EXPECT_EQ(p->d_spawn_id[2], 1017);
    EXPECT_EQ(p->life, 600);
    FieldValue v;
    ASSERT_TRUE(field_get(*p, "is_boss", &v));
    EXPECT_EQ(v, FieldValue{1.0});
}

TEST_F(Fields, AnUnknownNameOrAValueOfAnotherKindChangesNothingAndSaysWhy) {
    auto* p = run.world.create<ft_point>(0, 0);
    struct Case {
        const char* name;
        FieldValue value;
        const char* why;
    };
    const Case cases[] = {
        {"waves", 3.0, "no field \"waves\""},
        {"life", 3.0, "no field \"life\""},  // the child's field, not the parent's
        {"wave", std::string("3"), "field \"wave\" takes a number, not a text"},
        {"depth_fix", 3.0, "field \"depth_fix\" takes a text, not a number"},
        {"patrol_target_fix", 100001.0,
         "field \"patrol_target_fix\" takes an instance, not a number"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(field_set(*p, c.name, c.value, &why)) << c.name;
        EXPECT_EQ(why, c.why);
    }
    EXPECT_EQ(p->wave, 1);
    EXPECT_EQ(p->depth_fix, "none");
    EXPECT_EQ(p->patrol_target_fix, eng::kNoone);

    // Emptied first, so that the one line expected below can only come from this call. The unknown
    // "waves" is skipped and not counted, and "wave" after it is still applied: 1 of 2.
    eng::clear_log();
    EXPECT_EQ(fields_apply(*p, {{"waves", 3.0}, {"wave", 4.0}}), 1);
    EXPECT_EQ(p->wave, 4);
    ASSERT_EQ(eng::log_lines().size(), 1u);
    EXPECT_EQ(eng::log_lines()[0], "fields: ft_point: no field \"waves\"");
}

TEST(Registration, ATickSlotTakenTwiceStopsTheProgram) {
    EXPECT_DEATH(
        {
            eng::Runtime run;
            GameRegistry reg(run);
            reg.hud_tick(HudTick::camera, [](eng::World&) {});
            reg.hud_tick(HudTick::camera, [](eng::World&) {});
        },
        "game registration: HUD tick entry 2 is registered twice");
}

TEST(Registration, ATypeWhoseNameIsTakenStopsTheProgram) {
    class ft_impostor final : public eng::Instance {};
    EXPECT_DEATH(
        {
            eng::Runtime run;
            GameRegistry(run).type<ft_impostor>("global2");
        },
        "object type \"global2\" cannot be defined");
}

}  // namespace
}  // namespace vm
