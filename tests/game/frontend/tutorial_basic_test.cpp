/*
 * Plays the basic tutorial script over the open lobby map from start to end, with the input a
 * player would give. Its steps ask for a tap anywhere, a press on a copied control or a short
 * wait, and the runner's step number tells whether one has ended. The presses also have to reach
 * the real map, so its selected page is checked along with the step. At the end neither the runner
 * nor a step widget may be left.
 */
#include "game/frontend/tutorial_basic.h"

#include <string>

#include "game/core/rooms.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_mapinfo.h"
#include "game/tutorial/tutorial_steps.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace vm::frontend_test {
namespace {

class BasicTutorial : public FrontendTest {
  protected:
    m_tutorial* runner() { return first<m_tutorial>(); }
    // The caption of the runner's current step, "" without one.
    std::string caption() {
        // Call it only while a runner exists: a missing step widget or caption gives "", a missing
        // runner does not.
        const ZuiWidget* step = zui_get(runner()->stepobject);
        if (step == nullptr) return "";
        for (eng::InstId c : step->__child)
            if (const auto* b = dynamic_cast<const TutorialCaptionBox*>(zui_get(c)))
                return b->caption;
        return "";
    }
    int overlays() {
        return count<m_tutorial_action_full>() + count<m_tutorial_action_button>() +
               count<m_tutorial_action_delay>();
    }
    // Presses the control a press step copied, where it stands.
    void press(eng::InstId control) {
        frames(5);
        tap(control);
    }
};

TEST_F(BasicTutorial, WalksTheMapsArrowsAndTheEasyButtonAndEnds) {
    boot();
    g2().game_tutorial = 127;
    // Act 1 cleared: the arrow to the challenge page is open.
    x_set_stage(0, 2, 1, kStageUnlocked);
    enter_open(kRoomLobby);
    ASSERT_EQ(count<m_tutorial>(), 0);
    auto& map = *first<m_lobby_map>();

    ASSERT_TRUE(tutorial_start(kTutorialScriptBasic));
    EXPECT_TRUE(run().world.exists_type(eng::type_of<m_tutorial_action_full>()));
    EXPECT_FALSE(caption().empty());
    frames(1);
    tap_at(400, 240);
    EXPECT_EQ(runner()->step, 2);
    tap_at(400, 240);
    ASSERT_EQ(runner()->step, 3);
    press(map.button[1]);
    EXPECT_EQ(map.selected, 1) << "the challenge page";
    ASSERT_EQ(runner()->step, 4);
    press(map.button[0]);
    EXPECT_EQ(map.selected, 0);
    ASSERT_EQ(runner()->step, 5);
    press(first<m_lobby_mapinfo>()->button_diff[0]);
    ASSERT_EQ(runner()->step, 6);
    EXPECT_EQ(caption(), "0.5초 뒤에 다음으로 넘어갑니다.") << "a wait with a caption";
    // No tap here: the step has to end by itself within 30 frames, half a second at 60 frames a
    // second.
    frames(30);
    ASSERT_EQ(runner()->step, 7);
    tap_at(400, 240);
    EXPECT_EQ(count<m_tutorial>(), 0);
    EXPECT_EQ(overlays(), 0);
}

}  // namespace
}  // namespace vm::frontend_test
