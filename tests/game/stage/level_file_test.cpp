/*
 * Checks how a level file becomes a room: parsing it, building the room, refusing a file with a
 * mistake and reading it ahead in parts. The fixture registers its own object type and room and
 * points the file system at a directory of its own, so a test writes the level text it needs and
 * then enters the room as the game would. Mistakes are mostly made by swapping one piece of the
 * good text, and they are recognised by the file, line and field named in the log. One test loads
 * the stage rooms from the source tree instead, and the last two call the JSON parser directly.
 */
#include "game/stage/level_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/world/object_type.h"
#include "game/core/fields.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/stage/level_json.h"
#include "game/stage/stage_controller.h"
#include "game/stage/stage_map_controller.h"
#include "tests/game/stage/stage_fixture.h"

namespace vm {
namespace {

using stage_test::StageTest;

// A placed piece with a field of each kind, recording what its creation
// handler saw.
class lv_gate final : public eng::Instance {
  public:
    eng::Real wave = 1;
    std::string label = "none";
    eng::InstId target = eng::kNoone;
    std::array<int, 3> spawn_id = {0, 0, 0};
    // Stays -1 until the creation handler has run. Afterwards it holds the value wave had at that
    // moment, which tells a field set before the handler from one set after it.
    eng::Real wave_at_create = -1;

  protected:
    void on_create() override { wave_at_create = wave; }
};

// The field table takes one accessor per field. With the index as a template argument, each array
// element gets its own function whose address can be passed.
template <std::size_t I>
int& spawn_id_of(lv_gate& g) {
    return g.spawn_id[I];
}

// A list in a level file is matched to these fields element by element, so "spawn_id": [1002,
// 1003] sets spawn_id[0] and spawn_id[1]. A fourth value would need a spawn_id[3], which is not
// defined, and is refused.
void define_fixture_types() {
    FieldTable<lv_gate>(eng::define_type<lv_gate>("lv_gate"))
        .number("wave", &lv_gate::wave)
        .text("label", &lv_gate::label)
        .instance("target", &lv_gate::target)
        .number("spawn_id[0]", &spawn_id_of<0>)
        .number("spawn_id[1]", &spawn_id_of<1>)
        .number("spawn_id[2]", &spawn_id_of<2>);
}

// Must equal the "room" number in kFixture, because a file written for another room is refused.
// The name below also decides which file is read.
constexpr int kFixtureRoom = 210;
constexpr const char* kFixtureName = "lv_fixture_room";

// The fixture room: the gate is listed before the two controllers, which
// are still made first.
const char* const kFixture = R"({
  "room": 210,
  "name": "lv_fixture_room",
  "width": 1600,
  "height": 600,
  "backgrounds": [
    {"layer": 2, "image": "back_0_bg", "x": 10, "y": 240, "htiled": true, "foreground": true}
  ],
  "instances": [
    {"id": "north", "type": "lv_gate", "x": 400, "y": 300, "xscale": 2,
     "fields": {"wave": 3, "label": "north", "target": "@south", "spawn_id": [1002, 1003]}},
    {"type": "sys_stage_maneger", "x": 0, "y": 0},
    {"type": "sys_game", "x": 0, "y": 0},
    {"id": "south", "type": "lv_gate", "x": 900, "y": 300}
  ],
  "tiles": [{"depth": 500, "image": "stg_tiles_act1", "tiles": [
    [0, 568, 64, 0, 64, 32]]}]
}
)";

