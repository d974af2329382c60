/*
 * Checks the story scenes shown between rooms: which scene belongs to a destination and character,
 * how its pages turn, and where it leads. The destination in map_status and the per-character
 * flags at stage 99 of the act choose the scene, so they are written before the cutscene room is
 * entered. The room then either builds a scene object, which counts pages until the last is turned
 * and a fade begins, or goes straight on to loading. Timing is counted in single frames, so each
 * helper's own frames are part of the sums.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/save_file.h"
#include "game/frontend/cutscene.h"
#include "game/text/languages.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace vm::frontend_test {
namespace {

using Text = std::string __localize::*;

class Cutscene : public FrontendTest {
  protected:
    // Boots, makes the character current with the scene flags given and
    // enters the cutscene room heading for map_status.
    void start(int map_status, int character, int act = 1, int flags = 0) {
        // The order matters. Booting gives an empty save, and the room reads character, flags and
        // destination in the frame that enters it, so all three must be in place by then.
        boot();
        x_set_character(character);
        if (flags != 0) x_set_stage(character, act, 99, flags);
        g2().map_status = map_status;
        // Cleared so that a 1 found afterwards was set by the room itself.
        g2().preload_check = 0;
        enter(kRoomCutscene);
    }
    // Null when the scene was passed over or has ended, so tests check it before they read pages.
    o_ui_cutscene* scene() { return first<o_ui_cutscene>(); }
    // Takes two frames, one for the press and one for the release. Without the release the next
    // call would not be a new press.
    void touch() {
        run().input.touch_down(0, 400, 240);
        frames(1);
        run().input.touch_up(0);
        frames(1);
    }
    void attack() {
        run().input.key_down(g2().key_attack);
        frames(1);
        run().input.key_up(g2().key_attack);
        frames(1);
    }
    // The texts drawn in the next frame.
    std::vector<std::string> drawn_texts() {
        // Looking costs one frame of game time, which the prompt test includes in its tick count.
        run().recorder.begin_frame();
        frames(1);
        std::vector<std::string> out;
        for (const eng::DrawCmd& c : run().recorder.commands(eng::DrawOp::text))
            out.push_back(c.text);
        return out;
    }
};

TEST_F(Cutscene, EachSceneShowsItsPagesOncePerCharacterAndOtherwiseLeavesAtOnce) {
    struct Case {
        const char* name;
        int map_status, character, act, flags_before;
        std::vector<int> frames;  // empty: the scene is passed over
        Text first_text;
        int return_map, preload_check, flags_after;
    };
    using L = __localize;
    // Two flags share one value: 1 for the opening and 4 for the end of the act. The end scene
    // after a seen opening therefore leaves 1 + 4 = 5. Character 2 has no scenes, and its flags
    // stay at 0, so passing over for lack of a scene marks nothing as seen.
    const std::vector<Case> cases = {
        {"opening, 0", 13, 0, 1, 0, {2, 0, 1, 2, 2}, &L::LANG_SCENE_A1_S_PC0_1, 13, 1, 1},
        {"opening, 1", 13, 1, 1, 0, {0, 1, 2, 2}, &L::LANG_SCENE_A1_S_PC1_1, 13, 1, 1},
        {"act 1 end after the opening",
         30,
         0,
         1,
         1,
         {0, 1, 0},
         &L::LANG_SCENE_A1_E_PC0_1,
         kRoomLobby,
         0,
         5},
        {"act 1 end, 1", 30, 1, 1, 0, {0, 1, 0}, &L::LANG_SCENE_A1_E_PC1_1, kRoomLobby, 0, 4},
        {"act 2 end, 0", 48, 0, 2, 0, {1, 2}, &L::LANG_SCENE_A2_E_PC0_1, kRoomLobby, 0, 4},
        {"act 2 end, 1", 48, 1, 2, 0, {0, 1, 2}, &L::LANG_SCENE_A2_E_PC1_1, kRoomLobby, 0, 4},
        {"act 3 end, 0", 66, 0, 3, 0, {0, 1}, &L::LANG_SCENE_A3_E_PC0_1, kRoomLobby, 0, 4},
        {"act 3 end, 1", 66, 1, 3, 0, {0, 1}, &L::LANG_SCENE_A3_E_PC1_1, kRoomLobby, 0, 4},
        {"act 4 end, 0", 84, 0, 4, 0, {0, 0, 0}, &L::LANG_SCENE_A4_E_PC0_1, kRoomLobby, 0, 4},
        {"act 4 end, 1", 84, 1, 4, 0, {0, 0, 0}, &L::LANG_SCENE_A4_E_PC1_1, kRoomLobby, 0, 4},
        {"opening seen", 13, 0, 1, 1, {}, nullptr, 13, 1, 1},
        {"act 2 end seen", 48, 1, 2, 4, {}, nullptr, kRoomLobby, 0, 4},
        {"opening, 2", 13, 2, 1, 0, {}, nullptr, 13, 1, 0},
        {"act 4 end, 2", 84, 2, 4, 0, {}, nullptr, kRoomLobby, 0, 0},
    };
    for (const Case& c : cases) {
        start(c.map_status, c.character, c.act, c.flags_before);
        EXPECT_EQ(x_get_stage(c.character, c.act, 99), c.flags_after) << c.name;
        EXPECT_EQ(g2().preload_check, c.preload_check) << c.name;
        // With nothing to show, the room must be gone after one more frame, without a fade. The
        // loading room stands in between, and 80 frames are enough for it to finish.
        if (c.frames.empty()) {
            frames(1);
            EXPECT_EQ(run().rooms.current(), kRoomLoading) << c.name;
            EXPECT_EQ(count<sys_screen_fade_in>(), 0) << c.name << ": no fade";
            EXPECT_EQ(g2().next_room, c.return_map) << c.name;
            frames(80);
            EXPECT_EQ(run().rooms.current(), c.return_map) << c.name;
            continue;
        }
        ASSERT_EQ(run().rooms.current(), kRoomCutscene) << c.name;
        const o_ui_cutscene* s = scene();
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->return_map, c.return_map) << c.name;
        EXPECT_EQ(s->page_count, static_cast<int>(c.frames.size())) << c.name;
        EXPECT_EQ(s->page_img, c.frames) << c.name;
        // The expected text is a pointer to a member, resolved against the language loaded in this
        // boot, so the table needs no running game.
        EXPECT_EQ(s->page_dec.front(), loc().*c.first_text) << c.name;
        for (std::size_t i = 0; i < s->page_dec.size(); ++i) {
            EXPECT_FALSE(s->page_dec[i].empty()) << c.name << " page " << i;
            EXPECT_GE(s->page_spr[i], 0) << c.name << ": every page has its picture";
            EXPECT_EQ(s->page_spr[i], s->page_spr.front()) << c.name << ": one sheet a scene";
        }
        const eng::SpriteInfo* sheet = run().assets.sprite(s->page_spr.front());
        ASSERT_NE(sheet, nullptr) << c.name;
        // Frame indices start at 0, so a scene that uses frame 2 needs a sheet of at least 3
        // frames.
        EXPECT_GT(sheet->frames, *std::max_element(c.frames.begin(), c.frames.end())) << c.name;

        // Past the last page the fade leads to the scene's room.
        for (std::size_t i = 0; i < c.frames.size(); ++i) touch();
        frames(1);
        ASSERT_EQ(count<sys_screen_fade_in>(), 1) << c.name;
        EXPECT_EQ(first<sys_screen_fade_in>()->room_move, c.return_map) << c.name;
        int room = kRoomCutscene;
        // Polls until the destination is reached, since fade and loading take a varying number of
        // frames. The limit of 200 makes a missing change fail and not hang.
        for (int i = 0; i < 200 && room != c.return_map; ++i) {
            frames(1);
            room = run().rooms.current();
        }
        EXPECT_EQ(room, c.return_map) << c.name;
        EXPECT_EQ(count<o_ui_cutscene>(), 0) << c.name;
    }
}

// Only the stage info window and the result screen lead here, with the
// room of a scene; any other room finds no scene and goes to the lobby.
TEST_F(Cutscene, AnyOtherRoomIsLoggedAndLeadsToTheLobby) {
    boot();
    // Start-up writes log lines of its own; clearing them ties the message found below to this
    // entry.
    eng::clear_log();
    x_set_character(0);
    // Room 29 lies just before 30, which has a scene, so a near miss must not match.
    g2().map_status = 29;
    enter(kRoomCutscene);
    frames(1);
    EXPECT_EQ(run().rooms.current(), kRoomLoading);
    EXPECT_EQ(g2().next_room, kRoomLobby);
    const auto& log = eng::log_lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "cutscene: no scene for map_status 29"), log.end());
    EXPECT_EQ(x_get_stage(0, 1, 99), 0);
}

TEST_F(Cutscene, TouchesAndTheAttackKeyTurnOnePageEachAndAHeldPadButtonOne) {
    // This opening has five pages, index 0 to 4, so one touch, one key press and then both
    // together end exactly on the last page.
    start(13, 0);
    touch();
    EXPECT_EQ(scene()->page_index, 1) << "a touch anywhere";
    attack();
    EXPECT_EQ(scene()->page_index, 2) << "the attack key";
    // Both in one frame: two pages.
    run().input.touch_down(0, 10, 10);
    run().input.key_down(g2().key_attack);
    frames(1);
    EXPECT_EQ(scene()->page_index, 4);
    run().input.touch_up(0);
    run().input.key_up(g2().key_attack);
    frames(1);
    // Letting go of touch and key turns nothing.
    EXPECT_EQ(scene()->page_index, 4);

    // With the pad on, its attack button turns the page and the key does not.
    start(13, 1);
    g2().pad_option = 1;
    run().input.pad_connect(0, 16);
    // The pad is not taken up in the frame it connects, so the test waits for it, at most 200
    // frames.
    for (int i = 0; i < 200 && g2().gamepad_enabled == 0; ++i) frames(1);
    ASSERT_EQ(g2().gamepad_enabled, 1);
    // Read here and not assumed to be 0, because waiting for the pad ran an unknown number of
    // frames.
    const int page = scene()->page_index;
    run().input.pad_button_down(0, eng::PadButton::Face1);
    // Just the moment of pressing counts. If the held state counted, 30 frames would run through
    // all four pages.
    frames(30);
    EXPECT_EQ(scene()->page_index, page + 1) << "held for 30 frames";
    run().input.pad_button_up(0, eng::PadButton::Face1);
    frames(1);
    run().input.pad_button_down(0, eng::PadButton::Face1);
    frames(1);
    EXPECT_EQ(scene()->page_index, page + 2) << "pressed again";
    attack();
    EXPECT_EQ(scene()->page_index, page + 2);
    touch();
    EXPECT_EQ(scene()->page_index, page + 3) << "a touch still turns";
}

TEST_F(Cutscene, ThePromptComesSixtyHudTicksAfterATurnAndSaysStartOnlyOnTheLastPage) {
    // Two pages are the least that show both prompts: "next" on the first and "start" on the last.
    start(48, 0, 2);
    const o_ui_cutscene* s = scene();
    ASSERT_EQ(s->page_count, 2);
    const std::string& next = loc().LANG_CUTSCENE_NEXT;
    const std::string& end = loc().LANG_CUTSCENE_START;
    // A turn's frame counts the first of the 60 ticks; the room's first
    // frame, in which the scene is made, counts none.
    for (int page = 0; page < 2; ++page) {
        if (page == 1) {
            // Lets the first page's prompt stand for a while, so that the turn must reset a
            // countdown that has already run out.
            frames(10);
            run().input.touch_down(0, 400, 240);
            frames(1);
            run().input.touch_up(0);
        }
        // The 60 ticks add up as follows. On page 0, 58 frames and two looks make 60. On page 1
        // the turn's own frame is the first tick, so 1 + 57 + 2 = 60. The first look is at tick 59
        // and finds no prompt, the second at tick 60 and finds it.
        frames(page == 0 ? 58 : 57);
        auto texts = drawn_texts();
        EXPECT_EQ(s->show_page_control, 0) << page;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), next), 0) << page;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), end), 0) << page;
        texts = drawn_texts();
        EXPECT_EQ(s->show_page_control, page == 1 ? 2 : 1) << page;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), page == 1 ? end : next), 2)
            << page << ": the shadow and the text";
        EXPECT_EQ(std::count(texts.begin(), texts.end(), page == 1 ? next : end), 0) << page;
    }
    // A turn takes the prompt away until its countdown has run again.
    touch();
    EXPECT_EQ(scene()->show_page_control, 0);
}

// The flag is set as the scene starts, but only a save writes it: a game
// left during the scene shows it again at the next start.
TEST_F(Cutscene, ASceneLeftBeforeAnySaveIsShownAgainAtTheNextStart) {
    start(13, 0);
    // The flag is already set in memory, so its absence after the restart shows that the scene
    // wrote no save.
    ASSERT_EQ(x_get_stage(0, 1, 99), 1);
    touch();
    restart();
    // The new run has to be given its character again before flags are read or a scene is chosen.
    x_set_character(0);
    EXPECT_EQ(x_get_stage(0, 1, 99), 0);
    g2().map_status = 13;
    enter(kRoomCutscene);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->page_count, 5);

    // Once saved, the next start passes it over.
    x_save_to_file();
    restart();
    x_set_character(0);
    g2().map_status = 13;
    enter(kRoomCutscene);
    frames(1);
    EXPECT_EQ(run().rooms.current(), kRoomLoading);
}

}  // namespace
}  // namespace vm::frontend_test
