#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/types.h"
#include "engine/world/instance.h"
#include "engine/world/object_type.h"
#include "engine/world/world.h"

namespace vm {

// What a screen, window or popup reads on itself when one of its buttons
// fired (user event 0) or one of its questions was answered (user event 10).
// Non-widget creators of popups (stage controllers) carry it too.
class ZuiOwner {
  public:
    eng::InstId lastbutton = eng::kNoone;
    eng::InstId lastpopup = eng::kNoone;

  protected:
    ZuiOwner() = default;
    ZuiOwner(const ZuiOwner&) = default;
    ZuiOwner& operator=(const ZuiOwner&) = default;
    ~ZuiOwner() = default;
};

// The widget record every widget type carries. The tree reads nothing else
// of a widget: the record, the instance's depth and its user event 15.
// Widgets draw only through the tree (user event 15), never in the world pass.
class ZuiWidget : public eng::Instance, public ZuiOwner {
  public:
    // Pivot in the parent's local units, from the parent's top-left corner.
    eng::Real __x = 0, __y = 0;
    eng::Real __width = 0, __height = 0;
    eng::Real __anchorx = 0.5, __anchory = 0.5;
    eng::Real __scalex = 1, __scaley = 1;
    eng::InstId __parent = eng::kNoone;
    // The first __childs entries are the children, back to front.
    std::vector<eng::InstId> __child;
    int __childs = 0;
    // 1: the tree draws the children right after the widget; 0: its own draw does.
    int __auto = 1;
    int __enabled = 1;
    int __visible = 1;
    int __hover = 0;
    // Geometry of the last draw: the hit test of the next frame reads it.
    eng::Real __dx = 0, __dy = 0;
    eng::Real __sx = 0, __sy = 0;
    eng::Real __ax = 0, __ay = 0;

  protected:
    ZuiWidget() = default;
    ZuiWidget(const ZuiWidget&) = default;
    ZuiWidget& operator=(const ZuiWidget&) = default;

    void on_draw(eng::Gfx& /*g*/) override {}
};

// The one root of the widget tree, persistent, the size of the GUI layer.
// Its frame timer runs the hit test before any step handler; its GUI draw
// draws the whole tree.
class o_zui_main final : public ZuiWidget {
  public:
    o_zui_main();

    static void events(eng::EventTable<o_zui_main>& e) { e.alarm(0, &o_zui_main::hit_test); }

  protected:
    void on_create() override;
    void on_room_start() override;
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void hit_test();
};

// The root, or null before the start-up made it.
o_zui_main* zui_main();

// A widget of the current run by id; null when gone or not a widget.
ZuiWidget* zui_get(eng::InstId id);

// Creates a widget of the type under parent: create handler, record
// defaults, user event 14, then position, parent and depth, then the sorted
// insertion into the parent's children. Null (and nothing left behind) when
// the type is not a widget type.
ZuiWidget* zui_create(ZuiWidget& parent, eng::Real x, eng::Real y, eng::TypeId type,
                      eng::Real depth);
template <class T>
T* zui_create(ZuiWidget& parent, eng::Real x, eng::Real y, eng::Real depth) {
    return static_cast<T*>(zui_create(parent, x, y, eng::type_of<T>(), depth));
}
// Removes the widget's subtree (deepest first), takes it out of its parent's
// list and destroys it.
void zui_destroy(ZuiWidget& w);
// Appends w to parent's children and sorts the list; answers w.
ZuiWidget& zui_add_child(ZuiWidget& parent, ZuiWidget& w);
// Removes the first entry equal to w, keeping the order of the others; false
// (nothing changed) when w is not a child.
bool zui_remove_child(ZuiWidget& parent, eng::InstId w);

// A numeric field used as a flag (__enabled, __visible, pressed...) counts as
// set at 1 or more.
inline bool zui_on(int flag) {
    return flag >= 1;
}

// Lays out and draws w's subtree from the origin and scale of its parent.
void zui_draw(ZuiWidget& w, eng::Real ox, eng::Real oy, eng::Real px, eng::Real py);
// The same through the clip shader: begin and end are the lower-left and
// upper-right corners of the clip rectangle in the view's device coordinates.
void zui_draw_scroller(ZuiWidget& w, eng::Real ox, eng::Real oy, eng::Real px, eng::Real py,
                       eng::Real bx, eng::Real by, eng::Real ex, eng::Real ey);
// The hit test of w's subtree: 1 when it claimed the pointer.
int zui_update(ZuiWidget& w);
// Clears __hover on w and its whole subtree.
void zui_update_begin(ZuiWidget& w);
// The developers' drag of a widget with the right mouse button.
void zui_update_debug(ZuiWidget& w);

// A button's operation: called with the button and the button's cbargument.
using ZuiCallback = void (*)(eng::InstId button, std::int64_t argument);
// The one callback the game gives its buttons: the owner (argument) gets the
// button in lastbutton and runs its user event 0.
void ui_button_callback_object(eng::InstId button, std::int64_t owner);

// The record defaults, then the widget's user event 14.
void zui_x_node_init(ZuiWidget& w);
// Shows "ZUI Error : " and the message and ends the game after this frame.
void zui_x_error(std::string_view message);

// The child list's order: above 0 when the child at a belongs after the one
// at b (the larger depth first; at equal depths the older widget first).
eng::Real zui_x_child_compare(const ZuiWidget& self, int a, int b);
void zui_x_child_swap(ZuiWidget& self, int a, int b);

// Sorts positions low to high (both included) through the caller's compare
// (a, b) -> number, above 0 when the entry at a belongs after the one at b,
// and swap (a, b). This exact quicksort decides where entries that compare as
// equal end up, which the sorted lists of the lobby rely on: keep its steps.
template <class Compare, class Swap>
void zui_oa_qsort(int low, int high, Compare&& compare, Swap&& swap) {
    if (low >= high) return;
    int i = low;
    int j = high;
    const int p = low;
    while (i < j) {
        while (compare(j, p) > 0) --j;
        while (i < j && compare(i, p) <= 0) ++i;
        swap(i, j);
    }
    swap(low, i);
    zui_oa_qsort(low, i - 1, compare, swap);
    zui_oa_qsort(i + 1, high, compare, swap);
}

}  // namespace vm
