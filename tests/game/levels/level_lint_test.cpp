/*
 * Checks the level linter from both sides: the shipped stage rooms must pass without a word, and
 * rooms with one deliberate fault must be refused with the right reason. Text goes through check,
 * which reads it into a room and lints that, and returns the complaints as lines. Faults are made
 * by replacing a piece of text in a sound room, so every case first depends on the unedited room
 * passing. Story map faults start from a small map held here, while mode and tutorial faults start
 * from the real asset files.
 */
#include "game/stage/level_lint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/world/object_type.h"
#include "game/stage/level_file.h"

namespace vm {
namespace {

std::string read_text(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty string, not an error, so the complaint comes
    // later from the caller's checks.
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string asset_level(const std::string& room_name) {
    // The path starts from a directory fixed at build time, so the tests do not depend on where
    // they are run.
    return read_text(std::filesystem::path(VESMIRE_SOURCE_DIR) / "assets" / "levels" /
                     level_file_name(room_name));
}

// What the reader and the linter say of a level file's text: empty when the
// room is sound.
std::vector<std::string> check(const std::string& text, const std::string& file) {
    std::string error;
    const auto room = read_level(text, file, &error);
    // Text that cannot be read gives no room to lint, so the reader's error is then the only line.
    if (!room) return {error};
    return lint_level(*room, file);
}

// Comparing one string with "" prints every complaint when a check fails, where a count would only
// say how many.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

// text with its one `from` replaced by `to`; a fixture that lost the text
// it is edited at fails the test instead of checking nothing.
std::string edited(std::string text, const std::string& from, const std::string& to) {
    // Only the first match is replaced, so `from` needs enough text around it to reach the
    // intended instance.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "fixture has no " << from;
    // The failed expectation above does not stop the test, so this guard keeps replace from
    // throwing on a position that was not found.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(LevelLint, EveryStageRoomFileKeepsTheLevelRules) {
    int rooms = 0;
    for (const StageRoom& room : stage_rooms()) {
        const std::string file = "levels/" + level_file_name(room.name);
        EXPECT_EQ(joined(check(asset_level(room.name), file)), "") << room.name;
        ++rooms;
    }
    // Without the count, a room dropped from the list, or an empty list, would pass unnoticed.
    EXPECT_EQ(rooms, 77);
}

// The last map of act 1 stage 1 at its smallest: a first wave, a gate, and
// the boss behind it.
constexpr const char* kBossMap = R"({
  "room": 15, "name": "act_1_1_2_room", "width": 2000, "height": 720,
  "instances": [
    {"type": "sys_game", "x": 0, "y": 0},
    {"type": "sys_stage_maneger", "x": 0, "y": 0},
    {"type": "block_0", "x": 0, "y": 640, "w": 2000, "h": 80},
    {"type": "player_create_obj", "x": 160, "y": 576},
    {"type": "enemy_1000_create_obj", "x": 600, "y": 576},
    {"type": "enemy_1002_create_obj", "x": 700, "y": 576, "fields": {"kill_spawn": 1}},
    {"type": "parent_wave_gate", "x": 1000, "y": 320, "w": 64, "h": 640, "fields": {"wave": 2}},
    {"type": "eff_stage_door_obj", "x": 1000, "y": 512},
    {"type": "stg_gate_veil_right", "x": 1032, "y": 0, "fields": {"wave": 2}},
    {"type": "enemy_1007_create_obj", "x": 1600, "y": 576,
     "fields": {"wave": 2, "is_boss": 1, "champ_fix": -1}}
  ],
  "tiles": [{"depth": 1000000, "image": "stg_tiles_act1", "tiles": [
    [0, 640, 0, 0, 250, 80], [250, 640, 0, 0, 250, 80], [500, 640, 0, 0, 250, 80],
    [750, 640, 0, 0, 250, 80], [1000, 640, 0, 0, 250, 80], [1250, 640, 0, 0, 250, 80],
    [1500, 640, 0, 0, 250, 80], [1750, 640, 0, 0, 250, 80]]}]
})";

TEST(LevelLint, ABrokenStoryMapIsRefusedWithItsFileLineAndReason) {
    const std::string file = "levels/act_1_1_2_room.json";
    // Fatal, because with a complaint already in the base map the cases below could pass for the
    // wrong reason.
    ASSERT_EQ(joined(check(kBossMap, file)), "");

    struct Case {
        const char* fault;
        const char* from;
        const char* to;
        const char* reason;
    };
    // A spawn without a wave field belongs to wave 1, which is why the moved enemy_1002 is
    // reported under that wave. The gate's y is its middle: 320 + 640 / 2 reaches the floor at
    // 640, while a height of 500 ends at 570. Ground is checked against the tiles drawn over it:
    // without the tile at 1000, 250 wide and 80 high, its centre (1125, 680) is bare.
    const Case cases[] = {
        {"a second stage controller", R"({"type": "sys_game", "x": 0, "y": 0},)",
         R"({"type": "sys_game", "x": 0, "y": 0}, {"type": "sys_game", "x": 0, "y": 0},)",
         "one sys_game, this one 2"},
        {"no player", R"("player_create_obj")", R"("enemy_1000_create_obj")",
         "one player_create_obj, this one 0"},
        {"the player in wave 1", R"("x": 160, "y": 576})",
         R"("x": 160, "y": 576, "fields": {"wave": 1}})", "the player's spawn is wave 0"},
        {"a pit at the far end", R"("w": 2000, "h": 80)", R"("w": 1500, "h": 80)",
         "a pit from x 1500"},
        {"a spawn over the pit", R"("w": 2000, "h": 80)", R"("w": 1500, "h": 80)",
         "no floor below x 1600"},
        {"a spawn inside the ground", R"("x": 600, "y": 576)", R"("x": 600, "y": 660)",
         "inside a solid"},
        {"a skipped wave", R"("wave": 2, "is_boss")", R"("wave": 3, "is_boss")",
         "wave 3 never starts: the map ends at wave 2"},
        {"a gate of wave 0", R"("fields": {"wave": 2}},
    {"type": "eff)",
         R"("fields": {"wave": 0}},
    {"type": "eff)",
         "a gate's wave is 1 or more"},
        {"a first-wave monster behind the gate", R"("x": 700, "y": 576)", R"("x": 1200, "y": 576)",
         "wave 1 stands right of the gate of wave 2"},
        {"the boss before its gate", R"("x": 1600, "y": 576)", R"("x": 800, "y": 576)",
         "wave 2 stands left of the gate of wave 2"},
        {"a dispenser spilling past the next gate", R"({"type": "parent_wave_gate")",
         R"({"type": "entity_dispenser", "x": 800, "y": 500, "w": 400, "h": 64},
    {"type": "parent_wave_gate")",
         "wave 1 stands right of the gate of wave 2"},
        {"a veil no gate removes", R"("x": 1032, "y": 0, "fields": {"wave": 2})",
         R"("x": 1032, "y": 0, "fields": {"wave": 3})", "no gate of wave 3 takes this veil away"},
        {"a door glow away from its gate", R"("x": 1000, "y": 512)", R"("x": 1300, "y": 512)",
         "a door glow stands on a gate"},
        {"a gate the player walks under", R"("w": 64, "h": 640)", R"("w": 64, "h": 500)",
         "does not reach down to the floor"},
        {"more kills than the wave gives", R"({"kill_spawn": 1})", R"({"kill_spawn": 2})",
         "kill_spawn 2 holds wave 1 open for ever: the points before it give 1 kills at most"},
        {"a placed champion", R"("champ_fix": -1)", R"("champ_fix": 1)",
         "champions are drawn when the map starts"},
        {"a boss in the champion draw", R"(, "champ_fix": -1)", "",
         "a presented spawn keeps out of the champion draw"},
        {"a boss kind that does not exist", R"("is_boss": 1)", R"("is_boss": 3)",
         "is_boss is 0, 1 or 2"},
        {"a mode controller in a story map", R"("sys_stage_maneger")", R"("sys_mode_survival")",
         "this room's controller is sys_stage_maneger"},
        {"an exit portal in a stage's last map", R"({"type": "eff_stage_door_obj")",
         R"({"type": "entity_warp_point", "x": 1800, "y": 640}, {"type": "eff_stage_door_obj")",
         "a stage's last map has no exit portal"},
        {"ground no tile draws", R"([1000, 640, 0, 0, 250, 80], )", "",
         "block_0 at (0, 640): no tile draws it at (1125, 680)"},
        {"ground drawn in the air", R"([0, 640, 0, 0, 250, 80])",
         R"([0, 640, 0, 0, 250, 80], [300, 300, 0, 128, 64, 16])",
         "a tile at (300, 300) draws ground where no block is"},
        {"map 0 without its exit portal", R"("room": 15, "name": "act_1_1_2_room")",
         R"("room": 13, "name": "act_1_1_0_room")", "maps 0 and 1 lead on through an exit portal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string all = joined(check(edited(kBossMap, c.from, c.to), file));
        // A search and not an exact match, since one edit can break several rules: the block cut
        // to 1500 leaves both a pit and a boss without floor, and two cases each look for one of
        // these complaints.
        EXPECT_NE(all.find(c.reason), std::string::npos) << all;
        // rfind with position 0 matches only at the start, so this asks that the output begin with
        // the file name.
        EXPECT_EQ(all.rfind(file + ":", 0), 0u) << all;
    }
    // A portal over the player's head cannot be entered from the floor.
    const std::string map0 = edited(edited(kBossMap, R"("room": 15, "name": "act_1_1_2_room")",
                                           R"("room": 13, "name": "act_1_1_0_room")"),
                                    R"({"type": "eff_stage_door_obj")",
                                    R"({"type": "entity_warp_point", "x": 1800, "y": 640},
    {"type": "eff_stage_door_obj")");
    // The portal alone makes the renamed map sound, so the complaint below comes from its height
    // only.
    EXPECT_EQ(joined(check(map0, file)), "");
    // The closing brace in the searched text picks the portal, because the ground block's y of 640
    // is followed by more fields. Raised from 640 to 560, the portal hangs 80 above the floor.
    const std::string floating = joined(check(edited(map0, R"("y": 640})", R"("y": 560})"), file));
    EXPECT_NE(floating.find("stands 80 px above its floor"), std::string::npos) << floating;

    // The line is the instance's own.
    const auto lines = check(edited(kBossMap, R"("is_boss": 1)", R"("is_boss": 3)"), file);
    // Exactly one complaint, so the line inspected next is the one for this fault.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(file + ":13: enemy_1007_create_obj at (1600, 576): ", 0), 0u)
        << lines[0];
}

TEST(LevelLint, ModeAndTutorialRoomsAreRefusedWithoutWhatTheirControllersNeed) {
    struct Case {
        const char* fault;
        const char* room;
        const char* from;
        const char* to;
        const char* reason;
    };
    // The numbers sit close to what each rule needs. The stone stands at x 1216, and the defence
    // floor is cut to start at 1280 while its right end stays at 1280 + 1152 = 2432, so the hole
    // lies under the stone. A survival width of 1600 falls below the 1680 the bands must exceed.
    // Moving a wave 6 entry to 7 leaves a gap, so the tutorial map ends at wave 5.
    const Case cases[] = {
        {"a mode player spawn nothing starts", "act_2_suv_room", R"(, "fields": {"spawn_time": 0})",
         "", "spawn_time 0"},
        {"survival too narrow for its bands", "act_2_suv_room", R"("width": 2560)",
         R"("width": 1600)", "the spawn bands need more than 1680"},
        {"defence with no boss marker", "act_1_def_room", R"("boss_spawn": 1)",
         R"("boss_spawn": 0)", "one of them with boss_spawn 1"},
        {"defence with a hole under the stone", "act_1_def_room", R"("x": 0, "y": 640, "w": 2432)",
         R"("x": 1280, "y": 640, "w": 1152)", "no floor under the stone's place (1216, 528)"},
        {"defence ending at the stone", "act_1_def_room", R"("width": 2432)", R"("width": 1500)",
         "past the stone"},
        {"the combat tutorial's boss on time", "tutorial_1_room", R"("time": 600)",
         R"("time": 500)", "sets time 600"},
        {"the combat tutorial's last gate missing", "tutorial_1_room", R"("id": "3999")",
         R"("id": "3998")", "no instance \"3999\""},
        {"the movement tutorial a wave short", "tutorial_0_room", R"("fields": {"wave": 6)",
         R"("fields": {"wave": 7)", "the map ends at wave 5; the tutorial's hints end at wave 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string file = "levels/" + level_file_name(c.room);
        // The asset must pass as it stands, so a room that was changed and no longer keeps the
        // rules is reported here and not as a missing reason.
        ASSERT_EQ(joined(check(asset_level(c.room), file)), "");
        // Each edit starts from freshly read text, so faults do not pile up from one case to the
        // next.
        const std::string all = joined(check(edited(asset_level(c.room), c.from, c.to), file));
        EXPECT_NE(all.find(c.reason), std::string::npos) << all;
    }
}

}  // namespace
}  // namespace vm
