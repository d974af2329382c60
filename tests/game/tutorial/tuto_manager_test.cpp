/*
 * Drives the tutorial manager through its hints in the two tutorial rooms and checks which banner
 * it holds, when it lets go and which markers go with it. The fixture switches off the wave
 * manager's alarms and plays its part: stage_wave selects the hint, and wave_state at 2 for one
 * frame reports a wave as over. Further tests cover the markers' place and pulse and the refilling
 * of the player's gauges. State set by hand has to come after enter(), which boots the room and
 * resets both wave values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/buff.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/stage/wave_manager.h"
#include "game/stage_ui/hud_banner.h"
#include "game/stage_ui/stage_interface.h"
#include "game/text/languages.h"
#include "game/text/localize.h"
#include "game/tutorial/tuto_manager.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

// A tutorial room with its stage running and one tutorial manager; the wave
// manager's count of a wave is played by hand, one frame long.
class TutoManager : public ::testing::Test {
  protected:
    void enter(int room) {
        game_.boot_to(room, 0);
        eng::Runtime& r = game_.run();
        manager_ = r.world.first<sys_tuto_maneger>();
        // A manager the room already made is used as it is; a second one is not added beside it,
        // since both would put up hints and the tests follow only this one.
        if (manager_ == nullptr) manager_ = r.world.create<sys_tuto_maneger>(0, 0);
        waves_ = r.world.first<sys_wave_maneger>();
        ASSERT_NE(waves_, nullptr);
        // The waves are counted by the test alone.
        waves_->alarm.fill(-1);
        // The gauge test looks the player up through player_id, so a room that came up without one
        // gets one here.
        if (!r.world.exists(g2().player_id))
            g2().player_id = re_entity_create(300, 300, 0, 0, 1, 0);
        g2().stage_wave = 0;
        waves_->wave_state = 0;
    }
    // The wave is counted over: stage_wave moves on and the wave manager
    // says so for one frame.
    void count_wave_over() {
        ++g2().stage_wave;
        waves_->wave_state = 2;
        game_.frames(1);
        // Back to 0 after a single frame, so that later frames do not report the same wave again.
        waves_->wave_state = 0;
    }
    std::vector<std::string> banners() const {
        std::vector<std::string> out;
        game_.run().world.for_each<sys_hud_game_hmsg>(
            [&](sys_hud_game_hmsg& b) { out.push_back(b.hud_string); });
        return out;
    }
    // The banner the manager holds, found through current_hud; null while it holds none. A banner
    // that is shown but not held appears only in banners().
    const sys_hud_game_hmsg* held() const {
        return game_.run().world.get<sys_hud_game_hmsg>(manager_->current_hud);
    }
    int markers() const { return game_.run().world.count(eng::type_of<sys_tuto_interface>()); }

    // Mutable so that const helpers such as held() and markers() can reach the world through it.
    mutable test::GameRun game_;
    sys_tuto_maneger* manager_ = nullptr;
    sys_wave_maneger* waves_ = nullptr;
};

TEST_F(TutoManager, TheFirstHintComesSixtyTicksInAndEachNextTenTicksAfterItsRelease) {
    enter(kRoomTutorial0);
    const __localize& t = loc();
    game_.frames(59);
    EXPECT_EQ(held(), nullptr);
    game_.frames(1);
    ASSERT_NE(held(), nullptr);
    EXPECT_EQ(held()->hud_string, t.LANG_TUTORIAL_M_0);
    EXPECT_EQ(markers(), 1);

    // Held: kept alive far beyond its own life.
    game_.frames(300);
    ASSERT_NE(held(), nullptr);
    count_wave_over();
    EXPECT_EQ(manager_->current_hud, eng::kNoone);
    EXPECT_EQ(markers(), 0);
    // The frame run inside count_wave_over is the release itself. The ten ticks start after it:
    // nine pass without a hint and the tenth brings the next one.
    game_.frames(9);
    EXPECT_EQ(manager_->current_hud, eng::kNoone);
    game_.frames(1);
    ASSERT_NE(held(), nullptr);
    EXPECT_EQ(held()->hud_string, t.LANG_TUTORIAL_M_1);
}

TEST_F(TutoManager, TheHintShownIsThatOfTheWaveCurrentWhenItsCountdownEnds) {
    const __localize& t = loc();
    {
        SCOPED_TRACE("a wave counted over during the first sixty ticks releases nothing");
        enter(kRoomTutorial0);
        game_.frames(10);
        count_wave_over();
        // No second countdown was started. The first runs on, 10 + 1 + 49 = 60 ticks, and only at
        // its end looks at stage_wave, which is 1 by then, so hint 0 is never shown.
        EXPECT_EQ(manager_->time[1], -1);
        game_.frames(49);
        ASSERT_NE(held(), nullptr);
        EXPECT_EQ(held()->hud_string, t.LANG_TUTORIAL_M_1);
    }
    {
        SCOPED_TRACE("two waves within ten ticks skip the hint in between");
        enter(kRoomTutorial0);
        game_.frames(60);
        count_wave_over();
        game_.frames(3);
        // Only the number moves, while the ten ticks begun by the release are still running. They
        // are not started afresh; when they end the wave is 2, so hint 1 is passed over.
        ++g2().stage_wave;
        game_.frames(10);
        ASSERT_NE(held(), nullptr);
        EXPECT_EQ(held()->hud_string, t.LANG_TUTORIAL_M_2);
        EXPECT_EQ(markers(), 2);
    }
}

// Nothing can count the wave over: the hint must not hold the screen, and
// the player is not kept waiting for one that never comes.
TEST_F(TutoManager, AHintWhoseWaveNothingCanEndLetsGoAtOnce) {
    enter(kRoomTutorial0);
    game_.frames(60);
    ASSERT_NE(held(), nullptr);
    // Noted before the release, because current_hud is cleared by it while the banner itself may
    // stay on screen for the rest of its life.
    const eng::InstId banner = manager_->current_hud;
    game_.run().world.destroy(waves_->id());
    game_.frames(1);
    EXPECT_EQ(manager_->current_hud, eng::kNoone);
    EXPECT_EQ(markers(), 0);
    game_.frames(600);
    EXPECT_EQ(manager_->current_hud, eng::kNoone) << "no next hint";
    // A banner still there must be the released one; another id would mean that a further hint
    // came up.
    game_.run().world.for_each<sys_hud_game_hmsg>(
        [&](sys_hud_game_hmsg& b) { EXPECT_EQ(b.id(), banner) << b.hud_string; });
}

TEST_F(TutoManager, TheClearRowShowsAFreeBannerAndThenNothingMore) {
    enter(kRoomTutorial1);
    // Wave 3 of this room has the last hint, so the next wave counted over leads to the clear row.
    g2().stage_wave = 3;
    game_.frames(60);
    ASSERT_NE(held(), nullptr);
    EXPECT_EQ(held()->hud_string, loc().LANG_TUTORIAL_M_9);
    count_wave_over();
    game_.frames(10);
    // The clear banner is shown without being held, so current_hud stays empty and the text has to
    // be looked for among the banners in the room.
    EXPECT_EQ(manager_->current_hud, eng::kNoone);
    const auto shown = banners();
    EXPECT_NE(std::find(shown.begin(), shown.end(), loc().LANG_CLEAR), shown.end());
    // Past the table: nothing more, however long.
    count_wave_over();
    game_.frames(400);
    // Fewer is fine, as the clear banner may run out in the meantime; more would mean that the
    // manager went on past its table.
    EXPECT_LE(banners().size(), shown.size());
    EXPECT_EQ(manager_->current_hud, eng::kNoone);
}

TEST_F(TutoManager, HintBannersReadAtTheirOwnScaleAndTwoLineHintsGetTheTallBand) {
    enter(kRoomTutorial0);
    game_.frames(60);
    ASSERT_NE(held(), nullptr);
    EXPECT_EQ(held()->string_xscale, 1);
    EXPECT_EQ(held()->w_height, 48);
    // Hint 2 is written on two lines.
    count_wave_over();
    // The second count falls within the ten ticks after the first one's release, so the manager
    // goes from hint 0 straight to hint 2.
    count_wave_over();
    game_.frames(10);
    ASSERT_NE(held(), nullptr);
    ASSERT_EQ(held()->hud_string, loc().LANG_TUTORIAL_M_2);
    EXPECT_NEAR(held()->string_xscale, 0.85, 1e-9);
    EXPECT_NEAR(held()->string_yscale, 0.85, 1e-9);
    EXPECT_GT(held()->w_height, 48);
}

TEST_F(TutoManager, MarkersCoverTheirControlsAndTheSkillMarkerNeedsASkill) {
    enter(kRoomTutorial1);
    eng::Runtime& r = game_.run();
    auto* hud = r.world.first<sys_interface>();
    ASSERT_NE(hud, nullptr);
    // Slot 0 is emptied before the sixty ticks are over, so the hint of wave 2 finds no skill to
    // mark when it comes up.
    hud->skill_id[0] = -1;
    g2().stage_wave = 2;
    game_.frames(60);
    ASSERT_NE(held(), nullptr);
    EXPECT_EQ(markers(), 0) << "an empty slot 0 has no marker";

    count_wave_over();
    game_.frames(10);
    ASSERT_EQ(markers(), 1);
    const auto* fever = r.world.first<sys_tuto_interface>();
    EXPECT_EQ(fever->x, hud->fever_x);
    EXPECT_EQ(fever->y, hud->fever_y);
    EXPECT_EQ(fever->image_blend, 65280u);

    // The right arrow is the left arrow mirrored, at the option's size.
    g2().move_size_option = 1.25;
    auto* right = tuto_marker_create(*hud, TutoControl::right_arrow);
    EXPECT_EQ(right->x, hud->stick_offset_x + hud->arrow_width);
    // The arrow has no sprite of its own. A negative x scale flips the left arrow's, so an option
    // of 1.25 gives -1.25 across and 1.25 down.
    EXPECT_EQ(right->image_xscale, -1.25);
    EXPECT_EQ(right->image_yscale, 1.25);
    EXPECT_EQ(right->sprite_index, r.assets.find_sprite("i_keypad_arrow_left_spr"));
}

TEST_F(TutoManager, MarkersPulseOnlyWhileTheStageInterfaceIsShown) {
    enter(kRoomTutorial0);
    eng::Runtime& r = game_.run();
    auto* hud = r.world.first<sys_interface>();
    ASSERT_NE(hud, nullptr);
    auto* m = tuto_marker_create(*hud, TutoControl::jump);
    g2().interface_view = 0;
    game_.frames(5);
    EXPECT_EQ(m->fever_ani, 0);
    g2().interface_view = 2;
    game_.frames(1);
    // One shown frame makes one step of 0.1. Had the five frames at interface_view 0 counted too,
    // the value would not be this first step.
    EXPECT_NEAR(m->fever_ani, 0.1, 1e-4);
    EXPECT_EQ(m->image_alpha, hud->controller_alpha);
}

TEST_F(TutoManager, GaugesAreKeptFullAndFuryOnlyInTheCombatRoomFromItsFourthWave) {
    struct Case {
        int room;
        int wave;
        bool fever_on;
        eng::Real fury;
        eng::Real fury_after;
    };
    // Only the combat room at wave 3 lifts a fury of 10 to 100. With fever on the gauge ends at 0
    // instead, and 99.5 is left as it is rather than rounded up to the limit.
    for (const Case c :
         {Case{kRoomTutorial0, 3, false, 10, 10}, Case{kRoomTutorial1, 2, false, 10, 10},
          // Fever itself empties the gauge while it runs.
          Case{kRoomTutorial1, 3, false, 10, 100}, Case{kRoomTutorial1, 3, true, 10, 0},
          Case{kRoomTutorial1, 3, false, 99.5, 99.5}}) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " wave " << c.wave);
        enter(c.room);
        auto* player = game_.run().world.get<sys_entity>(g2().player_id);
        ASSERT_NE(player, nullptr);
        g2().stage_wave = c.wave;
        auto& s = player->e_status_1;
        // Limit and current value stand in pairs: 500 with 1, 200 with 0, 100 with the case's
        // fury. One frame must bring the first two current values up to their limits.
        s[0] = 500, s[1] = 1, s[2] = 200, s[3] = 0, s[4] = 100, s[5] = c.fury;
        player->e_buff[kBuffFever][0] = c.fever_on ? 50 : -1;
        game_.frames(1);
        EXPECT_EQ(s[1], 500);
        EXPECT_EQ(s[3], 200);
        EXPECT_EQ(s[5], c.fury_after);
    }
}

}  // namespace
}  // namespace vm
