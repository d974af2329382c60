/*
 * Runs a finger-driven list: one tick turns the pointer into a tap, a drag or a coast, then bounds
 * the offset that the placing and drawing helpers read. ScrollList carries the state between ticks
 * and ScrollListShape supplies the measures, so windows with different rows share the code. The
 * owner fills the list, calls the tick, places its row widgets by scroll_first_shown and
 * scroll_row_centre, and then draws them clipped.
 */
#include "game/screens/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/widgets/label.h"
#include "game/widgets/popup.h"

namespace vm {

namespace {

// A drag starts once the finger is this far from where it went down.
constexpr eng::Real kDragThreshold = 4;
// Weights for the drag speed: the old speed times 0.4 plus the new move times 0.9. A steady drag
// of 10 px per tick gives 9, 12.6, 14.04 and settles near 15, so a release coasts somewhat faster
// than the finger moved.
constexpr eng::Real kDragKeep = 0.4;
constexpr eng::Real kDragGain = 0.9;
// Coasting loses this part of its speed per HUD tick.
constexpr eng::Real kCoastLoss = 12;
// The first shown row is the one whose band starts this far above the top.
constexpr eng::Real kFirstShownSlack = 4;
// The row a window scrolls to lies this far below the list's middle.
constexpr eng::Real kShowBelowMiddle = 16;

// The corner (bx, by) is left and bottom, (ex, ey) is right and top, since y runs up here.
struct Clip {
    eng::Real bx, by, ex, ey;
};

// GUI pixels to the view's device coordinates (y up).
Clip device_clip(eng::Real left, eng::Real top, eng::Real right, eng::Real bottom) {
    const eng::Gfx& g = eng::rt().gfx;
    // A GUI size of zero would divide by zero below, so 1 stands in for it.
    const eng::Real w = g.gui_width() > 0 ? g.gui_width() : 1;
    const eng::Real h = g.gui_height() > 0 ? g.gui_height() : 1;
    // Maps 0..w to -1..1 and flips y. On a GUI 400 wide, left 100 gives 2 * 100 / 400 - 1 = -0.5;
    // top 0 gives 1.
    return {2 * left / w - 1, 1 - 2 * bottom / h, 2 * right / w - 1, 1 - 2 * top / h};
}

}  // namespace

// The selection, the press state and the marquee are left as they are; an owner that wants them
// fresh sets them itself.
void ScrollList::list_reset() {
    entry.clear();
    entrycount = 0;
    scrolly = 0;
    scrollspeed = 0;
}

bool lobby_popup_exists() {
    return eng::rt().world.exists_type<o_ui_popup>();
}

int scroll_list_tick(ScrollList& list, const ScrollListShape& shape, const ZuiWidget& list_widget) {
    // Returns before any state changes, so a coasting list freezes under a popup and goes on from
    // there once it has closed.
    if (lobby_popup_exists()) return -1;
    const eng::Input& in = eng::rt().input;
    const eng::Real pointer_y = g2().__zui_my;
    int tapped = -1;
    // A press stops any coast at once. It counts as a tap until the finger has moved far enough to
    // make it a drag.
    if (in.touch_pressed(0) && zui_on(list_widget.__hover)) {
        list.pressed = 1;
        list.scrolling = 0;
        list.scrollspeed = 0;
        list.pressy = pointer_y;
    }
    if (in.touch_released(0)) {
        if (zui_on(list.pressed) && list.scrolling == 0) {
            const eng::Real top = list_widget.__dy - list_widget.__ay * list_widget.__sy;
            // With offset 100, a tap 50 px below the top and the default shape, (100 - 6 + 50) /
            // 58 = 2.48 picks row 2. Floor matters near the top: at offset 0 a tap 3 px down gives
            // -3 / 58, which floors to -1 and picks nothing, where a plain cast would pick row 0.
            int n = static_cast<int>(
                std::floor((list.scrolly - shape.tap_offset + pointer_y - top) / shape.pitch));
            if (shape.tap_clamped) n = std::clamp(n, 0, std::max(0, list.entrycount - 1));
            if (n >= 0 && n < list.entrycount) {
                // A newly picked row starts its marquee from the beginning; tapping the selected
                // row again lets it run on.
                if (n != list.selected) list.subx = 0;
                list.selected = n;
                tapped = n;
            }
        }
        list.pressed = 0;
    }
    // Ten default rows give 580 + 6 - 248 = 338 px of travel. Three rows give -68, and a negative
    // range pins the offset to 0 below.
    list.scrollsize = shape.pitch * list.entrycount + shape.margin - shape.height;
    if (list.entrycount <= 0) {
        list.selected = -1;
    } else if (shape.reclamp) {
        list.selected = std::clamp(list.selected, 0, list.entrycount - 1);
    }
    if (zui_on(list.pressed)) {
        if (list.scrolling == 1) {
            const eng::Real d = list.pressy - pointer_y;
            list.scrolly += d;
            list.pressy = pointer_y;
            list.scrollspeed = list.scrollspeed * kDragKeep + d * kDragGain;
        } else if (std::abs(pointer_y - list.pressy) >= kDragThreshold) {
            // pressy stays at the point of the press, so the first drag step covers the threshold
            // distance too and the list catches up with the finger.
            list.scrolling = 1;
        }
    } else {
        // The speed shrinks to 11/12 per tick: 12 moves the list 12 px, then 11, then about 10.1.
        list.scrolly += list.scrollspeed;
        list.scrollspeed -= list.scrollspeed / kCoastLoss;
    }
    if (list.scrolly < 0 || list.scrollsize < 0) {
        list.scrolly = 0;
    } else if (list.scrolly > list.scrollsize) {
        list.scrolly = list.scrollsize;
    }
    return tapped;
}

int scroll_first_shown(const ScrollList& list, const ScrollListShape& shape) {
    // At offset 100 this is 96 / 58, so row 1. At offset 0 the floor gives -1, which the clamp
    // lifts to 0.
    const int f = static_cast<int>(std::floor((list.scrolly - kFirstShownSlack) / shape.pitch));
    return std::clamp(f, 0, std::max(0, list.entrycount - 1));
}

eng::Real scroll_row_centre(const ScrollList& list, const ScrollListShape& shape, int position) {
    return shape.first_centre + shape.pitch * position - list.scrolly;
}

void scroll_list_show(ScrollList& list, const ScrollListShape& shape, int position) {
    // The range is worked out again here because entries may have been added since the last tick.
    list.scrollsize = shape.pitch * list.entrycount + shape.margin - shape.height;
    const eng::Real at =
        shape.first_centre + shape.pitch * position - (shape.height / 2 + kShowBelowMiddle);
    // Position 5 of ten default rows gives 32 + 290 - 140 = 182, inside the range of 338. Rows
    // near either end stop at the bound instead.
    list.scrolly = std::clamp(at, 0.0, std::max(0.0, list.scrollsize));
}

void scroll_marquee_step(ScrollList& list, eng::Real text_width, eng::Real room) {
    list.subwidth = text_width;
    if (text_width <= room) {
        list.subx = 0;
        return;
    }
    list.subx -= 1;
    if (list.subx <= -(text_width + kMarqueeGap)) list.subx += text_width + kMarqueeGap;
}

void scroll_list_draw_rows(ZuiWidget& list_widget, eng::Real left, eng::Real top, eng::Real sx,
                           eng::Real sy) {
    const Clip c = device_clip(left, top, left + list_widget.__width * sx,
                               top + (list_widget.__height - 1) * sy);
    // The smaller of the stored child count and the vector's size keeps the index inside the
    // vector.
    const int n = std::min(list_widget.__childs, static_cast<int>(list_widget.__child.size()));
    for (int i = 0; i < n; ++i)
        if (ZuiWidget* row = zui_get(list_widget.__child[static_cast<std::size_t>(i)]))
            zui_draw_scroller(*row, left, top, sx, sy, c.bx, c.by, c.ex, c.ey);
}

void scroll_list_draw_marquee(const ScrollList& list, ZuiWidget& list_widget, eng::Real left,
                              eng::Real top, eng::Real sx, eng::Real sy, eng::Real inset) {
    auto* label = eng::rt().world.get<o_ui_label>(list.subrenderer);
    if (label == nullptr) return;
    const Clip c = device_clip(left + inset * sx, top, left + list_widget.__width * sx,
                               top + (list_widget.__height - 1) * sy);
    const eng::Real x0 = label->caption_x;
    // The label is shown just for these two passes and is hidden again with its caption_x put
    // back, so an ordinary draw of the rows doesn't show it as well.
    label->__visible = 1;
    for (const eng::Real at : {list.subx, list.subx + list.subwidth + kMarqueeGap}) {
        label->caption_x = at;
        zui_draw_scroller(*label, left, top, sx, sy, c.bx, c.by, c.ex, c.ey);
    }
    label->caption_x = x0;
    label->__visible = 0;
}

}  // namespace vm
