/*
 * Builds small widget trees under the game's root, steps frames and checks child order, hit
 * testing, geometry, destruction and the developer drag. A frame runs its hit test before it
 * draws, against what the frame before drew, so a test draws a new widget once before it expects a
 * hover. Draws and destructions land as text in the shared trace(), which a test clears when
 * earlier frames would blur the result. The child list runs from back to front: drawing follows
 * it, and the hit test prefers its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/widgets/label.h"
#include "game/widgets/sprite.h"
#include "tests/game/widgets/widget_fixture.h"

namespace vm::widget_test {
namespace {

using Tree = WidgetTest;

// Takes the first __childs entries, since that count and not the container's size says how many
// children there are.
std::vector<eng::InstId> children(const ZuiWidget& w) {
    return {w.__child.begin(), w.__child.begin() + w.__childs};
}

// Must match the text test_box::draw records, or the trace comparisons fail.
std::string drew(const ZuiWidget& w) {
    return "draw " + std::to_string(w.id());
}

TEST_F(Tree, SiblingsOfOneDepthDrawOldestFirstAndTheNewestWinsTheHitTest) {
    test_box* older = box(*root, 100, 100, 100, 100);
    test_box* newer = box(*root, 150, 150, 100, 100);
    EXPECT_EQ(children(*root), (std::vector<eng::InstId>{older->id(), newer->id()}));
    frame();
    ASSERT_EQ(trace(), (std::vector<std::string>{drew(*older), drew(*newer)}));

    // The boxes cover 100 to 200 and 150 to 250 on both axes, so 175 lies in both and 120 in the
    // older alone.
    point(175, 175);  // both cover it
    frame();
    EXPECT_EQ(newer->__hover, 1);
    EXPECT_EQ(older->__hover, 0);
    EXPECT_EQ(root->__hover, 0) << "a widget claimed through a child keeps hover 0";
    point(120, 120);  // only the older one
    frame();
    EXPECT_EQ(older->__hover, 1);
    EXPECT_EQ(newer->__hover, 0);
}

TEST_F(Tree, TheLargerDepthGoesBehindWhateverTheOrderOfCreation) {
    test_box* front = box(*root, 0, 0, 10, 10, -5);
    test_box* back = box(*root, 0, 0, 10, 10, 5);
    test_box* middle = box(*root, 0, 0, 10, 10, 0);
    // Depths -5, 5 and 0 were added in that order and are kept as 5, 0, -5, back to front.
    EXPECT_EQ(children(*root), (std::vector<eng::InstId>{back->id(), middle->id(), front->id()}));
}

TEST_F(Tree, ADepthChangedLaterKeepsItsPlaceUntilTheNextChildIsAdded) {
    test_box* a = box(*root, 0, 0, 10, 10, 0);
    test_box* b = box(*root, 0, 0, 10, 10, 0);
    // Writing depth does not sort the parent's list; adding c does, and then the depths read 5, 0,
    // -10.
    a->depth = -10;  // now belongs in front
    EXPECT_EQ(children(*root), (std::vector<eng::InstId>{a->id(), b->id()}));
    test_box* c = box(*root, 0, 0, 10, 10, 5);
    EXPECT_EQ(children(*root), (std::vector<eng::InstId>{c->id(), b->id(), a->id()}));
}

// The order of equal keys is the quicksort's own, which the sorted lists of
// the lobby inherit: [1a, 1b, 0c] ends [0c, 1b, 1a] (worked by hand through
// the steps), where a stable sort would keep 1a before 1b.
TEST_F(Tree, TheOrderingSortPutsEqualKeysWhereItsOwnStepsLeaveThem) {
    std::vector<std::pair<int, char>> rows = {{1, 'a'}, {1, 'b'}, {0, 'c'}};
    // Bounds are inclusive, and both callbacks get positions rather than values, so they must look
    // up the rows as they stand at that moment.
    zui_oa_qsort(
        0, 2, [&rows](int a, int b) { return rows[a].first - rows[b].first; },
        [&rows](int a, int b) { std::swap(rows[a], rows[b]); });
    EXPECT_EQ(rows, (std::vector<std::pair<int, char>>{{0, 'c'}, {1, 'b'}, {1, 'a'}}));

    // Equal integers can't be told apart, so the repeated 3 and 5 check the sorting here and not
    // the order of ties.
    std::vector<int> keys = {5, 3, 9, 1, 5, 7, 3, 0, 2, 8};
    zui_oa_qsort(
        0, static_cast<int>(keys.size()) - 1, [&keys](int a, int b) { return keys[a] - keys[b]; },
        [&keys](int a, int b) { std::swap(keys[a], keys[b]); });
    EXPECT_EQ(keys, (std::vector<int>{0, 1, 2, 3, 3, 5, 5, 7, 8, 9}));
}

TEST_F(Tree, ThePointerOnTheLeftOrTopEdgeIsInsideAndOnTheRightOrBottomEdgeOutside) {
    test_box* b = box(*root, 100, 100, 50, 40);
    frame();
    struct Case {
        eng::Real x, y;
        int hover;
    };
    // The box covers 100 up to 150 across and 100 up to 140 down. The half pixels test just inside
    // the far edges and just outside the near ones.
    const Case cases[] = {
        {100, 100, 1}, {149.5, 139.5, 1}, {150, 120, 0},
        {120, 140, 0}, {99.5, 120, 0},    {120, 99.5, 0},
    };
    for (const Case& c : cases) {
        point(c.x, c.y);
        frame();
        EXPECT_EQ(b->__hover, c.hover) << c.x << ", " << c.y;
    }
}

TEST_F(Tree, WidgetsNotSeenOrSwitchedOffOrOutsideTheirParentAreNotHit) {
    test_box* parent = box(*root, 100, 100, 100, 100);
    test_box* child = box(*parent, 80, 80, 50, 50);  // reaches 30 px beyond its parent
    frame();

    point(190, 190);  // inside both
    frame();
    EXPECT_EQ(child->__hover, 1);
    // The child spans 180 to 230 on the screen but its parent ends at 200, so the hit falls past
    // both to the root.
    point(220, 220);  // inside the child only
    frame();
    EXPECT_EQ(child->__hover, 0);
    EXPECT_EQ(parent->__hover, 0);
    EXPECT_EQ(root->__hover, 1);

    point(190, 190);
    child->__enabled = 0;
    frame();
    EXPECT_EQ(parent->__hover, 1) << "a disabled child lets the pointer through";
    child->__enabled = 1;
    // The child is enabled again first, so what takes it out here can only be its parent.
    parent->__enabled = 0;
    frame();
    EXPECT_EQ(child->__hover, 0) << "a disabled parent takes its subtree out";
    EXPECT_EQ(root->__hover, 1);
    parent->__enabled = 1;
    parent->__scalex = 0;  // a popup before its first animation step
    parent->__scaley = 0;
    // The first frame draws the parent at scale 0, and the second tests the pointer against that.
    frame(2);
    EXPECT_EQ(parent->__hover, 0);
    EXPECT_EQ(child->__hover, 0);
    EXPECT_EQ(root->__hover, 1);
}

TEST_F(Tree, ANewWidgetCanBeHitOnlyInTheFrameAfterItWasFirstDrawn) {
    point(50, 50);
    frame();
    test_box* b = box(*root, 0, 0, 100, 100);
    frame();  // its first draw; this frame's hit test ran before it
    EXPECT_EQ(b->__hover, 0);
    frame();
    EXPECT_EQ(b->__hover, 1);
}

TEST_F(Tree, ScaleMultipliesIntoTheSubtreeAndInvisibleWidgetsKeepOnlyTheirOwnGeometry) {
    test_box* parent = box(*root, 200, 100, 400, 200);
    // The child's offset is scaled before it is added to the parent's corner: 200 + 100 * 0.5 =
    // 250 and 100 + 40 * 0.5 = 120.
    parent->__scalex = 0.5;
    parent->__scaley = 0.5;
    test_box* child = box(*parent, 100, 40, 20, 20);
    frame();
    EXPECT_DOUBLE_EQ(child->__dx, 250);  // 50 px right of the parent's top-left corner
    EXPECT_DOUBLE_EQ(child->__dy, 120);
    EXPECT_DOUBLE_EQ(child->__sx, 0.5);

    test_box* hidden = box(*root, 300, 300, 10, 10);
    test_box* inside = box(*hidden, 5, 5, 1, 1);
    hidden->__visible = 0;
    trace().clear();
    frame();
    EXPECT_DOUBLE_EQ(hidden->__dx, 300);
    // The walk stops at the hidden widget, so the child inside it keeps the 0 it began with
    // instead of 305.
    EXPECT_DOUBLE_EQ(inside->__dx, 0);
    for (const std::string& t : trace()) EXPECT_NE(t, drew(*hidden));
}

TEST_F(Tree, TheInitSeesTheDefaultsThatZuiCreateThenOverwrites) {
    // The init event runs before the position, parent and depth are stored, so an init must not
    // rely on them. The 7 comes from test_box's constructor; init_x starts at -1, so a 0 there
    // also proves that init ran.
    test_box* b = zui_create<test_box>(*root, 30, 40, -5);
    EXPECT_EQ(b->init_x, 0);
    EXPECT_EQ(b->init_y, 0);
    EXPECT_EQ(b->init_parent, eng::kNoone);
    EXPECT_EQ(b->init_depth, 7);
    EXPECT_EQ(b->__x, 30);
    EXPECT_EQ(b->__y, 40);
    EXPECT_EQ(b->__parent, root->id());
    EXPECT_EQ(b->depth, -5);
}

TEST_F(Tree, DestroyingRemovesTheDeepestFirstAndKeepsTheOrderOfTheOtherChildren) {
    test_box* screen = box(*root, 0, 0, 800, 480);
    test_box* a = box(*screen, 0, 0, 10, 10);
    test_box* a1 = box(*a, 0, 0, 5, 5);
    test_box* a11 = box(*a1, 0, 0, 2, 2);
    test_box* a2 = box(*a, 0, 0, 5, 5);
    test_box* b = box(*screen, 0, 0, 10, 10);
    test_box* c = box(*screen, 0, 0, 10, 10);
    // Children go before their parent and the last one first: a2, then a11 and a1, then a. The
    // strings are built now because the ids must be read while the widgets exist.
    const std::vector<std::string> expected = {
        "destroy " + std::to_string(a2->id()), "destroy " + std::to_string(a11->id()),
        "destroy " + std::to_string(a1->id()), "destroy " + std::to_string(a->id())};
    const eng::InstId a_id = a->id();
    zui_destroy(*a);
    EXPECT_EQ(trace(), expected);
    EXPECT_EQ(children(*screen), (std::vector<eng::InstId>{b->id(), c->id()}));
    EXPECT_FALSE(zui_remove_child(*screen, a_id)) << "no longer a child";
    EXPECT_EQ(children(*screen), (std::vector<eng::InstId>{b->id(), c->id()}));
}

TEST_F(Tree, AChildGoneWithoutZuiDestroyIsSkippedByDrawingAndTheHitTest) {
    test_box* gone = box(*root, 0, 0, 100, 100);
    test_box* kept = box(*root, 0, 0, 50, 50, 10);  // behind
    frame();
    // Ends the instance directly, without the zui_destroy call that takes a widget out of its
    // parent's list. It lay in front at (20, 20), so the hover has to reach the box behind it.
    gone->instance_destroy();
    point(20, 20);
    trace().clear();
    frame(2);
    EXPECT_EQ(kept->__hover, 1);
    EXPECT_EQ(trace(), (std::vector<std::string>{drew(*kept), drew(*kept)}));
}

// A clipped list as the lobby's scroll lists draw it: the list draws its own
// rows through the clip shader.
class test_list final : public ZuiWidget {
  public:
    // As in test_box, 14 is the init and 15 the draw. With __auto at 0 the list draws its children
    // itself, and each row shows up once in the trace.
    static void events(eng::EventTable<test_list>& e) {
        e.user(14, &test_list::init);
        e.user(15, &test_list::draw_rows);
    }

  private:
    void init() { __auto = 0; }
    void draw_rows() {
        trace().push_back("draw list");
        // The origin handed down is the list's top-left corner, its pivot less the scaled anchor.
        // Here that is (100, 100), which puts the row at (100, 120) and the cell at (110, 120).
        for (int i = 0; i < __childs; ++i)
            if (ZuiWidget* row = zui_get(__child[static_cast<std::size_t>(i)]))
                zui_draw_scroller(*row, __dx - __ax * __sx, __dy - __ay * __sy, __sx, __sy, -0.5,
                                  -0.25, 0.5, 0.75);
    }
};

TEST_F(Tree, AListDrawsItsOwnRowsThroughTheClipShaderAndPutsThePassThroughBack) {
    eng::ShaderInfo clip;
    clip.number = 2;  // 1 and 3 are the game's colour-blend and pass-through shaders
    clip.name = "sha_scroller";
    // The position in this list is the index the uniform commands carry: 0 for the begin, 1 for
    // the end.
    clip.uniforms = {"u_vBegin", "u_vEnd"};
    run.assets.define_shader(clip);
    // Makes -1 the shader to return to, so the last check can tell that the clip shader, 2, was
    // taken off again.
    g2().shader_bypass = -1;
    eng::define_type<test_list>("test_list");
    auto* list = box<test_list>(*root, 100, 100, 200, 200);
    test_box* row = box(*list, 0, 20, 200, 40);
    test_box* cell = box(*row, 10, 0, 20, 20);
    trace().clear();
    frame();
    EXPECT_EQ(trace(), (std::vector<std::string>{"draw list", drew(*row), drew(*cell)}));
    EXPECT_DOUBLE_EQ(cell->__dx, 110);
    EXPECT_DOUBLE_EQ(cell->__dy, 120);
    const auto uniforms = drawn(eng::DrawOp::uniform);
    // A begin and an end for the row, then the same pair for the cell: the clip reaches widgets
    // nested in a row.
    ASSERT_EQ(uniforms.size(), 4u);  // the row's and the cell's
    EXPECT_EQ(uniforms[0].state.shader, 2);
    EXPECT_EQ(uniforms[0].index, 0);
    EXPECT_EQ(uniforms[0].values, (std::vector<float>{-0.5f, -0.25f}));
    EXPECT_EQ(uniforms[1].index, 1);
    EXPECT_EQ(uniforms[1].values, (std::vector<float>{0.5f, 0.75f}));
    EXPECT_EQ(run.gfx.state().shader, -1);
}

TEST_F(Tree, LabelsAndZeroSizeSpritesLetThePointerThroughToWhatIsBehind) {
    test_box* under = box(*root, 0, 0, 100, 100);
    auto* label = box<o_ui_label>(*under, 0, 0, 100, 100);
    // Made without box(), so no size is set on it.
    auto* sprite = zui_create<o_ui_sprite>(*under, 10, 10, 0);
    point(10, 10);
    frame(2);
    EXPECT_EQ(label->__enabled, 0);
    EXPECT_EQ(sprite->__hover, 0);
    EXPECT_EQ(under->__hover, 1);
}

TEST_F(Tree, ASecondRootShowsTheErrorAndEndsTheGame) {
    // The fixture already has a root and has cleared the recorded calls, so the message and the
    // quit below come from this line.
    run.world.create<o_zui_main>(0, 0);
    EXPECT_EQ(run.os.calls(),
              (std::vector<std::string>{"message ZUI Error : Do not create two ZUIMain", "quit"}));
    EXPECT_TRUE(run.quit_requested());
    EXPECT_EQ(run.world.count(eng::type_of<o_zui_main>()), 1);
    EXPECT_EQ(zui_main(), root);
}

TEST_F(Tree, TheRootFollowsThePointerInGuiCoordinatesAndDrawsAtIdentityAfter) {
    EXPECT_EQ(root->__anchorx, 0);
    EXPECT_EQ(root->__width, 800);
    run.rooms.view().x = 1000;  // a scrolled stage view does not move the GUI
    point(400, 300);
    frame();
    EXPECT_DOUBLE_EQ(g2().__zui_mx, 400);
    EXPECT_DOUBLE_EQ(g2().__zui_my, 300);
    EXPECT_EQ(run.gfx.transform(), eng::Mat4::identity());
}

TEST_F(Tree, ATouchOnTheLineBetweenTwoWidgetsGoesToTheOneThatStartsThere) {
    // 29, 57 and 113 are among the whole pixels a divide-first mapping puts
    // just below themselves on an 800-wide view.
    for (const eng::Real edge : {29.0, 57.0, 113.0, 402.0}) {
        SCOPED_TRACE(edge);
        test_box* left = box(*root, 0, 0, edge, 100);
        test_box* right = box(*root, edge, 0, 100, 100);
        // A coordinate even slightly below the edge would fall to the left box, hence the exact
        // comparison of __zui_mx.
        point(edge, 50);
        frame(2);
        EXPECT_DOUBLE_EQ(g2().__zui_mx, edge);
        EXPECT_EQ(left->__hover, 0);
        EXPECT_EQ(right->__hover, 1);
        // Both go before the next edge, or boxes from this round would still lie under the
        // pointer.
        zui_destroy(*left);
        zui_destroy(*right);
    }
}

TEST_F(Tree, TheDeveloperDragMovesTheHeldWidgetWithThePointerAndSaysSoInTheCaption) {
    test_box* b = box(*root, 100, 100, 50, 50);
    const std::string id = std::to_string(b->id());
    frame();
    point(110, 120);
    run.input.mouse_down(eng::MouseButton::Right);
    frame();
    // Drops the calls made so far, so that the caption is the one entry to compare.
    run.os.clear_calls();
    zui_update_debug(*root);
    EXPECT_EQ(g2().__zui_debug_holded, b->id());
    EXPECT_EQ(run.os.calls(), std::vector<std::string>{"caption Begin " + id + "(test_box)"});
    // The grip point is kept: the press was 10 px right of and 20 px below the corner, so the
    // pointer at (210, 220) puts the box at (200, 200).
    point(210, 220);
    frame();
    run.os.clear_calls();
    zui_update_debug(*root);
    EXPECT_EQ(b->__x, 200);
    EXPECT_EQ(b->__y, 200);
    EXPECT_EQ(run.os.calls(),
              std::vector<std::string>{"caption Move " + id + "(test_box) : 200, 200"});
    // Letting go of the button ends the hold at the next debug update.
    run.input.mouse_up(eng::MouseButton::Right);
    frame();
    zui_update_debug(*root);
    EXPECT_EQ(g2().__zui_debug_holded, eng::kNoone);
}

}  // namespace
}  // namespace vm::widget_test
