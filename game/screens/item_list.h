#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/types.h"
#include "engine/world/instance.h"
#include "game/screens/scroll_list.h"
#include "game/widgets/button.h"
#include "game/widgets/zui_main.h"

namespace vm {

// What the inventory and shop windows share: a 624 x 328 window with four
// category tabs down its left edge, a list of item rows on the scroll list,
// and the inventory count with the capacity extension at the bottom right.
inline constexpr eng::Real kItemWindowWidth = 624;
inline constexpr eng::Real kItemWindowHeight = 328;
inline constexpr eng::Real kItemListX = 60;
inline constexpr eng::Real kItemListY = 34;
inline constexpr eng::Real kItemListWidth = 554;
// A row's icon and glow stand this far right of the list's left edge.
inline constexpr eng::Real kItemIconX = 34;
// The three text lines of a row start this far right of the list's left edge.
inline constexpr eng::Real kItemTextX = 72;
inline constexpr eng::Real kItemSmallText = 0.75;
// A row's name line, class line and description line, from its centre line.
inline constexpr eng::Real kItemNameRise = -16;
inline constexpr eng::Real kItemClassDrop = 1;
inline constexpr eng::Real kItemDescriptionDrop = 18;
// Row buttons stand this far above the row's centre line.
inline constexpr eng::Real kItemButtonRise = 8;

// The class line of an item the current character may not wear.
inline constexpr eng::Colour kItemLightRed = eng::make_colour(255, 64, 64);
// The enchant rune's class line and the key of its name's colour.
inline constexpr eng::Colour kItemRuneOrange = eng::make_colour(255, 102, 0);
inline constexpr int kRuneItem = 50;
inline constexpr int kRuneNameColourKey = 101;

// Category tab k (48 x 48, 48 px apart from y 60) showing the item's icon at
// 0.4 scale; it reports its clicks to the window.
o_zui_button& item_category_tab(ZuiWidget& window, int k, int icon_item);
// The chosen tab takes the chosen face, the others the normal one.
void item_category_choose(std::span<const eng::InstId> tabs, int chosen);

// The list widget at (60, 34), 554 x 248; it draws none of its children by
// itself (the window draws them through the clip).
ZuiWidget& item_list_create(ZuiWidget& window);
// A strip 56 px high across a row of the list, hidden and inert.
eng::InstId item_list_strip(ZuiWidget& list, eng::Colour colour, eng::Real alpha, eng::Real depth);

// The widgets every row set of an item list has, all hidden until the list
// binds them: the red warning strip, the grade glow, the icon at half size,
// and the name, class and description lines.
struct ItemRowWidgets final {
    eng::InstId warning = eng::kNoone;
    eng::InstId glow = eng::kNoone;
    eng::InstId icon = eng::kNoone;
    eng::InstId name = eng::kNoone;
    eng::InstId kind = eng::kNoone;
    eng::InstId description = eng::kNoone;
};
ItemRowWidgets item_row_create(ZuiWidget& list);
// A window keeps each kind of row widget in an array by set, under the same
// names in every item window: set i's widgets into them, and back out.
template <class Window>
void item_row_keep(Window& w, std::size_t i, const ItemRowWidgets& row) {
    w.equip_possible_sprite[i] = row.warning;
    w.item_grade_sprite[i] = row.glow;
    w.item_sprite[i] = row.icon;
    w.item_label[i] = row.name;
    w.item_equip[i] = row.kind;
    w.item_description[i] = row.description;
}
template <class Window>
ItemRowWidgets item_row_of(const Window& w, std::size_t i) {
    return {w.equip_possible_sprite[i],
            w.item_grade_sprite[i],
            w.item_sprite[i],
            w.item_label[i],
            w.item_equip[i],
            w.item_description[i]};
}
// A row's button (an o_ui_list_button, 32 px high, hidden) reporting to the
// window.
eng::InstId item_row_button(ZuiWidget& list, eng::Real x, eng::Real width, std::string_view caption,
                            const ZuiWidget& window);

// The count text and the "+" extension button at the bottom right.
struct ItemCountWidgets final {
    eng::InstId label = eng::kNoone;
    eng::InstId extend = eng::kNoone;
};
ItemCountWidgets item_count_create(ZuiWidget& window);
// The count text: every inventory row against the capacity.
void item_count_refresh(eng::InstId label);
// The window's Yes to the extension question: the capacity grows and the
// count and the button follow, or the gold shortfall notice.
void item_extend_answered(eng::Instance& window, eng::InstId label, eng::InstId button);

// A row widget at y in the list, shown or hidden.
void item_row_place(eng::InstId widget, eng::Real y, bool shown);
// A row set around its centre line: the strips, glow and icon on it, the
// three text lines above and below it.
void item_row_place_set(const ItemRowWidgets& row, eng::Real centre, bool shown);
// The selected row: the selection strip on its centre line, and its
// description runs as the marquee when it is longer than the list has room
// for (the label then hides and the window draws the marquee).
void item_row_select(ScrollList& list, eng::InstId strip, eng::InstId description,
                     eng::Real centre);

// A price paid or gained rising from the row button among `buttons` that
// shows `item` (from the window's middle when none does): its text and
// currency at size 1.1, without sparks or sound.
void item_price_pop(std::span<const eng::InstId> buttons, int item, const ZuiWidget& window,
                    const std::string& text, int cost_type);
// Row `gone` left its table, and the rows after it moved down one: the list
// loses its position and follows them. Ids from `beyond` on are no rows of
// the table and stay.
void item_list_row_gone(ScrollList& list, int gone, int beyond);

// An option summary for one line: its breaks become ", ".
std::string item_line(std::string_view text);

// One HUD tick of the window's list (nothing while a popup is open); false
// when the rows are not to be shown again.
bool item_list_tick(ScrollList& list, eng::InstId list_widget);

// The window's face: its panel, the wells, the rows clipped to the list with
// the selected row's marquee, and the caption at the top.
void item_window_draw(ZuiWidget& window, const ScrollList& list, eng::InstId list_widget,
                      std::string_view caption);

}  // namespace vm
