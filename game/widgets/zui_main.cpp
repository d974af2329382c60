/*
 * Runs the widget tree: one persistent root, o_zui_main, holds children that are kept sorted by
 * depth. Drawing walks the tree from the root, works out each widget's place on screen from its
 * parent's and stores it in the widget. The hit test reads that stored geometry, so it works with
 * what the last draw left behind. Children are held as instance ids and looked up at each use, and
 * an id that finds no widget is passed over. The pointer position, the debug drag and the popup
 * stack live in global2.
 */
#include "game/widgets/zui_main.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/widgets/popup.h"

namespace vm {

namespace {

ZuiWidget* child_at(const ZuiWidget& w, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= w.__child.size()) return nullptr;
    return zui_get(w.__child[static_cast<std::size_t>(i)]);
}

// The smaller of __childs and the list's real size, and never negative, so loops up to it stay
// within the list.
int child_count(const ZuiWidget& w) {
    return std::max(0, std::min(w.__childs, static_cast<int>(w.__child.size())));
}

// Position is scaled by the parent's scale and added to the parent's origin, while the anchor
// offset stays in local units. With ox 100, px 2, __x 10 and __scalex 0.5, __dx is 120 and __sx is
// 1.
void write_geometry(ZuiWidget& w, eng::Real ox, eng::Real oy, eng::Real px, eng::Real py) {
    w.__dx = ox + w.__x * px;
    w.__dy = oy + w.__y * py;
    w.__sx = w.__scalex * px;
    w.__sy = w.__scaley * py;
    w.__ax = w.__width * w.__anchorx;
    w.__ay = w.__height * w.__anchory;
}

// Local (u, v) lands on (dx + (u - ax) sx, dy + (v - ay) sy). Widgets never
// rotate, so the matrix is written out rather than built with its rotations.
void set_widget_transform(eng::Gfx& g, const ZuiWidget& w) {
    eng::Mat4 m;
    m.m[0] = w.__sx;
    m.m[5] = w.__sy;
    m.m[12] = w.__dx - w.__ax * w.__sx;
    m.m[13] = w.__dy - w.__ay * w.__sy;
    g.set_transform(m);
}

std::string caption_number(eng::Real v) {
    return eng::str::from_real(v);
}

}  // namespace

// --- the root ------------------------------------------------------------------

o_zui_main::o_zui_main() {
    persistent = true;
}

void o_zui_main::on_create() {
    if (world()->count(object_index()) > 1) {
        zui_x_error("Do not create two ZUIMain");
        // The game ends after this frame; the intruder must not draw or hit
        // test in the meantime.
        instance_destroy();
        return;
    }
    // Must come before the fields below, since it sets the anchors to 0.5 and the size to 0. With
    // anchors of 0 the root's origin is the top left corner of the GUI.
    zui_x_node_init(*this);
    __anchorx = 0;
    __anchory = 0;
    __width = eng::rt().gfx.gui_width();
    __height = eng::rt().gfx.gui_height();
    global2& g = g2();
    g.__zui_mx = 0;
    g.__zui_my = 0;
    g.__zui_debug_holded = eng::kNoone;
    alarm[0] = 1;
}

void o_zui_main::hit_test() {
    eng::Runtime& r = eng::rt();
    const eng::View& v = r.rooms.view();
    global2& g = g2();
    // Multiplied before divided, so a touch on a whole GUI pixel stays on it
    // (29 / 800 * 800 is 28.999...) and the line between two widgets hits the
    // one that starts there.
    g.__zui_mx = v.w != 0 ? (r.pointer_room_x(0) - v.x) * r.gfx.gui_width() / v.w : 0;
    g.__zui_my = v.h != 0 ? (r.pointer_room_y(0) - v.y) * r.gfx.gui_height() / v.h : 0;
    // Hover is cleared over the whole tree first, because zui_update stops at the first hit and
    // leaves the remaining siblings unvisited.
    zui_update_begin(*this);
    zui_update(*this);
    alarm[0] = 1;
}

