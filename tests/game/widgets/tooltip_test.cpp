/*
 * Runs tooltips through the real game, one HUD tick a frame, and checks how they open, fade,
 * replace one another and are drawn. show() makes one at (300, 200), frame() moves it on, and the
 * results are read from its fields or from the recorded draw commands. A finished fade destroys
 * the instance, so one that has run out is looked up by an id taken earlier.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/widgets/tooltip.h"
#include "tests/game/widgets/widget_fixture.h"

namespace vm::widget_test {
namespace {

class Tooltips : public WidgetTest {
  protected:
    sys_ui_tooltip* show(eng::InstId id, eng::Real time, eng::InstId follow = eng::kNoone,
                         eng::Real margin_y = 0) {
        return re_ui_tooltip(id, 300, 200, g2().FONT_12, "Name", 1, 0, margin_y, -1000, time, 65280,
                             follow);
    }
    bool exists(eng::InstId id) const { return run.world.exists(id); }
};

TEST_F(Tooltips, ASecondTooltipOfTheSameIdFadesTheFirstOutInFourTicks) {
    sys_ui_tooltip* first = show(5, 120);
    const eng::InstId first_id = first->id();
    sys_ui_tooltip* second = show(5, 120);
    EXPECT_EQ(first->opening, 0);
    EXPECT_EQ(second->opening, 1);
    // The alpha starts at 1 and loses 0.3 a frame; a fourth step would pass 0, and there the
    // instance goes.
    const double fade[] = {0.7, 0.4, 0.1};
    for (double a : fade) {
        frame();
        EXPECT_NEAR(first->image_alpha, a, 1e-9);
    }
    frame();
    EXPECT_FALSE(exists(first_id));
    EXPECT_TRUE(exists(second->id()));
    EXPECT_EQ(second->image_alpha, 1);
}

TEST_F(Tooltips, TooltipsWithoutAnIdNeverReplaceEachOther) {
    sys_ui_tooltip* a = show(-1, 120);
    sys_ui_tooltip* b = show(-1, 120);
    // Ten frames outlast the four of a fade, so a replaced tooltip would be gone by now.
    frame(10);
    EXPECT_EQ(a->opening, 1);
    EXPECT_EQ(b->opening, 1);
}

TEST_F(Tooltips, ClearingFadesTheIdsTooltipsOrWithMinusThreeEveryOne) {
    sys_ui_tooltip* a = show(2, 0);
    sys_ui_tooltip* b = show(-1, 0);
    sys_ui_tooltip* c = show(7, 0);
    re_ui_tooltip_clear(2);
    EXPECT_EQ(a->opening, 0);
    EXPECT_EQ(b->opening, 1);
    re_ui_tooltip_clear(-3);
    EXPECT_EQ(b->opening, 0);
    EXPECT_EQ(c->opening, 0);
    frame(4);
    EXPECT_EQ(run.world.count(eng::type_of<sys_ui_tooltip>()), 0);
}

TEST_F(Tooltips, ItShowsForItsTimeThenFadesAndWithTimeZeroStaysUntilCleared) {
    sys_ui_tooltip* timed = show(-1, 3);
    const eng::InstId timed_id = timed->id();
    sys_ui_tooltip* lasting = show(-1, 0);
    frame(3);
    EXPECT_EQ(timed->opening, 0);
    EXPECT_EQ(timed->image_alpha, 1) << "the fade starts in the next frame";
    // Three frames shown and four fading: gone after seven.
    frame(4);
    EXPECT_FALSE(exists(timed_id));
    frame(600);
    EXPECT_TRUE(exists(lasting->id()));
    EXPECT_EQ(lasting->image_alpha, 1);
}

TEST_F(Tooltips, WhileTheHudIsHiddenNothingIsDrawnButTheTimeRunsOut) {
    g2().interface_view = 0;
    const eng::InstId t = show(-1, 5)->id();
    frame();
    EXPECT_TRUE(drawn(eng::DrawOp::round_rect).empty());
    EXPECT_TRUE(drawn(eng::DrawOp::text).empty());
    // With the frame above this makes nine: five of showing and four of fading.
    frame(8);
    EXPECT_FALSE(exists(t));
}

TEST_F(Tooltips, AFollowerIsCentredAtTwiceItsMarginsAndAFixedOneAtOnce) {
    class target final : public eng::Instance {};
    eng::define_type<target>("tooltip_test_target");
    auto* actor = run.world.create<target>(300, 200);
    // Following doubles the margin: 200 + 2 * -40 = 120. The fixed tooltip further down lands at
    // 200 - 40 = 160.
    show(-1, 0, actor->id(), -40);
    frame();
    auto boxes = drawn(eng::DrawOp::round_rect);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ((boxes[0].y + boxes[0].y2) / 2, 120);  // 80 above the actor
    EXPECT_DOUBLE_EQ((boxes[0].x + boxes[0].x2) / 2, 300);
    // Box: half the text (4 x 6 px by 12 px) plus 16 and 8.
    EXPECT_DOUBLE_EQ(boxes[0].x2 - boxes[0].x, 2 * (12 + 16));
    EXPECT_DOUBLE_EQ(boxes[0].y2 - boxes[0].y, 2 * (6 + 8));
    EXPECT_EQ(boxes[0].alpha, 0.5);
    const auto texts = drawn(eng::DrawOp::text);
    ASSERT_EQ(texts.size(), 2u);
    // The black copy is drawn first and 2 px lower, so the coloured text lands on top of it.
    EXPECT_EQ(texts[0].corners[0], eng::kBlack);
    EXPECT_EQ(texts[0].y, texts[1].y + 2);
    EXPECT_EQ(texts[1].corners[0], 65280u);

    actor->x = 500;
    frame();
    // 28 is half the box's width (12 + 16), so this is its centre.
    EXPECT_DOUBLE_EQ(drawn(eng::DrawOp::round_rect)[0].x + 28, 500);
    actor->instance_destroy();
    frame();
    EXPECT_DOUBLE_EQ(drawn(eng::DrawOp::round_rect)[0].x + 28, 500) << "stays where it was";

    // The follower has time 0 and would stay, making two boxes in the size check below.
    re_ui_tooltip_clear(-3);
    frame(4);
    show(-1, 0, eng::kNoone, -40);
    frame();
    boxes = drawn(eng::DrawOp::round_rect);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ((boxes[0].y + boxes[0].y2) / 2, 160);
}

}  // namespace
}  // namespace vm::widget_test
