#pragma once

#include "engine/core/types.h"
#include "game/widgets/button.h"
#include "game/widgets/list_sort.h"
#include "game/widgets/zui_main.h"

namespace vm {

// What tells the scroll lists of the lobby windows apart. The inventory and
// shop windows share kItemListShape; the skill window has its own.
struct ScrollListShape final {
    // Row pitch and the height of the list widget, in px.
    eng::Real pitch = 58;
    eng::Real height = 248;
    // How many row widget sets the window binds to the shown positions.
    int row_sets = 6;
    // Added to the rows' height for the scroll range.
    eng::Real margin = 6;
    // The centre of position 0 below the list's top at scroll offset 0.
    eng::Real first_centre = 32;
    // Subtracted from the offset when a tap picks its row.
    eng::Real tap_offset = 6;
    // true: a tap past either end picks the nearest row; false: it picks nothing.
    bool tap_clamped = false;
    // true: the selection is held inside the list every tick.
    bool reclamp = true;
    // true: the selected row's long option line runs as a marquee.
    bool marquee = true;
};

inline constexpr ScrollListShape kItemListShape{};

// The list of a lobby window that scrolls under the finger: the ids, the
// selection, the drag and coast state and the marquee of the selected row's
// long line. A window embeds it (its fields are the window's own).
struct ScrollList : LobbyList {
    // List position of the selected row; -1 with an empty list.
    int selected = 0;
    eng::Real scrolly = 0;
    eng::Real scrollspeed = 0;
    eng::Real scrollsize = 0;
    int pressed = 0;
    int scrolling = 0;
    eng::Real pressy = 0;
    // The marquee: the line's offset, its width, and the label that shows it
    // (none while the selected row's line fits).
    eng::Real subx = 0;
    eng::Real subwidth = 0;
    eng::InstId subrenderer = eng::kNoone;

    // Empties the list and puts the scroll back at the top, at rest.
    void list_reset();
};

// Any popup open (a message popup or a window popup): the lists stand still.
bool lobby_popup_exists();

// One HUD tick of the list under list_widget (its hit test and last drawn
// place): a press on the list itself, the tap on release, the scroll range,
// the selection's bounds, drag or coast, and the bounds of the offset.
// Nothing while a popup is open. Answers the position a tap picked, -1 none.
int scroll_list_tick(ScrollList& list, const ScrollListShape& shape, const ZuiWidget& list_widget);

// The first position shown at the current offset (0 for an empty list).
int scroll_first_shown(const ScrollList& list, const ScrollListShape& shape);
// The centre line of a position in the list widget's coordinates.
eng::Real scroll_row_centre(const ScrollList& list, const ScrollListShape& shape, int position);
// Sets the offset so that position n's centre lies 16 px below the list's
// middle, within the scroll range.
void scroll_list_show(ScrollList& list, const ScrollListShape& shape, int position);

// The marquee of the selected row's line of this width in a room this
// wide: it runs one px per HUD tick and loops with an 80 px gap; a line that
// fits stands at 0.
inline constexpr eng::Real kMarqueeGap = 80;
void scroll_marquee_step(ScrollList& list, eng::Real text_width, eng::Real room);

// Draws every child of the list widget clipped to its rectangle, one px
// shorter; the list's top-left corner lies at (left, top) on the GUI layer at
// scale (sx, sy).
void scroll_list_draw_rows(ZuiWidget& list_widget, eng::Real left, eng::Real top, eng::Real sx,
                           eng::Real sy);
// The marquee's label, twice (at subx and one loop further), clipped from
// inset px right of the list's left edge.
void scroll_list_draw_marquee(const ScrollList& list, ZuiWidget& list_widget, eng::Real left,
                              eng::Real top, eng::Real sx, eng::Real sy, eng::Real inset);

// A row's button: it remembers the row it shows (the inventory slot or the
// shop row), -1 while its set shows none.
class o_ui_list_button final : public o_ui_button {
  public:
    int item_id = -1;
};

}  // namespace vm
