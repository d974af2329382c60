/*
 * Checks how the terms viewer breaks a text into lines, lays a long one out over several ticks,
 * scrolls it, draws it into a render target and frees that target. open() starts a new game with
 * terms files written for the test and returns the viewer as it was just created; opened() also
 * runs twelve frames so that it is fully open. Layout tests read the line arrays straight after
 * open(), while scrolling and drawing need the open state. The last test reads the files shipped
 * with the game instead.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/gfx.h"
#include "game/core/rooms.h"
#include "game/frontend/terms_viewer.h"
#include "game/widgets/black.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace vm::frontend_test {
namespace {

namespace fs = std::filesystem;

// 12-px font, headless: 6 px a character, drawn at 0.85.
constexpr eng::Real kCharWidth = 6 * 0.85;

// Takes a string and not a character, so a syllable of several bytes can be repeated whole.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

class TermsViewer : public FrontendTest {
  protected:
    // The game in an empty room, with the terms files by language index in an
    // asset folder of the test's own, and the viewer opened in a game started
    // in `language` whose language option was changed to `picked` since.
    o_ui_popup_agreement& open(const std::map<int, std::string>& files, int language = 0,
                               int picked = 0) {
        // Cleared before the old game is destroyed, so the pointer never refers to a run that is
        // gone. Each call starts from a new game, so a test can open several texts in turn.
        run_ = nullptr;
        game_.reset();
        game_ = std::make_unique<test::GameRun>();
        game_->options().os.display = {800, 480};
        game_->options().os.window = {800, 480};
        run_ = &game_->boot_to_empty_room();
        const fs::path assets = game_->data_dir() / "terms_assets";
        fs::create_directories(assets);
        // Written in binary, so that line feeds and carriage returns reach the viewer exactly as
        // the test gives them.
        for (const auto& [index, text] : files)
            std::ofstream(assets / terms_file_name(index), std::ios::binary) << text;
        // Must come before the viewer is opened, because it reads its file then.
        run().fs.set_asset_dir(assets);
        g2().lang_option_initialized = language;
        g2().lang_option = picked;
        o_ui_popup_agreement* v = open_terms_viewer();
        EXPECT_NE(v, nullptr);
        // The id is kept rather than the pointer, so viewer() can look the instance up later and
        // find out whether it still exists.
        viewer_ = v->id();
        return *v;
    }
    o_ui_popup_agreement* viewer() { return run().world.get<o_ui_popup_agreement>(viewer_); }
    o_ui_popup_agreement& opened(const std::string& text) {
        open({{0, text}});
        frames(12);
        return *viewer();
    }

    eng::InstId viewer_ = eng::kNoone;
};

TEST_F(TermsViewer, LinesBreakAtSpacesFromFiveHundredPixelsAndAreStretchedToTheArea) {
    // At 5.1 px a character, 98 make 499.8 px, just under 500, and 99 make 504.9 px, just over.
    // 120 make 612 px, more than the 532 px of the area.
    const std::string a98(98, 'a'), a99(99, 'a'), a120(120, 'a');
    // 99 Hangul syllables: as many characters as a99, three times the bytes.
    const std::string hangul99 = repeat("가", 99);
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
        std::vector<eng::Real> stretch;
    };
    // Only a line broken at a space is fitted to 532 px: 99 characters are widened by about 1.054
    // and 120 narrowed to about 0.869. Lines ended by a line feed or by the end of the text keep
    // 1, even when they are too wide.
    const std::vector<Case> cases = {
        {"a space below 500 px is kept", a98 + " b", {a98 + " b"}, {1}},
        {"a space at 500 px or more breaks", a99 + " b", {a99, "b"}, {532 / (99 * kCharWidth), 1}},
        {"a word past the area is squeezed",
         a120 + " b",
         {a120, "b"},
         {532 / (120 * kCharWidth), 1}},
        {"a line feed keeps its line's width", a120 + "\nb", {a120, "b"}, {1, 1}},
        {"two line feeds give an empty line", "a\n\nb", {"a", "", "b"}, {1, 1, 1}},
        {"a carriage return stays in its line", "a\r\nb", {"a\r", "b"}, {1, 1}},
        {"a final line feed adds a line", "a\n", {"a", ""}, {1, 1}},
        {"characters, not bytes, are counted",
         hangul99 + " b",
         {hangul99, "b"},
         {532 / (99 * kCharWidth), 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const o_ui_popup_agreement& v = open({{0, c.text}});
        EXPECT_EQ(v.agree, c.lines);
        ASSERT_EQ(v.agreexs.size(), c.stretch.size());
        for (std::size_t i = 0; i < c.stretch.size(); ++i)
            EXPECT_DOUBLE_EQ(v.agreexs[i], c.stretch[i]) << "line " << i;
        EXPECT_EQ(v.agreecount, static_cast<int>(c.lines.size()));
        // The position counts from 1, so a finished layout stands one past the last character.
        EXPECT_EQ(v.agreepos, v.agreelength + 1);
    }
    // The last case left 99 syllables, a space and a letter: 101 characters, though 299 bytes in
    // UTF-8.
    EXPECT_EQ(viewer()->agreelength, 101);
}

TEST_F(TermsViewer, TwelveStepsAreLaidOutAtOnceThenSeventyTwoCharactersPerTickWhileOpen) {
    // 864 characters: all of it at the opening.
    EXPECT_EQ(open({{0, std::string(864, 'a')}}).agreepos, 865);

    o_ui_popup_agreement& v = open({{0, std::string(2000, 'a')}});
    EXPECT_EQ(v.agreepos, 865);
    int ticks = 0;
    // Counts the layout events of this viewer alone. The expected position comes from that count,
    // so the test need not assume how many ticks a frame has: one tick gives 937, two give 1009.
    run().world.set_user_event_watch([&](const eng::Instance& i, int n) {
        if (i.id() == v.id() && n == 9) ++ticks;
    });
    frames(1);
    ASSERT_GE(ticks, 1);
    EXPECT_EQ(v.agreepos, 865 + 72 * ticks);
    frames(11);
    // Twelve ticks would reach 1729, still short of the 2001 that marks the end of the text, so
    // the sum is not cut off.
    EXPECT_EQ(v.agreepos, 865 + 72 * ticks);
    // Removed here because the watch holds references to local variables of this test.
    run().world.set_user_event_watch(nullptr);

    // Closing stops the layout.
    tap(v.button_close);
    const int at = v.agreepos;
    frames(3);
    // Three frames are too few for the closing to finish. The viewer must still exist, or the
    // unchanged position would prove nothing.
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->agreepos, at);
}

TEST_F(TermsViewer, TheScrollStopsAtTheTopAndAtTheLastLineAndGlidesLosingATwelfthPerTick) {
    // 41 lines: the range is 18 x 41 + 12 - 314 = 436.
    struct Case {
        const char* what;
        std::string text;
        eng::Real scrolly, speed, after, speed_after;
    };
    // From 100 at speed 12 the scroll goes to 112, and the speed drops by a twelfth to 11. From
    // 430 at 24 it would reach 454 and is held at 436, while the speed still falls to 22. One line
    // needs less than the 314 px shown, so its range is 0.
    const std::vector<Case> cases = {
        {"gliding", repeat("x\n", 40), 100, 12, 112, 11},
        {"stops at the end", repeat("x\n", 40), 430, 24, 436, 22},
        {"stops at the top", repeat("x\n", 40), 5, -24, 0, -22},
        {"a short text does not scroll", "x", 0, 12, 0, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        o_ui_popup_agreement& v = opened(c.text);
        v.scrolly = c.scrolly;
        v.scrollspeed = c.speed;
        frames(1);
        EXPECT_DOUBLE_EQ(v.scrolly, c.after);
        EXPECT_DOUBLE_EQ(v.scrollspeed, c.speed_after);
    }
}

TEST_F(TermsViewer, DraggingInTheTextAreaScrollsAndLeavesMomentum) {
    o_ui_popup_agreement& v = opened(repeat("x\n", 40));
    // Outside the text area (on the dim layer) a drag does nothing.
    run().input.touch_down(0, 50, 300);
    // Each touch step gets a frame of its own, because a drag is measured from one frame to the
    // next.
    frames(1);
    run().input.touch_move(0, 50, 200);
    frames(1);
    run().input.touch_up(0);
    frames(1);
    EXPECT_EQ(v.scrolly, 0);

    run().input.touch_down(0, 400, 300);
    frames(1);
    EXPECT_EQ(v.pressed, 1);
    run().input.touch_move(0, 400, 260);
    frames(1);
    // The finger moves up from 300 to 260, so the text scrolls down by 40, and nine tenths of
    // that, 36, remains as speed.
    EXPECT_DOUBLE_EQ(v.scrolly, 40);
    EXPECT_DOUBLE_EQ(v.scrollspeed, 0.9 * 40);
    run().input.touch_up(0);
    frames(1);
    EXPECT_EQ(v.pressed, 0);
    // The glide starts in the frame of the release: 40 + 36 = 76, and the speed loses a twelfth,
    // 36 to 33.
    EXPECT_DOUBLE_EQ(v.scrolly, 40 + 36);
    EXPECT_DOUBLE_EQ(v.scrollspeed, 33);
}

TEST_F(TermsViewer, TheTargetHoldsOnlyTheVisibleLinesTheFirstOneLargerAndTheStretchApplied) {
    const std::string a99(99, 'a');
    std::string text = "head\n" + a99 + " tail\n";
    for (int i = 3; i < 30; ++i) text += "l" + std::to_string(i) + "\n";
    o_ui_popup_agreement& v = opened(text);

    // The commands of one frame's render, drawing switched off so that
    // nothing else is recorded.
    auto rendered = [&] {
        run().set_draw_enabled(false);
        run().recorder.begin_frame();
        frames(1);
        run().set_draw_enabled(true);
        std::vector<eng::DrawCmd> texts;
        for (const eng::DrawCmd& c : run().recorder.commands()) {
            // Keeps only what is drawn into the viewer's own target.
            if (c.state.target != v.surface) continue;
            if (c.op == eng::DrawOp::clear) {
                EXPECT_EQ(c.alpha, 0);
            }
            if (c.op != eng::DrawOp::text) continue;
            // Source one and destination zero overwrite the pixels with their alpha instead of
            // mixing them with the cleared target.
            EXPECT_EQ(c.state.blend, eng::BlendMode::factors);
            EXPECT_EQ(c.state.blend_src, eng::BlendFactor::one);
            EXPECT_EQ(c.state.blend_dst, eng::BlendFactor::zero);
            // The target has coordinates of its own, so the popup's position must not move the
            // text.
            EXPECT_EQ(c.state.transform, eng::Mat4::identity());
            texts.push_back(c);
        }
        return texts;
    };
    std::vector<eng::DrawCmd> t = rendered();
    // y = 18 i + 6 below 314: lines 0 to 17.
    ASSERT_EQ(t.size(), 18u);
    EXPECT_EQ(t[0].text, "head");
    EXPECT_EQ(t[0].x, 2);
    EXPECT_EQ(t[0].y, 11);
    EXPECT_EQ(t[0].xscale, 1.05);
    EXPECT_EQ(t[0].yscale, 1.05);
    EXPECT_EQ(t[1].text, a99);
    EXPECT_EQ(t[1].x, 0);
    EXPECT_EQ(t[1].y, 24);
    // The stretch multiplies the usual 0.85 to about 0.896, across the line only; the height keeps
    // 0.85.
    EXPECT_DOUBLE_EQ(t[1].xscale, 0.85 * 532 / (99 * kCharWidth));
    EXPECT_EQ(t[1].yscale, 0.85);
    EXPECT_EQ(t[2].xscale, 0.85);

    // 30 down: line 0 (y -24) leaves the band, line 1 (y -6) stays, line 18
    // (y 300) comes in.
    v.scrolly = 30;
    t = rendered();
    ASSERT_EQ(t.size(), 18u);
    EXPECT_EQ(t.front().text, a99);
    EXPECT_EQ(t.front().y, -6);
    EXPECT_EQ(t.back().text, "l18");

    // The popup shows the target at (20, 42) of its own.
    frames(1);
    const auto draws = run().recorder.commands(eng::DrawOp::draw_target);
    const auto shown = std::find_if(draws.begin(), draws.end(),
                                    [&](const eng::DrawCmd& c) { return c.target == v.surface; });
    ASSERT_NE(shown, draws.end());
    EXPECT_EQ(shown->x, 20);
    EXPECT_EQ(shown->y, 42);

    // A lost target is made again.
    run().recorder.lose_all_targets();
    frames(1);
    // The surface is read from the viewer again, since the new target need not have the old
    // number.
    EXPECT_TRUE(run().gfx.target_exists(v.surface));
}

TEST_F(TermsViewer, TheFileIsThatOfTheStartLanguageAndAMissingOneShowsThatItCouldNotBeRead) {
    // Both languages have a file, so a viewer that followed the option changed since the start
    // would show "three".
    open({{1, "one"}, {3, "three"}}, 1, 3);
    EXPECT_EQ(viewer()->agree, std::vector<std::string>{"one"});

    eng::clear_log();
    o_ui_popup_agreement& v = open({{0, "zero"}}, 11);
    frames(12);
    // The message takes the place of the text and goes through the same layout, as a single line.
    EXPECT_EQ(v.agreement, kTermsUnreadable);
    EXPECT_EQ(v.agree, std::vector<std::string>{std::string(kTermsUnreadable)});
    EXPECT_EQ(v.agreecount, 1);
    const auto& log = eng::log_lines();
    // Exactly one log line after twelve frames: the failed read is reported once and not repeated.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) {
                                return l.find("agreement11.txt") != std::string::npos;
                            }),
              1);
}

TEST_F(TermsViewer, TheCloseButtonTakesTheViewerAndItsDimLayerAwayAndFreesTheTarget) {
    o_ui_popup_agreement& v = opened("text");
    EXPECT_EQ(v.caption, "약관");
    EXPECT_EQ(ui_popup_stack_top(), v.id());
    ASSERT_NE(zui_get(v.black), nullptr);
    // Copied before closing, because the viewer that holds the number is gone when it is checked.
    const int surface = v.surface;
    ASSERT_TRUE(run().gfx.target_exists(surface));

    tap(v.button_close);
    frames(12);
    EXPECT_EQ(count<o_ui_popup_agreement>(), 0);
    EXPECT_EQ(count<o_ui_black>(), 0);
    EXPECT_EQ(ui_popup_stack_top(), eng::kNoone);
    EXPECT_FALSE(run().gfx.target_exists(surface));
}

TEST_F(TermsViewer, LeavingTheRoomWithTheViewerOpenFreesItsTarget) {
    const int surface = opened("text").surface;
    ASSERT_TRUE(run().gfx.target_exists(surface));
    // The close button is never used here, so the target has to be freed by the end of the room as
    // well.
    enter(kRoomTitle);
    EXPECT_EQ(count<o_ui_popup_agreement>(), 0);
    EXPECT_FALSE(run().gfx.target_exists(surface));
}

TEST_F(TermsViewer, TheGameShipsATermsFileForEveryLanguage) {
    boot();
    for (int language = 0; language < 12; ++language) {
        // The start language is set by hand, so one run can go through all twelve without a
        // restart.
        g2().lang_option_initialized = language;
        o_ui_popup_agreement* v = open_terms_viewer();
        ASSERT_NE(v, nullptr);
        // More than 864 characters means that each shipped text is longer than the part laid out
        // at the opening.
        EXPECT_GT(v->agreelength, 864) << "language " << language;
        // The dim layer goes first, while the viewer still holds its id. Both are removed so that
        // the next language starts with neither.
        zui_destroy(*zui_get(v->black));
        zui_destroy(*v);
    }
}

}  // namespace
}  // namespace vm::frontend_test
