/*
 * Checks the list of stage rooms against the runtime's room table, then the way a room description
 * becomes live instances. The second test registers its own type, defines a room from a
 * description and enters it, in that order, since names are looked up while the room is defined
 * and instances are made on entry.
 */
#include "game/stage/stage_rooms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/core/registry.h"
#include "game/core/rooms.h"
#include "game/startup/game.h"

namespace vm {
namespace {

TEST(StageRooms, StoryMapsModeTutorialAndDeveloperRoomsAreTheStagesOwn) {
    eng::Runtime run;
    game_register(run);
    const auto rooms = stage_rooms();
    EXPECT_EQ(rooms.size(), 72u + 5u);
    // A set drops duplicates, so equal sizes at the end prove that no two rooms share a number.
    std::set<int> numbers;
    for (const StageRoom& r : rooms) {
        numbers.insert(r.number);
        EXPECT_TRUE(r.instances.empty()) << r.name;
        EXPECT_EQ(run.rooms.name(r.number), r.name);
    }
    EXPECT_EQ(numbers.size(), rooms.size());
    const std::pair<int, const char*> cases[] = {
        {13, "act_1_1_0_room"},  {14, "act_1_1_1_room"},  {31, "act_2_1_0_room"},
        {84, "act_4_6_2_room"},  {85, "act_1_def_room"},  {86, "act_2_suv_room"},
        {87, "tutorial_0_room"}, {88, "tutorial_1_room"}, {93, "test_room"},
    };
    for (const auto& [number, name] : cases) EXPECT_EQ(run.rooms.find(name), number) << name;
}

// A placed type with the fields a level sets.
class sr_point final : public eng::Instance {
  public:
    eng::Real wave = 0;
    eng::InstId patrol_target_fix = eng::kNoone;
    eng::Real wave_at_create = -1;

  protected:
    void on_create() override {
        // Overwrites wave on creation. A level value of 2 can only survive if the fields are
        // applied after this has run.
        wave = 1;
        wave_at_create = wave;
    }
};

TEST(StageRooms, PlacedInstancesComeByTypeNameWithTheirFieldsAndReferences) {
    eng::Runtime run;
    game_register(run);
    GameRegistry(run)
        .type<sr_point>("sr_point")
        .number("wave", &sr_point::wave)
        .instance("patrol_target_fix", &sr_point::patrol_target_fix);

    StageRoom room{200, "sr_room", 640, 480, {}};
    // The first points at the third, which does not exist yet when it is made.
    room.instances.push_back(
        {"sr_point", 10, 20, {{"wave", 2.0}, {"patrol_target_fix", InstanceRef{2}}}});
    // Skipped when the room is made, yet it keeps its place in the list: InstanceRef{2} still
    // means the third entry, which becomes the second point.
    room.instances.push_back({"no_such_type", 0, 0, {}});
    room.instances.push_back({"sr_point", 30, 40, {}});
    // Empties the log so that the comparison sees only what defining the room writes.
    eng::clear_log();
    ASSERT_TRUE(run.rooms.define(stage_room_def(room)));
    EXPECT_EQ(eng::log_lines(),
              std::vector<std::string>{"room sr_room: no object type \"no_such_type\""});

    run.rooms.enter(200);
    std::vector<sr_point*> points;
    run.world.for_each<sr_point>([&](sr_point& p) { points.push_back(&p); });
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->x, 10);
    EXPECT_EQ(points[0]->wave_at_create, 1);
    EXPECT_EQ(points[0]->wave, 2);
    EXPECT_EQ(points[0]->patrol_target_fix, points[1]->id());
    // With no fields given, the value from on_create stays.
    EXPECT_EQ(points[1]->wave, 1);
    EXPECT_EQ(points[1]->patrol_target_fix, eng::kNoone);
}

}  // namespace
}  // namespace vm