class LevelFile : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        define_fixture_types();
        assets_ = game_run_.data_dir() / "assets";
        std::filesystem::create_directories(assets_ / "levels");
        // From here on levels are looked up under the test's own directory, which starts without a
        // level file.
        run().fs.set_asset_dir(assets_);
        eng::RoomDef def;
        def.number = kFixtureRoom;
        def.name = kFixtureName;
        // The definition holds the steps that load the room, not its contents, so a test can write
        // or change the file after the room has been defined.
        def.load_in_parts = level_room_loading(kFixtureRoom, kFixtureName);
        ASSERT_TRUE(run().rooms.define(std::move(def)));
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text has been written out before the caller goes on.
    void write_level(const std::string& text) {
        std::ofstream(assets_ / "levels" / level_file_name(kFixtureName), std::ios::trunc) << text;
    }
    // Looks for the text anywhere in a line and in all lines gathered so far, so a test clears the
    // log before the step it wants to check.
    bool logged(const std::string& part) const {
        for (const std::string& line : eng::log_lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path assets_;
};

TEST_F(LevelFile, ASmallRoomIsBuiltInItsOrderWithFieldsSetAfterEachCreationHandler) {
    write_level(kFixture);
    enter(kFixtureRoom);
    eng::World& w = run().world;
    EXPECT_EQ(run().rooms.width(), 1600);
    EXPECT_EQ(run().rooms.height(), 600);
    const eng::BackgroundLayer& band = run().rooms.background(2);
    EXPECT_TRUE(band.visible);
    EXPECT_TRUE(band.htiled);
    EXPECT_TRUE(band.foreground);
    EXPECT_EQ(band.image, run().assets.find_sprite("back_0_bg"));
    EXPECT_EQ(band.y, 240);
    // The tile lies at (0, 568) and is 64 by 32, so it covers x 0 to 63 and y 568 to 599. The
    // point (10, 580) is inside it, while (70, 580) further down is past its right edge.
    const eng::Tile* tile = run().rooms.tile_at(500, 10, 580);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->image, run().assets.find_sprite("stg_tiles_act1"));
    // The first two of the tile's six numbers are its place in the room; the last four are the
    // part cut from the image.
    const std::array<int, 4> part{tile->left, tile->top, tile->width, tile->height};
    EXPECT_EQ(part, (std::array<int, 4>{64, 0, 64, 32}));
    EXPECT_EQ(run().rooms.tile_at(500, 70, 580), nullptr);

    // The controllers come first, then the file's order.
    auto* game = w.first<sys_game>();
    auto* controller = w.first<sys_stage_maneger>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(controller, nullptr);
    // A lower id means made earlier. The file lists these two the other way round, so their order
    // does not come from the file.
    EXPECT_LT(game->id(), controller->id());
    std::vector<lv_gate*> gates;
    w.for_each<lv_gate>([&](lv_gate& g) { gates.push_back(&g); });
    ASSERT_EQ(gates.size(), 2u);
    EXPECT_LT(controller->id(), gates[0]->id());
    lv_gate& north = *gates[0];
    lv_gate& south = *gates[1];
    EXPECT_EQ(north.x, 400);
    EXPECT_EQ(north.image_xscale, 2);
    // The handler still saw the default of 1; the file's 3 was set after it had run.
    EXPECT_EQ(north.wave_at_create, 1);
    EXPECT_EQ(north.wave, 3);
    EXPECT_EQ(north.label, "north");
    // The file lists south after north, so the reference can only be resolved once the later
    // instance has its id.
    EXPECT_EQ(north.target, south.id());
    // The file gives two values, so the third element keeps its default.
    EXPECT_EQ(north.spawn_id, (std::array<int, 3>{1002, 1003, 0}));
    EXPECT_EQ(south.wave, 1);
    EXPECT_EQ(south.label, "none");

    // Every entry reads the file again.
    write_level(
        std::string(kFixture).replace(std::string(kFixture).find("\"wave\": 3"), 9, "\"wave\": 4"));
    // The room is left for the lobby first, so that the next step is a real new entry.
    ASSERT_TRUE(run().rooms.goto_room(kRoomLobby));
    run().frame();
    enter(kFixtureRoom);
    EXPECT_EQ(w.first<lv_gate>()->wave, 4);
}

