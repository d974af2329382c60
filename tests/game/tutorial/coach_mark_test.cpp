#include "game/tutorial/coach_mark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "game/widgets/widget_draw.h"
#include "tests/game/widgets/widget_fixture.h"

namespace vm::widget_test {
namespace {

class CoachMark : public WidgetTest {
  protected:
    // An overlay under the root with the points, placed.
    o_ui_popup_help* open(int points) {
        auto* help = zui_create<o_ui_popup_help>(*root, 0, 0, 0);
        for (int i = 0; i < points; ++i) x_ui_help_add(100 + 200 * i, 240, 80, 40, "title", "text");
        help->event_user(1);
        return help;
    }
};

TEST_F(CoachMark, WithoutPointsItRemovesItselfAtOnce) {
    const eng::InstId id = open(0)->id();
    EXPECT_FALSE(run.world.exists(id));
    EXPECT_EQ(root->__childs, 0);
}

TEST_F(CoachMark, TapsCountOnlyOnceFadedInAndTheLastFadesItOut) {
    // Twelve frames of fade leave it at 0.9: a press is still ignored.
    for (const auto& [frames, taken] : {std::pair{12, false}, {13, true}}) {
        SCOPED_TRACE(frames);
        o_ui_popup_help* help = open(2);
        frame(frames);
        tap(700, 400);
        EXPECT_EQ(help->helpcurrent, taken ? 1 : 0);
        zui_destroy(*help);
    }

    // A tap on the last point is taken while its hole still grows; the
    // overlay then fades out and removes itself.
    o_ui_popup_help* help = open(2);
    const eng::InstId id = help->id();
    frame(13);
    tap(10, 10);
    ASSERT_EQ(help->helpcurrent, 1);
    EXPECT_LT(help->animate, 1) << "the next hole grows again from nothing";
    tap(10, 10);
    EXPECT_EQ(help->opening, 0);
    frame(11);
    EXPECT_TRUE(run.world.exists(id));
    frame();
    EXPECT_FALSE(run.world.exists(id));
}

TEST(CoachMarkPlacement, TheTextStandsBesideTheHoleByWhereItIs) {
    struct Case {
        const char* name;
        eng::Real x, y, w;
        int halign, valign;
    };
    // On an 800 x 480 view.
    for (const Case& c : {
             Case{"middle band, low: above", 400, 336, 50, 1, 2},
             Case{"middle band, high: below", 400, 100, 50, 1, 0},
             Case{"wholly right: to its left", 640, 240, 100, 2, 1},
             Case{"right, over the middle: by its height", 500, 400, 120, 1, 2},
             Case{"wholly left: to its right", 160, 240, 100, 0, 1},
             Case{"left, over the middle: by its height", 300, 100, 120, 1, 0},
             Case{"band edge is outside the band", 320, 400, 50, 0, 1},
         }) {
        SCOPED_TRACE(c.name);
        const HelpPlacement p = ui_help_placement(c.x, c.y, c.w, 800, 480);
        EXPECT_EQ(p.halign, c.halign);
        EXPECT_EQ(p.valign, c.valign);
    }
}

TEST_F(CoachMark, AWidgetsPointFollowsItsLastDrawnBoxAndAHiddenOneAddsNone) {
    ASSERT_EQ(run.rooms.view().w, 800);
    ASSERT_EQ(run.rooms.view().h, 480);
    auto* help = zui_create<o_ui_popup_help>(*root, 0, 0, 0);
    auto* hidden = box(*root, 100, 100, 40, 40);
    auto* control = box(*root, 380, 316, 40, 40);
    frame();
    hidden->__visible = 0;
    EXPECT_FALSE(x_ui_help_add_zui(*hidden, "no", "no"));
    EXPECT_EQ(help->helpcount, 0);
    EXPECT_TRUE(x_ui_help_add_zui(*control, "Title", "Text"));
    ASSERT_EQ(help->helpcount, 1);
    EXPECT_EQ(help->helpx[0], control->__dx);
    EXPECT_EQ(help->helpy[0], control->__dy);
    EXPECT_DOUBLE_EQ(help->helpw[0], 20 * 1.414);
    EXPECT_DOUBLE_EQ(help->helph[0], 20 * 1.414);

    // In the middle band and low: its text stands above the hole, centred on
    // it, the block of title and text ending 6 px over the rim.
    help->event_user(1);
    EXPECT_EQ(help->halign, 1);
    EXPECT_EQ(help->valign, 2);
    frame(30);
    const auto texts = drawn(eng::DrawOp::text);
    const auto title = std::find_if(texts.begin(), texts.end(),
                                    [](const eng::DrawCmd& c) { return c.text == "Title"; });
    ASSERT_NE(title, texts.end());
    const eng::Real th = zui_measure(g2().FONT_12, "Title", 1).h;
    const eng::Real bh = zui_measure(g2().FONT_12, "Text", 1).h;
    EXPECT_DOUBLE_EQ(title->x, control->__dx);
    EXPECT_DOUBLE_EQ(title->y, control->__dy - (help->helph[0] + 6) - (th + 4 + bh));
    EXPECT_EQ(title->state.halign, eng::HAlign::centre);
}

}  // namespace
}  // namespace vm::widget_test
