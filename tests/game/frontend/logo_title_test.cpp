/*
 * Walks the logo room and the title screen through their frames and checks what they show, play,
 * save and which room follows. Most tests boot a run, advance it with frames() and read instances
 * back with first() and count(); the title tests jump to their room with enter() rather than sit
 * through the logo. Pairs of checks one frame apart pin the frame in which something changes. A
 * title test has to let about thirty frames pass before it taps, because the title ignores earlier
 * input.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/session.h"
#include "game/frontend/logo.h"
#include "game/frontend/title.h"
#include "game/text/languages.h"
#include "game/widgets/button.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace vm::frontend_test {
namespace {

// Matches only the start of the recorded call, so whatever follows the priority does not matter.
// The call list accumulates, which makes the result a total and not a count per frame.
int logo_sounds(const eng::Runtime& r) {
    const int sound = r.assets.find_sound("se_sys_logo");
    const std::string played = "play " + std::to_string(sound) + " priority 1";
    return static_cast<int>(
        std::count_if(r.audio.calls().begin(), r.audio.calls().end(),
                      [&](const std::string& c) { return c.starts_with(played); }));
}

class LogoAndTitle : public FrontendTest {
  protected:
    // Frames until the room changes, at most n.
    int frames_in_room(int n) {
        // The starting room is remembered, so the count ends at a change to whatever room comes
        // next. A result of n can also mean that the room never changed, so callers pass a limit
        // above the count they expect.
        const int room = run().rooms.current();
        int i = 0;
        while (run().rooms.current() == room && i < n) {
            frames(1);
            ++i;
        }
        return i;
    }
    // Needs a living title: the pointer is dereferenced without a check.
    o_ui_title& title() { return *first<o_ui_title>(); }
};

TEST_F(LogoAndTitle, TheAnimatedLogoCrossFadesIntoItsStill) {
    struct Case {
        double phase;
        int frame;
        double frame_alpha, still_alpha;
    };
    // Phase 33 lies halfway between 26, all animation, and 40, all still, and gives half of each.
    // The two alphas add up to 1 in each case, and the animation holds frame 22 while it fades.
    for (Case c : {Case{0, 0, 1, 0}, Case{10, 8, 1, 0}, Case{26, 20, 1, 0}, Case{33, 22, 0.5, 0.5},
                   Case{40, 22, 0, 1}, Case{60, 22, 0, 1}}) {
        const LogoFade f = logo_cross_fade(c.phase);
        EXPECT_EQ(f.frame, c.frame) << c.phase;
        EXPECT_NEAR(f.frame_alpha, c.frame_alpha, 1e-12) << c.phase;
        EXPECT_NEAR(f.still_alpha, c.still_alpha, 1e-12) << c.phase;
    }
}

TEST_F(LogoAndTitle, TheAnimatedLogoStartsAfterThirtyFramesAndLeavesForTheTitle) {
    boot();
    ASSERT_EQ(run().rooms.current(), kRoomLogo);
    EXPECT_EQ(run().rooms.state().background_colour, eng::kWhite);
    auto* logo = first<o_ui_logo_2>();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(count<o_ui_logo_pemmick>(), 0);
    frames(29);
    EXPECT_EQ(logo->playing, 0);
    frames(1);
    EXPECT_EQ(logo->playing, 1);
    EXPECT_EQ(logo_sounds(run()), 0);
    frames(1);
    EXPECT_EQ(logo_sounds(run()), 1);
    // The fade-out starts 176 frames after the animation; no fade, no loading room.
    frames(174);
    // 30 + 1 + 174 = 205 frames have run. The next is the 206th, 176 after the animation started
    // in the 30th.
    EXPECT_EQ(logo->showing, 1);
    frames(1);
    EXPECT_EQ(logo->showing, 0);
    // Twenty ticks of fade to -0.4, the first in the frame the timer ran out.
    EXPECT_EQ(frames_in_room(40), 19);
    EXPECT_EQ(run().rooms.current(), kRoomTitle);
}

TEST_F(LogoAndTitle, TheLogoIsSilentWithTheSoundOff) {
    boot();
    // Switched off before the 30th frame. Forty frames run well past the 31st, in which the sound
    // would be played.
    g2().sound_option = 0;
    frames(40);
    EXPECT_EQ(logo_sounds(run()), 0);
}

TEST_F(LogoAndTitle, TheEditionBuildShowsItsLogoFirst) {
    boot(800, "Pemmick");
    auto* edition = first<o_ui_logo_pemmick>();
    ASSERT_NE(edition, nullptr);
    EXPECT_EQ(count<o_ui_logo_2>(), 0);
    EXPECT_EQ(edition->image_alpha, 0);
    frames(14);
    // The alpha climbs from 0 and is full in the 15th frame, not before.
    EXPECT_LT(edition->image_alpha, 1);
    frames(1);
    EXPECT_EQ(edition->image_alpha, 1);
    // Held until 160 frames after its creation, then about 16 ticks of fade.
    frames(145);
    EXPECT_EQ(edition->showing, 0);
    // 14 + 1 + 145 = 160 frames brought the fade-out. The animated logo appears 15 frames later,
    // in the same frame that ends the edition logo.
    frames(14);
    EXPECT_EQ(count<o_ui_logo_2>(), 0);
    frames(1);
    EXPECT_EQ(count<o_ui_logo_pemmick>(), 0);
    ASSERT_EQ(count<o_ui_logo_2>(), 1);
    EXPECT_EQ(first<o_ui_logo_2>()->x, 400);
    EXPECT_EQ(first<o_ui_logo_2>()->y, 240);
}

TEST_F(LogoAndTitle, TheTitleTakesATouchAfterThirtyFramesAndRoutesByTheFirstChoice) {
    struct Case {
        unsigned tutorial;
        int room;
    };
    // 1 and 3 both have the lowest bit set and lead to the lobby; 0 has not and leads to the
    // character selection.
    for (Case c : {Case{0, kRoomCharSelect}, Case{1, kRoomLobby}, Case{3, kRoomLobby}}) {
        boot();
        g2().game_tutorial = c.tutorial;
        enter(kRoomTitle);
        frames(10);
        // Ten frames are too early: the touch makes no session and starts no fade.
        tap_at(400, 240);
        EXPECT_EQ(count<x_session>(), 0);
        EXPECT_EQ(count<sys_screen_fade_in>(), 0);
        frames(20);
        EXPECT_TRUE(zui_on(zui_get(title().button_login)->__visible));
        tap_at(400, 240);
        ASSERT_EQ(count<sys_screen_fade_in>(), 1);
        EXPECT_EQ(first<sys_screen_fade_in>()->room_move, c.room) << c.tutorial;
        EXPECT_EQ(count<x_session>(), 1);
        frames(1);
        EXPECT_FALSE(zui_on(zui_get(title().button_login)->__visible));
        // Through the loading room.
        EXPECT_LE(frames_in_room(20), 12);
        EXPECT_EQ(run().rooms.current(), kRoomLoading);
        EXPECT_LE(frames_in_room(20), 10);
        EXPECT_EQ(run().rooms.current(), c.room);
    }
}

TEST_F(LogoAndTitle, TheFirstTouchMakesAnEighteenDigitKeyAndSaves) {
    boot();
    EXPECT_EQ(g2().login_key, "");
    enter(kRoomTitle);
    frames(31);
    // Cleared after the waiting time, so that only a save caused by the touch is counted.
    eng::clear_log();
    tap_at(400, 240);
    const std::string key = g2().login_key;
    ASSERT_EQ(key.size(), 18u);
    EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](char ch) { return std::isdigit(ch); }));
    // Each half is a nine-digit number from 100000000 up, so neither begins with a zero and the
    // joined key has exactly 18 digits.
    for (const std::string& half : {key.substr(0, 9), key.substr(9)}) {
        EXPECT_GE(std::stoll(half), 100000000);
        EXPECT_LE(std::stoll(half), 999999999);
    }
    const auto& lines = eng::log_lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SAVED!"), 1);
    const x_session& s = *first<x_session>();
    EXPECT_EQ(s.user_id, key);
    EXPECT_EQ(s.user_name, "Player" + key.substr(0, 8));
    EXPECT_EQ(s.user_logged, 1);
    EXPECT_EQ(s.social_active, 0);

    // Back on the title in the same run: the key stays and nothing is saved.
    run().world.destroy_type(eng::type_of<x_session>());
    enter(kRoomTitle);
    frames(31);
    eng::clear_log();
    tap_at(400, 240);
    EXPECT_EQ(g2().login_key, key);
    EXPECT_TRUE(eng::log_lines().empty() ||
                std::count(eng::log_lines().begin(), eng::log_lines().end(), "SAVED!") == 0);
}

// The logo's art carries the game's name: the title writes only its prompt,
// no name over the art.
TEST_F(LogoAndTitle, TheTitleDrawsTheLogoArtAndOnlyThePromptAsText) {
    boot();
    enter(kRoomTitle);
    frames(60);
    // Starts a new recording, so the commands counted below come from a single frame.
    run().recorder.begin_frame();
    frames(1);
    const int logo = run().assets.find_sprite("sys_title_logo_spr");
    int logos = 0;
    for (const eng::DrawCmd& c : run().recorder.commands(eng::DrawOp::sprite))
        logos += c.sprite == logo ? 1 : 0;
    EXPECT_EQ(logos, 1);
    std::vector<std::string> texts;
    for (const eng::DrawCmd& c : run().recorder.commands(eng::DrawOp::text))
        texts.push_back(c.text);
    // The whole list is compared, so one extra text of any kind fails.
    EXPECT_EQ(texts, std::vector<std::string>{loc().LANG_TOUCHSCREEN});
}

TEST_F(LogoAndTitle, TheBackKeyAsksToLeaveOnlyWhileTheTitleWaits) {
    boot();
    enter(kRoomTitle);
    frames(5);
    press_back();
    EXPECT_EQ(count<o_ui_popup_message>(), 0);
    frames(30);
    press_back();
    ASSERT_EQ(count<o_ui_popup_message>(), 1);
    EXPECT_EQ(title().popup_exit, first<o_ui_popup_message>()->id());
    // With the question already open, another press adds no second one.
    press_back();
    EXPECT_EQ(count<o_ui_popup_message>(), 1);
    // Answer 1 is no and only closes the question; answer 0 is yes and requests the quit.
    answer(1);
    EXPECT_EQ(count<o_ui_popup_message>(), 0);
    EXPECT_FALSE(run().quit_requested());
    press_back();
    answer(0);
    EXPECT_TRUE(run().quit_requested());
}

TEST_F(LogoAndTitle, AfterTheTouchTheBackKeyDoesNothing) {
    boot();
    enter(kRoomTitle);
    frames(31);
    tap_at(400, 240);
    // The fade to the next room is already running here, so the title no longer waits for input.
    frames(1);
    press_back();
    EXPECT_EQ(count<o_ui_popup_message>(), 0);
}

TEST_F(LogoAndTitle, TheTitleFreesItsAmbienceWhenItsRoomEnds) {
    boot();
    enter(kRoomTitle);
    // Copied now, because the title instance is gone once the room has changed.
    const int system = title().part_system;
    ASSERT_GE(system, 0);
    // Warmed up: the first frame is already full of motes.
    EXPECT_GT(run().particles.particle_count(system), 0);
    enter(kRoomLobby);
    EXPECT_FALSE(run().particles.system_exists(system));
    EXPECT_EQ(count<o_ui_title>(), 0);
}

}  // namespace
}  // namespace vm::frontend_test