TEST_F(LevelFile, ABadFileIsRefusedNamingFileLineAndFieldAndTheRoomIsNotEntered) {
    struct Case {
        const char* name;
        std::string text;
        // Starts with the colon before the line number. The check skips that character, because
        // the file prefix already ends in a colon.
        const char* logged;
    };
    const std::string file = "levels/lv_fixture_room.json:";
    // Swaps the first match of a piece of the good text. The piece must occur in kFixture, since
    // replace throws when find has found nothing.
    const auto with = [](const std::string& from, const std::string& to) {
        std::string t = kFixture;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const Case cases[] = {
        {"unknown type", with(R"("type": "lv_gate", "x": 900)", R"("type": "lv_gates", "x": 900)"),
         ":14: field \"type\": no object type \"lv_gates\""},
        {"missing field", with(R"("x": 900, )", ""), ":14: field \"x\": missing"},
        {"unknown field", with(R"("label": "north")", R"("lable": "north")"),
         ":11: field \"lable\": lv_gate has no field \"lable\""},
        {"unknown instance key", with(R"("xscale": 2)", R"("xscael": 2)"),
         ":10: field \"xscael\": unknown field"},
        {"bad value", with(R"("wave": 3)", R"("wave": "three")"),
         ":11: field \"wave\": expected a number, not \"three\""},
        {"bad reference", with("@south", "@west"),
         ":11: field \"target\": no instance \"@west\" in this room"},
        {"number for a reference", with(R"("@south")", "5"),
         ":11: field \"target\": expected an instance (\"@id\"), not a number"},
        {"too many array values", with("[1002, 1003]", "[1, 2, 3, 4]"),
         ":11: field \"spawn_id[3]\": lv_gate has no field \"spawn_id[3]\""},
        {"bad header", with(R"("width": 1600)", R"("width": 0)"),
         ":4: field \"width\": out of range"},
        {"unknown sprite", with("back_0_bg", "no_such_bg"),
         ":7: field \"image\": no sprite \"no_such_bg\""},
        {"a tile past its image", with("[0, 568, 64, 0, 64, 32]", "[0, 568, 224, 0, 64, 32]"),
         ":17: field \"tiles\": the part lies outside \"stg_tiles_act1\""},
        {"a tile short of a number", with("[0, 568, 64, 0, 64, 32]", "[0, 568, 64, 0, 64]"),
         ":17: field \"tiles\": a tile is [x, y, left, top, width, height]"},
        {"another room's file", with(R"("room": 210)", R"("room": 211)"),
         ":2: field \"room\": the file is for room 211, not 210"},
        {"syntax error", with(R"("height": 600,)", R"("height": 600)"), ":6: "},
        {"not an object", "[1, 2]", ":1: a level file holds one JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_level(c.text);
        // Without this, a message left by an earlier case could satisfy the check.
        eng::clear_log();
        // The refusal comes back from the call itself; no frame has to run first.
        EXPECT_FALSE(run().rooms.goto_room(kFixtureRoom));
        EXPECT_TRUE(logged(file + std::string(c.logged + 1)))
            << (eng::log_lines().empty() ? "" : eng::log_lines().back());
    }

    // A missing file, through the game's own room change: the lobby instead.
    std::filesystem::remove(assets_ / "levels" / level_file_name(kFixtureName));
    eng::clear_log();
    ASSERT_NE(re_room_change(kFixtureRoom, 0), nullptr);
    // The change takes some frames, so this waits for at most 40 and checks after each that the
    // refused room has not become the current one, even briefly.
    for (int f = 0; f < 40 && run().rooms.current() != kRoomLobby; ++f) {
        run().frame();
        ASSERT_NE(run().rooms.current(), kFixtureRoom);
    }
    EXPECT_EQ(run().rooms.current(), kRoomLobby);
    EXPECT_TRUE(logged("levels/lv_fixture_room.json: no file"));
}

TEST_F(LevelFile, ALevelReadAheadInPartsIsTheNextEntrysAndAMistakeFoundAheadStillRefusesIt) {
    write_level(kFixture);
    // load_ahead returns true for each part it has done and false when there is nothing left to
    // do, so the loop counts the parts.
    int parts = 0;
    while (run().rooms.load_ahead(kFixtureRoom)) ++parts;
    EXPECT_EQ(parts, 4);  // the file, its parse, the room read, the room built
    ASSERT_TRUE(run().rooms.goto_room(kFixtureRoom));
    run().frame();
    EXPECT_EQ(run().rooms.current(), kFixtureRoom);
    EXPECT_EQ(run().world.count(eng::type_of<lv_gate>()), 2);
    EXPECT_EQ(run().world.first<lv_gate>()->wave, 3);

    std::string bad = kFixture;
    bad.replace(bad.find(R"("wave": 3)"), 9, R"("wave": "three")");
    // Written after the good level has been entered, so reading ahead starts over with the new
    // text.
    write_level(bad);
    eng::clear_log();
    parts = 0;
    while (run().rooms.load_ahead(kFixtureRoom)) ++parts;
    // The text is still valid JSON, so the file and its parse succeed, and the wrong value is
    // found in the third part, where the room is read.
    EXPECT_EQ(parts, 3);  // none after the read that fails
    EXPECT_FALSE(run().rooms.goto_room(kFixtureRoom));
    // The log was last cleared before the reading ahead, so the message may come from there or
    // from the refused entry.
    EXPECT_TRUE(logged("levels/lv_fixture_room.json:11: field \"wave\": expected a number"));
}

TEST_F(LevelFile, EveryStageRoomHasAFileThatLoads) {
    // Replaces the directory chosen in SetUp with the assets in the source tree.
    run().fs.set_asset_dir(std::filesystem::path(VESMIRE_SOURCE_DIR) / "assets");
    int rooms = 0;
    for (const StageRoom& room : stage_rooms()) {
        SCOPED_TRACE(room.name);
        // Keeps the message printed on a failure to this room's own.
        eng::clear_log();
        ASSERT_TRUE(run().rooms.goto_room(room.number))
            << (eng::log_lines().empty() ? "" : eng::log_lines().back());
        run().frame();
        EXPECT_EQ(run().rooms.current(), room.number);
        EXPECT_EQ(run().world.count(eng::type_of<sys_game>()), 1);
        ++rooms;
    }
    // A shortened or empty room list would pass the loop unnoticed. Adding or removing a stage
    // room means changing this number.
    EXPECT_EQ(rooms, 77);
}

TEST(LevelJson, ValuesKeepTheLineTheyAreWrittenOn) {
    const char* text =
        "{\n  \"a\": 1,\n  \"b\": [\n    {\"c\": \"x\"},\n    2\n  ],\n  \"d\":\n    true\n}";
    level_json::ParseError error;
    const auto document = level_json::parse(text, &error);
    ASSERT_TRUE(document);
    // This pointer and the references below lead into the document, which has to stay alive while
    // they are used.
    const level_json::Value* v = &document->root();
    EXPECT_EQ(v->member("a")->line, 2);
    const level_json::Value& b = *v->member("b");
    EXPECT_EQ(b.line, 3);
    ASSERT_EQ(b.items.size(), 2u);
    EXPECT_EQ(b.items[0].line, 4);
    EXPECT_EQ(b.items[0].member("c")->line, 4);
    EXPECT_EQ(b.items[1].line, 5);
    EXPECT_EQ(v->member("d")->line, 7);  // a member carries its key's line

    EXPECT_FALSE(level_json::parse("{\n\"a\": 1,\n\"b\" 2\n}", &error));
    EXPECT_EQ(error.line, 3);
    EXPECT_NE(error.what.find("syntax error"), std::string::npos);
    // The brackets match, so it is the depth of 100 alone that gets this text refused.
    EXPECT_FALSE(level_json::parse(std::string(100, '[') + std::string(100, ']'), &error));
    EXPECT_NE(error.what.find("nested"), std::string::npos);
    // A text holds exactly one value: a second one after it is refused, and so is an empty text.
    EXPECT_FALSE(level_json::parse("{} {}", &error));
    EXPECT_FALSE(level_json::parse("", &error));
}

TEST(LevelJson, NestedValuesKeepTheirOrderKeysAndTexts) {
    const auto document = level_json::parse(
        R"({"m": [[1, 2], [], {"k": "v", "k": [true, null]}, [3]], "t": "\u00e9 \"q\"", "n": -0.5})",
        nullptr);
    ASSERT_TRUE(document);
    const level_json::Value& root = document->root();
    // The members of an object are stored as items in written order, each with its key, so they
    // can be reached by index as well as by name.
    ASSERT_EQ(root.items.size(), 3u);
    EXPECT_EQ(root.items[1].key, "t");
    EXPECT_EQ(root.member("t")->text, "\xc3\xa9 \"q\"");
    // -0.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(root.member("n")->number, -0.5);
    const auto& m = root.member("m")->items;
    ASSERT_EQ(m.size(), 4u);
    ASSERT_EQ(m[0].items.size(), 2u);
    EXPECT_EQ(m[0].items[1].number, 2);
    EXPECT_TRUE(m[1].items.empty());
    // An empty list keeps its kind and so stays distinct from null.
    EXPECT_EQ(m[1].kind, level_json::Value::Kind::array);
    // A key given twice is kept twice, in order.
    ASSERT_EQ(m[2].items.size(), 2u);
    EXPECT_EQ(m[2].items[0].text, "v");
    EXPECT_EQ(m[2].items[1].key, "k");
    ASSERT_EQ(m[2].items[1].items.size(), 2u);
    EXPECT_TRUE(m[2].items[1].items[0].boolean);
    EXPECT_EQ(m[2].items[1].items[1].kind, level_json::Value::Kind::null);
    ASSERT_EQ(m[3].items.size(), 1u);
    EXPECT_EQ(m[3].items[0].number, 3);
}

}  // namespace
}  // namespace vm