void o_zui_main::on_room_start() {
    re_window_resize();
    // The root outlives the room, so it takes its size again once the window resize has run.
    __width = eng::rt().gfx.gui_width();
    __height = eng::rt().gfx.gui_height();
    // Windows of the room just left went with it, without their destroy
    // handlers; neither the stack nor the root's children may name them. A
    // texture flush keeps its room's widgets for its way back.
    if (!texture_clean_running()) {
        ui_popup_stack_drop_gone();
        // The list is cut to its counted part before dead ids are erased, after which count and
        // size agree again.
        const int n = std::max(0, std::min(__childs, static_cast<int>(__child.size())));
        __child.resize(static_cast<std::size_t>(n));
        std::erase_if(__child, [](eng::InstId c) { return zui_get(c) == nullptr; });
        __childs = static_cast<int>(__child.size());
    }
    alarm[0] = 1;
}

void o_zui_main::on_draw_gui(eng::Gfx& g) {
    zui_draw(*this, 0, 0, 1, 1);
    // The last widget drawn leaves its own transform set, which would shift whatever is drawn next
    // on the GUI layer.
    g.set_transform(eng::Mat4::identity());
}

o_zui_main* zui_main() {
    if (!eng::has_rt()) return nullptr;
    return eng::rt().world.first<o_zui_main>();
}

ZuiWidget* zui_get(eng::InstId id) {
    if (!eng::has_rt()) return nullptr;
    return eng::rt().world.get<ZuiWidget>(id);
}

// --- building and removing -------------------------------------------------------

void zui_x_node_init(ZuiWidget& w) {
    w.__x = 0;
    w.__y = 0;
    w.__width = 0;
    w.__height = 0;
    w.__anchorx = 0.5;
    w.__anchory = 0.5;
    w.__scalex = 1;
    w.__scaley = 1;
    w.__parent = eng::kNoone;
    w.__child.clear();
    w.__childs = 0;
    w.__auto = 1;
    w.__enabled = 1;
    w.__visible = 1;
    w.__hover = 0;
    w.__dx = 0;
    w.__dy = 0;
    w.__sx = 0;
    w.__sy = 0;
    w.__ax = 0;
    w.__ay = 0;
    // The type's own init comes last so that it can override the defaults above. For a widget made
    // by zui_create, parent, position and depth are not set yet at this point.
    w.event_user(14);
}

ZuiWidget* zui_create(ZuiWidget& parent, eng::Real x, eng::Real y, eng::TypeId type,
                      eng::Real depth) {
    eng::World& world = eng::rt().world;
    eng::Instance* made = world.create(type, 0, 0);
    if (made == nullptr) return nullptr;
    auto* w = dynamic_cast<ZuiWidget*>(made);
    if (w == nullptr) {
        eng::log_debug(eng::str::cat({"zui_create: ", made->type_name(), " is not a widget"}));
        world.destroy(made->id());
        return nullptr;
    }
    zui_x_node_init(*w);
    // The init handler may have destroyed the widget; it must not enter the parent's list then.
    if (!w->alive()) return nullptr;
    w->__x = x;
    w->__y = y;
    w->__parent = parent.id();
    // Set before zui_add_child, which sorts by it. A later change of depth does not move the
    // widget within the list by itself.
    w->depth = depth;
    zui_add_child(parent, *w);
    return w;
}

// Removes the subtree from the leaves up. Each child takes itself out of this widget's list as it
// goes, so the loop runs backwards to keep the lower indices valid.
void zui_destroy(ZuiWidget& w) {
    for (int i = child_count(w) - 1; i >= 0; --i)
        if (ZuiWidget* c = child_at(w, i)) zui_destroy(*c);
    if (ZuiWidget* p = zui_get(w.__parent)) zui_remove_child(*p, w.id());
    w.instance_destroy();
}

ZuiWidget& zui_add_child(ZuiWidget& parent, ZuiWidget& w) {
    const int at = child_count(parent);
    parent.__childs = at;
    // Drops entries past the count, so that the new id lands at index at, the last one handed to
    // the sort.
    parent.__child.resize(static_cast<std::size_t>(at));
    parent.__child.push_back(w.id());
    zui_oa_qsort(
        0, at, [&parent](int a, int b) { return zui_x_child_compare(parent, a, b); },
        [&parent](int a, int b) { zui_x_child_swap(parent, a, b); });
    ++parent.__childs;
    return w;
}

