/*
 * Operates the options popup and the tip popup of the lobby by taps and checks the global options,
 * the log, the audio and system calls and the visible widgets. The options tests open the popup,
 * choose a tab and then flip a row, in that order, because a row is shown only on its own page.
 * The chosen values live in the global object, while the popup keeps indices of its own for the
 * switches with three states, and both have to agree. What is stored is checked by counting save
 * lines in the log and by restarting the run and reading the options again.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/sound.h"
#include "game/frontend/lobby_panels.h"
#include "game/frontend/options_popup.h"
#include "game/frontend/pad_popup.h"
#include "game/frontend/terms_viewer.h"
#include "game/frontend/tip_popup.h"
#include "game/text/languages.h"
#include "game/text/localize.h"
#include "game/widgets/black.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace vm::frontend_test {
namespace {

// Counts whole lines that are equal, not lines that contain the text. The log keeps growing during
// a run, so tests take a count before an action and compare it with the count after.
int count_line(const std::vector<std::string>& lines, std::string_view line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}
// A running total; only the difference between two readings tells whether an action saved.
int saves() {
    return count_line(eng::log_lines(), "SAVED!");
}

// The tab column, top to bottom.
enum Tab { kTabSystem = 0, kTabGameplay = 1, kTabLanguage = 2, kTabOthers = 3 };

// Rows in the popup's order: System 0-4, Gameplay 5-11, Others 12-13.
enum Row {
    // The values index button_option and label_option directly, so a row inserted into the popup
    // shifts the numbers of those after it here too.
    kSound = 0,
    kMusic = 1,
    kFps = 2,
    kSync = 3,
    kGraphic = 4,
    kAutoFire = 5,
    kAutoHp = 6,
    kAutoMp = 7,
    kActionKey = 8,
    kMoveSize = 9,
    kItemSize = 10,
    kBattleSize = 11,
    kPad = 12,
    kHaptic = 13,
};

class OptionsPopup : public FrontendTest {
  protected:
    // Opens the popup from the tab bar of the Map tab and lets it open fully.
    m_popup_setting& open() {
        // The lobby has to be entered first, because its bottom panel owns the button that opens
        // the popup.
        enter_open(kRoomLobby);
        tap(first<m_bottom_panel>()->button_option);
        // The same twelve frames are used for opening and for closing a popup throughout these
        // tests.
        frames(12);
        auto* p = first<m_popup_setting>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Looks the popup up again on each call, so it is valid only while one exists.
    m_popup_setting& popup() { return *first<m_popup_setting>(); }
    void tab(int t) { tap(popup().button_tab[static_cast<std::size_t>(t)]); }
    // The row's page has to be showing; call tab() first for a row outside the page the popup
    // opens on.
    void flip(int row) { tap(popup().button_option[static_cast<std::size_t>(row)]); }
    // The switch shows its state as an image frame: 0 or 1 for an on/off option, 0 to 2 for one
    // with three levels.
    int shown_frame(int row) {
        return static_cast<int>(
            zui_get(popup().button_option[static_cast<std::size_t>(row)])->image_index);
    }
    // Returns the captions of the visible rows in index order, which is their order on screen. On
    // the way it checks that a label and its switch are shown or hidden together, and names the
    // row where they differ.
    std::vector<std::string> shown_rows() {
        std::vector<std::string> out;
        for (int i = 0; i < kOptionRows; ++i) {
            const auto* label =
                run().world.get<o_ui_label>(popup().label_option[static_cast<std::size_t>(i)]);
            const auto* sw = zui_get(popup().button_option[static_cast<std::size_t>(i)]);
            EXPECT_EQ(zui_on(label->__visible), zui_on(sw->__visible)) << i;
            if (zui_on(label->__visible)) out.push_back(label->caption);
        }
        return out;
    }
    int shown_languages() {
        int n = 0;
        for (eng::InstId b : popup().button_lang_select) n += zui_on(zui_get(b)->__visible) ? 1 : 0;
        return n;
    }
    // Returns the button's sprite, which is what tells a picked language from the others.
    int lang_look(int i) {
        return run()
            .world.get<o_ui_button>(popup().button_lang_select[static_cast<std::size_t>(i)])
            ->sprite;
    }
    int sprite(const char* name) { return run().assets.find_sprite(name); }
};

TEST_F(OptionsPopup, EachTabShowsExactlyItsPagesRowsTopToBottom) {
    boot();
    open();
    struct Case {
        int tab;
        std::vector<std::string> rows;
        int languages;
    };
    // System stands last, so cases.back() describes the page shown before any tap, and the loop
    // comes back to that page from another one.
    const std::vector<Case> cases = {
        {kTabGameplay,
         {"Auto-Rapid Fire", "HP Potion Auto Use", "MP Potion Auto Use", "Attack Key Switch",
          "Movement UI Size", "Item UI Size", "Battle UI Size"},
         0},
        {kTabLanguage, {}, 12},
        {kTabOthers, {"Bluetooth Pad", "Haptic(vibration)"}, 0},
        {kTabSystem, {"Sound", "Music", "30 Frame Rate Mode", "Frame Skip", "Game Graphic"}, 0},
    };
    // The popup opens on the System page.
    EXPECT_EQ(popup().page, kPageSystem);
    EXPECT_EQ(shown_rows(), cases.back().rows);
    for (const Case& c : cases) {
        tab(c.tab);
        EXPECT_EQ(shown_rows(), c.rows) << c.tab;
        EXPECT_EQ(shown_languages(), c.languages) << c.tab;
        // The language note goes with the twelve language buttons and is hidden on the pages that
        // have rows.
        EXPECT_EQ(zui_on(zui_get(popup().label_lang_info)->__visible), c.languages > 0) << c.tab;
        // Exactly one tab carries the selected look. It stays enabled like the others, so
        // selection is shown by the sprite alone.
        for (int t = 0; t < kOptionTabs; ++t) {
            const auto* b =
                run().world.get<o_ui_button>(popup().button_tab[static_cast<std::size_t>(t)]);
            EXPECT_EQ(b->sprite, sprite(t == c.tab ? "s_ui_tab_selected" : "s_ui_tab")) << c.tab;
            EXPECT_TRUE(zui_on(b->__enabled));
        }
        // These three buttons belong to no page and stay visible whichever tab is chosen.
        for (eng::InstId b :
             {popup().button_agreement, popup().button_tutorial, popup().button_qna})
            EXPECT_TRUE(zui_on(zui_get(b)->__visible)) << c.tab;
    }
}

TEST_F(OptionsPopup, OnIosTheOthersPageHasOnlyThePadRow) {
    boot(800, "Default", eng::OsType::Ios);
    open();
    tab(kTabOthers);
    // The haptic row is left out on this system. The gameplay page checked next keeps its seven
    // rows.
    EXPECT_EQ(shown_rows(), std::vector<std::string>{"Bluetooth Pad"});
    tab(kTabGameplay);
    EXPECT_EQ(shown_rows().size(), 7u);
}

TEST_F(OptionsPopup, AnOnOffSwitchFlipsItsFieldShowsItAndLogsItsLine) {
    struct Case {
        int tab, row;
        // A pointer to member lets one loop read and compare a different option for each case.
        int global2::*field;
        const char *on_line, *off_line;
    };
    const std::vector<Case> cases = {
        {kTabSystem, kSound, &global2::sound_option, "Sound ON", "Sound OFF"},
        {kTabSystem, kMusic, &global2::music_option, "Music ON", "Music OFF"},
        {kTabSystem, kFps, &global2::fps_option, "30FPS SET", "60FPS SET"},
        {kTabSystem, kSync, &global2::sync_option, "FRAME SKIP ON", "FRAME SKIP OFF"},
        {kTabGameplay, kAutoFire, &global2::auto_fire_option, "AUTO FIRE ON", "AUTO FIRE OFF"},
        {kTabGameplay, kAutoHp, &global2::auto_hppotion_option, "AUTO HPPOTION ON",
         "AUTO HPPOTION OFF"},
        {kTabGameplay, kAutoMp, &global2::auto_mppotion_option, "AUTO MPPOTION ON",
         "AUTO MPPOTION OFF"},
        {kTabGameplay, kActionKey, &global2::action_key_option, "ACTION KEY CHANGE ON",
         "ACTION KEY CHANGE OFF"},
        {kTabOthers, kPad, &global2::pad_option, "PAD ON", "PAD OFF"},
        {kTabOthers, kHaptic, &global2::haptic_option, "Haptic ON", "Haptic OFF"},
    };
    boot();
    open();
    for (const Case& c : cases) {
        tab(c.tab);
        const int before = g2().*c.field;
        for (int click = 1; click <= 2; ++click) {
            // Starting from 1, the first click expects 0 and the second 1. Two clicks bring each
            // option back to where it was, so no case disturbs the next.
            const int expected = (before + click) % 2;
            // Counted before each click, because lines from the earlier clicks are still in the
            // log.
            const int on = count_line(eng::log_lines(), c.on_line);
            const int off = count_line(eng::log_lines(), c.off_line);
            flip(c.row);
            EXPECT_EQ(g2().*c.field, expected) << c.on_line << " click " << click;
            EXPECT_EQ(shown_frame(c.row), expected) << c.on_line;
            // Only the line of the new state may be added: a flip to 1 raises the ON count by one
            // and leaves the OFF count alone.
            EXPECT_EQ(count_line(eng::log_lines(), c.on_line), on + (expected == 1 ? 1 : 0))
                << c.on_line;
            EXPECT_EQ(count_line(eng::log_lines(), c.off_line), off + (expected == 0 ? 1 : 0))
                << c.on_line;
            // The gamepad help the pad row opened stands over the options.
            if (auto* help = first<m_popup_pad>()) {
                // The help has to finish opening before its button is tapped, and to be gone
                // before the next flip, because the options are hidden while it stands above them.
                frames(12);
                tap(help->button_close);
                frames(12);
            }
        }
    }
}

TEST_F(OptionsPopup, TheGraphicSwitchCyclesThreeLevelsAndAppliesEachPreset) {
    struct Case {
        int low_mode, particles, hit_particles, map_effect;
        const char* line;
    };
    boot();
    open();
    ASSERT_EQ(g2().low_mode, 1);
    // The level moves 1, 2, 0, 1, so the cases must stay in this order. The particle limit doubles
    // with each level, 32, 64, 128, the limit for hits is half of it, and the map effect is off
    // only at level 0.
    for (Case c : {Case{2, 128, 64, 1, "PERHIGH SET"}, Case{0, 32, 16, 0, "PERLOW SET"},
                   Case{1, 64, 32, 1, "PERMIDDLE SET"}}) {
        const int lines = count_line(eng::log_lines(), c.line);
        flip(kGraphic);
        EXPECT_EQ(g2().low_mode, c.low_mode);
        // The popup's own copy must follow the global value, as must the frame its switch shows.
        EXPECT_EQ(popup().low_mode, c.low_mode);
        EXPECT_EQ(shown_frame(kGraphic), c.low_mode);
        EXPECT_EQ(g2().max_particle_size, c.particles);
        EXPECT_EQ(g2().max_particle_hit_size, c.hit_particles);
        EXPECT_EQ(g2().map_effect, c.map_effect);
        EXPECT_EQ(count_line(eng::log_lines(), c.line), lines + 1);
    }
}

TEST_F(OptionsPopup, SwitchingSoundMusicHapticAndFrameRateActsAtOnce) {
    boot();
    open();
    auto& audio = run().audio;
    // Sound off unloads the effects; on again loads them and plays the
    // switch's own sound, which its silent press could not.
    flip(kSound);
    EXPECT_FALSE(audio.group_loaded(1));
    // Forgets the calls made so far, so that the play call found below can only come from
    // switching the sound on.
    audio.clear_calls();
    flip(kSound);
    EXPECT_TRUE(audio.group_loaded(1));
    // The space after the number keeps a longer number that begins with 76 from matching.
    EXPECT_TRUE(std::any_of(audio.calls().begin(), audio.calls().end(),
                            [](const std::string& l) { return l.starts_with("play 76 "); }));

    ASSERT_TRUE(audio.is_playing_instance(g2().music_id));
    // Kept before the flip, since music_id is read again for the track that plays after the music
    // is switched back on.
    const eng::SoundHandle lobby_track = g2().music_id;
    flip(kMusic);
    EXPECT_FALSE(audio.is_playing_instance(lobby_track));
    EXPECT_FALSE(audio.group_loaded(6));
    flip(kMusic);
    EXPECT_TRUE(audio.is_playing_sound(sound_of_track(1)));
    EXPECT_TRUE(audio.is_playing_instance(g2().music_id));

    // A frame the 30-frame clock had skipped is drawn again at once.
    flip(kFps);
    // Stands in for a frame the clock left out while the 30-frame mode was on. The flip back has
    // to enable drawing itself and not leave it to a later frame.
    run().set_draw_enabled(false);
    flip(kFps);
    EXPECT_EQ(g2().fps_option, 0);
    EXPECT_TRUE(run().draw_enabled());

    tab(kTabOthers);
    run().os.clear_calls();
    flip(kHaptic);
    EXPECT_EQ(run().os.calls(), std::vector<std::string>{"vibrate 82"});
    // The calls were not cleared in between, so a size still at 1 means that switching off does
    // not vibrate.
    flip(kHaptic);
    EXPECT_EQ(run().os.calls().size(), 1u);
}

TEST_F(OptionsPopup, ASizeSwitchStartsFromTheStoredSizeAndCyclesThroughTheThree) {
    struct Case {
        double stored;
        int index;
        std::vector<double> clicks;
    };
    // Index 0 is 0.8, 1 is 0.9 and 2 is 1.0, and a click goes to the next index and from 2 back to
    // 0. A stored 0.85 reads as index 2, so its first click gives 0.8, not 0.9.
    const std::vector<Case> cases = {
        {0.9, 1, {1.0, 0.8, 0.9}},
        {0.8, 0, {0.9, 1.0, 0.8}},
        {1.0, 2, {0.8, 0.9, 1.0}},
        // Any other stored size reads as the largest.
        {0.85, 2, {0.8, 0.9}},
        {1.5, 2, {0.8}},
    };
    for (const Case& c : cases) {
        boot();
        // Written before open(), so that the popup finds these sizes when it sets its indices.
        g2().move_size_option = c.stored;
        g2().item_size_option = c.stored;
        g2().action_size_option = c.stored;
        open();
        EXPECT_EQ(popup().move_size_check, c.index) << c.stored;
        EXPECT_EQ(popup().item_size_check, c.index) << c.stored;
        EXPECT_EQ(popup().action_size_check, c.index) << c.stored;
        tab(kTabGameplay);
        EXPECT_EQ(shown_frame(kMoveSize), c.index);
        // Taken after the tab change, so only the size clicks lie between the two readings.
        const int lines = static_cast<int>(eng::log_lines().size());
        for (double size : c.clicks) {
            flip(kMoveSize);
            EXPECT_DOUBLE_EQ(g2().move_size_option, size) << c.stored;
        }
        // The other two sizes are switches of their own; sizes log nothing.
        EXPECT_DOUBLE_EQ(g2().item_size_option, c.stored);
        EXPECT_EQ(static_cast<int>(eng::log_lines().size()), lines);
        flip(kBattleSize);
        // One click moves on from the starting index: 2 gives 0.8, 1 gives 1.0 and 0 gives 0.9.
        // For a stored 1.5 the index is 2, so the result is 0.8.
        EXPECT_DOUBLE_EQ(g2().action_size_option, c.index == 2 ? 0.8 : c.index == 1 ? 1.0 : 0.9);
    }
}

TEST_F(OptionsPopup, APickedLanguageIsMarkedSavedFiveFramesLaterAndUsedOnTheNextStart) {
    boot();
    open();
    ASSERT_EQ(g2().lang_option, 0);
    tab(kTabLanguage);
    EXPECT_EQ(lang_look(0), sprite("s_ui_tab_selected"));
    // Copied before the pick, to show afterwards that neither the text table nor the popup's
    // caption has changed.
    const std::string settings = loc().LANG_SETTING;
    const int before = saves();
    tap(popup().button_lang_select[5]);
    // Goes through all the buttons, so the mark has to leave the old language as well as reach the
    // new one.
    for (int i = 0; i < kLanguageButtons; ++i)
        EXPECT_EQ(lang_look(i), sprite(i == 5 ? "s_ui_tab_selected" : "s_ui_tab")) << i;
    EXPECT_EQ(g2().lang_option, 5);
    // Nothing on screen changes language before a restart.
    EXPECT_EQ(loc().LANG_SETTING, settings);
    EXPECT_EQ(popup().caption, settings);
    // tap() returns after the frame of the release that picked it.
    frames(4);
    // Four frames bring no save; the fifth brings exactly one.
    EXPECT_EQ(saves(), before);
    frames(1);
    EXPECT_EQ(saves(), before + 1);

    restart();
    EXPECT_EQ(g2().lang_option, 5);
    // This second field is the language the run started with. It takes over the picked value only
    // through the restart.
    EXPECT_EQ(g2().lang_option_initialized, 5);
}

TEST_F(OptionsPopup, ClosingWritesTheOptionsAndTheNextStartReadsThemBack) {
    boot();
    open();
    // The changes are spread over three pages, so the save has to cover options whose page is no
    // longer showing. The sound is left alone and must come back as 1.
    flip(kMusic);
    flip(kFps);
    flip(kGraphic);
    tab(kTabGameplay);
    flip(kActionKey);
    flip(kMoveSize);
    tab(kTabOthers);
    flip(kHaptic);
    const int before = saves();
    tap(popup().button_close);
    // The save happens as the popup starts to close, while it still exists, and not when it is
    // removed.
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(popup().opening, 0);
    frames(12);
    EXPECT_EQ(count<m_popup_setting>(), 0);
    EXPECT_EQ(count<o_ui_black>(), 0);

    restart();
    const global2& g = g2();
    EXPECT_EQ(g.music_option, 0);
    EXPECT_EQ(g.fps_option, 1);
    EXPECT_EQ(g.low_mode, 2);
    // 128 is the particle limit of graphic level 2, so the limit must match the restored level
    // after the restart.
    EXPECT_EQ(g.max_particle_size, 128);
    EXPECT_EQ(g.action_key_option, 1);
    EXPECT_DOUBLE_EQ(g.move_size_option, 0.8);
    EXPECT_EQ(g.haptic_option, 1);
    EXPECT_EQ(g.sound_option, 1);
}

TEST_F(OptionsPopup, YesToTheTutorialQuestionClosesTheOptionsAndEntersTheFirstTutorialRoom) {
    boot();
    // Both start away from 0, so that the reset made by the answer can be seen.
    g2().stage_difficulty = 2;
    g2().game_mode = 1;
    open();
    tap(popup().button_tutorial);
    o_ui_popup_message* q = message();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->caption, "Tutorial");
    EXPECT_EQ(popup().popup_tutorial, q->id());
    const int before = saves();
    answer(0);
    const global2& g = g2();
    EXPECT_EQ(g.stage_difficulty, 0);
    EXPECT_EQ(g.game_mode, 0);
    EXPECT_EQ(g.map_status, kRoomTutorial0);
    EXPECT_EQ(g.preload_check, 1);
    EXPECT_EQ(saves(), before + 1);
    ASSERT_EQ(count<sys_screen_fade_in>(), 1);
    EXPECT_EQ(first<sys_screen_fade_in>()->room_move, kRoomTutorial0);
    // The change of room takes an unstated number of frames. The cap of 600 ends the loop if it
    // never comes, and the check after it then fails.
    int n = 0;
    while (run().rooms.current() != kRoomTutorial0 && n < 600) {
        frames(1);
        ++n;
    }
    EXPECT_EQ(run().rooms.current(), kRoomTutorial0);
    EXPECT_EQ(count<m_popup_setting>(), 0);
}

TEST_F(OptionsPopup, NoToTheTutorialQuestionOnlyClosesTheQuestion) {
    boot();
    open();
    tap(popup().button_tutorial);
    // Read with the question already open, so only the answer could add a save.
    const int before = saves();
    answer(1);
    EXPECT_EQ(count<o_ui_popup_message>(), 0);
    EXPECT_EQ(popup().popup_tutorial, eng::kNoone);
    EXPECT_EQ(popup().opening, 1);
    EXPECT_EQ(g2().map_status, 0);
    EXPECT_EQ(saves(), before);
    EXPECT_EQ(count<sys_screen_fade_in>(), 0);
    // Waits a while longer, to catch a room change that would start late.
    frames(30);
    EXPECT_EQ(run().rooms.current(), kRoomLobby);
}

TEST_F(OptionsPopup, ThePadSwitchedOnOpensItsHelpAboveAndThePollerFollows) {
    boot();
    open();
    tab(kTabOthers);
    flip(kPad);
    ASSERT_EQ(count<m_popup_pad>(), 1);
    auto& help = *first<m_popup_pad>();
    EXPECT_EQ(help.depth, kPadPopupDepth);
    auto* dim = run().world.get<o_ui_black>(help.black);
    ASSERT_NE(dim, nullptr);
    // The dim layer shares the depth of the help, so it lies over the options too.
    EXPECT_EQ(dim->depth, kPadPopupDepth);
    const __localize& t = loc();
    // The help text is a list joined with '#'. Only its first two and last three entries are
    // checked, not what stands between them.
    EXPECT_TRUE(help.pad_string.starts_with(t.LANG_PAD_INFO[0] + "#" + t.LANG_PAD_INFO[1] + "#"));
    EXPECT_TRUE(help.pad_string.ends_with("#" + t.LANG_PAD_INFO[8] + "#" + t.LANG_PAD_BACKSTEP +
                                          "#" + t.LANG_PAD_BURST));
    frames(12);
    // The help is now the top popup, and the options below are hidden but not closed.
    EXPECT_EQ(ui_popup_stack_top(), help.id());
    EXPECT_FALSE(zui_on(popup().__visible));

    int n = 0;
    // The gamepad state follows the option with a delay of at most 180 frames. The loop allows
    // 200, so a late change fails the bound instead of being cut off at it.
    while (g2().gamepad_enabled == 0 && n < 200) {
        frames(1);
        ++n;
    }
    EXPECT_EQ(g2().gamepad_enabled, 1);
    EXPECT_LE(n, 180);

    tap(help.button_close);
    frames(12);
    EXPECT_EQ(count<m_popup_pad>(), 0);
    EXPECT_TRUE(zui_on(popup().__visible));
    // Switching it off opens nothing and closes nothing.
    flip(kPad);
    EXPECT_EQ(g2().pad_option, 0);
    EXPECT_EQ(count<m_popup_pad>(), 0);
    EXPECT_EQ(popup().opening, 1);
}

TEST_F(OptionsPopup, TheAgreementButtonCoversTheOptionsWithTheTermsViewerUntilItCloses) {
    boot();
    open();
    tap(popup().button_agreement);
    ASSERT_EQ(count<o_ui_popup_agreement>(), 1);
    auto& viewer = *first<o_ui_popup_agreement>();
    EXPECT_EQ(viewer.depth, -1000);
    const auto* dim = run().world.get<o_ui_black>(viewer.black);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->depth, -1000);
    // The options disappear only once the viewer has had time to open fully.
    frames(12);
    EXPECT_FALSE(zui_on(popup().__visible));
    tap(viewer.button_close);
    frames(12);
    EXPECT_EQ(count<o_ui_popup_agreement>(), 0);
    EXPECT_TRUE(zui_on(popup().__visible));
    // The options were hidden by the viewer, not closed, so they return without being opened
    // again.
    EXPECT_EQ(popup().opening, 1);
}

TEST_F(OptionsPopup, TheQaButtonMailsSupportAtTheAddressOfTheDevicesSystem) {
    struct Case {
        eng::OsType os;
        const char* call;
    };
    // Each case boots its own run, because the system is chosen at boot. Both the first number of
    // the call and the address depend on it.
    for (Case c : {Case{eng::OsType::Android, "open_link 3 mailto:support@vesmire.example"},
                   Case{eng::OsType::Ios, "open_link 2 mailto:support-ios@vesmire.example"}}) {
        boot(800, "Default", c.os);
        open();
        run().os.clear_calls();
        tap(popup().button_qna);
        EXPECT_EQ(run().os.calls(), std::vector<std::string>{c.call});
    }
}

class TipPopup : public FrontendTest {
  protected:
    // Leaves a fully open tip popup in the lobby; the reference dies with the popup when it is
    // closed.
    m_popup_tip& open() {
        enter_open(kRoomLobby);
        tap(first<m_bottom_panel>()->button_tip);
        frames(12);
        return *first<m_popup_tip>();
    }
    // Arrow 0 goes to the previous tip and arrow 1 to the next.
    o_zui_button& arrow(int i) {
        return *run().world.get<o_zui_button>(
            first<m_popup_tip>()->button[static_cast<std::size_t>(i)]);
    }
};

TEST_F(TipPopup, TheArrowsStopAtTheFirstAndTheLastTip) {
    boot();
    m_popup_tip& tip = open();
    const __localize& t = loc();
    // The count is used as the last valid index, so there is one tip more than its value: pages
    // run from 0 to last.
    const int last = t.LANG_TIP_COUNT;
    // With at least three tips, last - 1 is not an end, so both arrows can be expected to be
    // enabled there.
    ASSERT_GE(last, 2);
    // The first page shown is not fixed, so only its range is checked, and the text is compared
    // with that page.
    EXPECT_GE(tip.tip_page, 0);
    EXPECT_LE(tip.tip_page, last);
    EXPECT_EQ(tip.tip_string, t.LANG_TIP[tip.tip_page]);

    struct End {
        int page, stuck, free;
    };
    for (End e : {End{0, 0, 1}, End{last, 1, 0}}) {
        tip.tip_page = e.page;
        // The page is set directly, past the arrows, so this event has to run to bring their state
        // up to date.
        tip.event_user(5);
        EXPECT_FALSE(zui_on(arrow(e.stuck).__enabled)) << e.page;
        EXPECT_EQ(arrow(e.stuck).image_blend, 6710886);
        EXPECT_TRUE(zui_on(arrow(e.free).__enabled));
        EXPECT_EQ(arrow(e.free).image_blend, eng::kWhite);
        // The disabled arrow does not wrap round.
        tap(arrow(e.stuck).id());
        EXPECT_EQ(tip.tip_page, e.page);
    }
    // The loop ended on the last tip, so one step back must land on last - 1.
    tap(arrow(0).id());
    EXPECT_EQ(tip.tip_page, last - 1);
    EXPECT_EQ(tip.tip_string, t.LANG_TIP[last - 1]);
    EXPECT_TRUE(zui_on(arrow(0).__enabled));
    EXPECT_TRUE(zui_on(arrow(1).__enabled));
    tap(arrow(1).id());
    EXPECT_EQ(tip.tip_page, last);
    // The counter on the last tip reads m/m.
    run().recorder.begin_frame();
    frames(1);
    // The counter starts at 1: with a last index of 9 it reads 10/10.
    const std::string counter = std::to_string(last + 1) + "/" + std::to_string(last + 1);
    const auto texts = run().recorder.commands(eng::DrawOp::text);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [&](const eng::DrawCmd& c) { return c.text == counter; }));

    tap(tip.button_close);
    frames(12);
    EXPECT_EQ(count<m_popup_tip>(), 0);
}

}  // namespace
}  // namespace vm::frontend_test