// Takes the id out of the list and keeps the order of the others. The widget itself is neither
// destroyed nor changed, so its __parent still names the old parent.
bool zui_remove_child(ZuiWidget& parent, eng::InstId w) {
    const int n = child_count(parent);
    for (int i = 0; i < n; ++i) {
        if (parent.__child[static_cast<std::size_t>(i)] != w) continue;
        parent.__child.erase(parent.__child.begin() + i);
        --parent.__childs;
        return true;
    }
    return false;
}

eng::Real zui_x_child_compare(const ZuiWidget& self, int a, int b) {
    const eng::InstId ia = self.__child[static_cast<std::size_t>(a)];
    const eng::InstId ib = self.__child[static_cast<std::size_t>(b)];
    // The tree requires that no dead entries occur; one that does sorts as
    // depth 0 by its old id, so the sort still ends.
    const ZuiWidget* wa = zui_get(ia);
    const ZuiWidget* wb = zui_get(ib);
    const eng::Real da = wa != nullptr ? wa->depth : 0;
    const eng::Real db = wb != nullptr ? wb->depth : 0;
    // Equal depths fall back to the lower id first: ids 7 and 9 give -2. This gives siblings of
    // one depth a fixed order.
    if (da == db) return static_cast<eng::Real>(ia - ib);
    // Larger depth sorts first: depths 100 and 0 give -100, so the first is drawn earlier and lies
    // behind. The hit test walks the list from its end and so meets the front widget first.
    return db - da;
}

void zui_x_child_swap(ZuiWidget& self, int a, int b) {
    std::swap(self.__child[static_cast<std::size_t>(a)], self.__child[static_cast<std::size_t>(b)]);
}

// --- drawing -------------------------------------------------------------------

void zui_draw(ZuiWidget& w, eng::Real ox, eng::Real oy, eng::Real px, eng::Real py) {
    // Written even for a hidden widget, but the walk ends there, so the widgets below it keep
    // their old geometry.
    write_geometry(w, ox, oy, px, py);
    if (!zui_on(w.__visible)) return;
    eng::Gfx& g = eng::rt().gfx;
    set_widget_transform(g, w);
    w.event_user(15);
    // With __auto off, the widget's children are not drawn by this walk.
    if (!zui_on(w.__auto)) return;
    // The widget's top left corner on screen, which is the origin for its children. With __dx 100,
    // scale 2 and __ax 30 it is 40, and a child at __x 10 gets __dx 60.
    const eng::Real cx = w.__dx - w.__sx * w.__ax;
    const eng::Real cy = w.__dy - w.__sy * w.__ay;
    for (int i = 0; i < child_count(w); ++i)
        if (ZuiWidget* c = child_at(w, i)) zui_draw(*c, cx, cy, w.__sx, w.__sy);
}

// Same walk as zui_draw, with the scroller shader on during each widget's own draw. The bounds bx,
// by to ex, ey go down the tree unchanged, so all the widgets below share one range.
void zui_draw_scroller(ZuiWidget& w, eng::Real ox, eng::Real oy, eng::Real px, eng::Real py,
                       eng::Real bx, eng::Real by, eng::Real ex, eng::Real ey) {
    write_geometry(w, ox, oy, px, py);
    if (!zui_on(w.__visible)) return;
    eng::Runtime& r = eng::rt();
    eng::Gfx& g = r.gfx;
    global2& g2r = g2();
    set_widget_transform(g, w);
    const int shader = r.assets.find_shader("sha_scroller");
    g.set_shader(shader);
    // A handle of 0 or more kept in global2 is used directly; otherwise the uniform is looked up
    // by name for this widget.
    const eng::UniformId ub = g2r.scrollbegin >= 0 ? eng::UniformId{shader, g2r.scrollbegin}
                                                   : g.shader_uniform(shader, "u_vBegin");
    const eng::UniformId ue = g2r.scrollend >= 0 ? eng::UniformId{shader, g2r.scrollend}
                                                 : g.shader_uniform(shader, "u_vEnd");
    g.set_uniform_f(ub, {static_cast<float>(bx), static_cast<float>(by)});
    g.set_uniform_f(ue, {static_cast<float>(ex), static_cast<float>(ey)});
    w.event_user(15);
    // Switched back before the children are visited; each of them sets the scroller shader again
    // for itself.
    g.set_shader(g2r.shader_bypass);
    if (!zui_on(w.__auto)) return;
    const eng::Real cx = w.__dx - w.__sx * w.__ax;
    const eng::Real cy = w.__dy - w.__sy * w.__ay;
    for (int i = 0; i < child_count(w); ++i)
        if (ZuiWidget* c = child_at(w, i))
            zui_draw_scroller(*c, cx, cy, w.__sx, w.__sy, bx, by, ex, ey);
}

// --- the hit test --------------------------------------------------------------

int zui_update(ZuiWidget& w) {
    const global2& g = g2();
    const eng::Real left = w.__dx - w.__ax * w.__sx;
    const eng::Real top = w.__dy - w.__ay * w.__sy;
    const eng::Real width = w.__width * w.__sx;
    const eng::Real height = w.__height * w.__sy;
    // Left and top edges count as inside, right and bottom do not, so of two touching widgets only
    // one is hit. A new widget has scale 0 until its first draw, which makes its box empty.
    const bool inside = left <= g.__zui_mx && g.__zui_mx < left + width && top <= g.__zui_my &&
                        g.__zui_my < top + height;
    if (zui_on(w.__visible) && zui_on(w.__enabled) && inside) {
        // Backwards, from the front child to the rear one, the reverse of the drawing order.
        for (int i = child_count(w) - 1; i >= 0; --i) {
            ZuiWidget* c = child_at(w, i);
            if (c != nullptr && zui_update(*c) == 1) return 1;
        }
        w.__hover = 1;
        return 1;
    }
    w.__hover = 0;
    return 0;
}

void zui_update_begin(ZuiWidget& w) {
    w.__hover = 0;
    for (int i = child_count(w) - 1; i >= 0; --i)
        if (ZuiWidget* c = child_at(w, i)) zui_update_begin(*c);
}

// Lets the right mouse button pick up the hovered widget and move it, with its position shown in
// the window caption. The held id in global2 keeps the drag going between calls, even when the
// pointer leaves the widget.
void zui_update_debug(ZuiWidget& w) {
    if (!zui_on(w.__visible)) return;
    eng::Runtime& r = eng::rt();
    global2& g = g2();
    const eng::Real px = r.pointer_room_x(0);
    const eng::Real py = r.pointer_room_y(0);
    const std::string id = std::to_string(w.id());
    if (g.__zui_debug_holded == w.id()) {
        // The offset was taken at the press: __x 50 with the pointer at 200 stores -150, so moving
        // the pointer to 230 gives 80.
        w.__x = px + g.__zui_debug_x;
        w.__y = py + g.__zui_debug_y;
        r.os.set_window_caption(
            eng::str::cat({"Move ", id, "(", w.type_name(), ") : ", caption_number(w.__x), ", ",
                           caption_number(w.__y)}));
        if (r.input.mouse_released(eng::MouseButton::Right)) g.__zui_debug_holded = eng::kNoone;
        return;
    }
    if (zui_on(w.__hover) && r.input.mouse_pressed(eng::MouseButton::Right)) {
        g.__zui_debug_holded = w.id();
        g.__zui_debug_x = w.__x - px;
        g.__zui_debug_y = w.__y - py;
        r.os.set_window_caption(eng::str::cat({"Begin ", id, "(", w.type_name(), ")"}));
        return;
    }
    for (int i = 0; i < child_count(w); ++i)
        if (ZuiWidget* c = child_at(w, i)) zui_update_debug(*c);
}

// --- callbacks and errors ----------------------------------------------------------

void ui_button_callback_object(eng::InstId button, std::int64_t owner) {
    eng::Instance* o = eng::rt().world.get(owner);
    if (o == nullptr) return;
    // lastbutton is set before user event 0, so the owner's handler can tell which button fired.
    // An owner that is not a ZuiOwner still gets the event.
    if (auto* z = dynamic_cast<ZuiOwner*>(o)) z->lastbutton = button;
    o->event_user(0);
}

// Shows the message and asks the game to end, but returns to its caller, which must clean up for
// itself as on_create does.
void zui_x_error(std::string_view message) {
    eng::Runtime& r = eng::rt();
    r.os.show_message(eng::str::cat({"ZUI Error : ", message}));
    r.game_end();
}

}  // namespace vm
