/*
 * Makes and updates the parts shared by windows that show items in a scroll list: category tabs,
 * the list, the row widgets, the item count and the drawn frame. A window creates the parts, keeps
 * their ids and passes them back to have rows placed, selected or dropped, so no state is held
 * here between calls. Row widgets start hidden at y 0 and wait for item_row_place. Buttons report
 * to the window passed in, even where the list is their parent.
 */
#include "game/screens/item_list.h"

#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/gold_notice.h"
#include "game/items/inventory_extend.h"
#include "game/screens/lobby_lists.h"
#include "game/stage_ui/hud_num_cost.h"
#include "game/text/languages.h"
#include "game/widgets/label.h"
#include "game/widgets/panel.h"
#include "game/widgets/sprite.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr eng::Real kStripHeight = 56;
constexpr eng::Real kGlowAlpha = 0.75;
constexpr eng::Real kStripAlpha = 0.275;
constexpr eng::Colour kRedStrip = eng::make_colour(255, 0, 0);
constexpr eng::Real kTabX = 34;
constexpr eng::Real kTabY = 60;
constexpr eng::Real kTabPitch = 48;
constexpr eng::Real kTabIconScale = 0.4;
constexpr eng::Real kCaptionY = 16;
constexpr eng::Real kCaptionScale = 0.9;

int sprite_named(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

// With an empty art name the sprite index stays -1, and the window sets the picture for each row
// later.
o_ui_sprite& row_sprite(ZuiWidget& list, std::string_view art, eng::Real depth) {
    auto* s = zui_create<o_ui_sprite>(list, kItemIconX, 0, depth);
    s->sprite_index = art.empty() ? -1 : sprite_named(art);
    s->image_speed = 0;
    s->__enabled = 0;
    s->__visible = 0;
    return *s;
}

eng::InstId row_label(ZuiWidget& list, eng::Real scale) {
    auto* l = zui_create<o_ui_label>(list, kItemTextX, 0, 0);
    l->caption_halign = 0;
    l->caption_scale = scale;
    l->__visible = 0;
    return l->id();
}

}  // namespace

o_zui_button& item_category_tab(ZuiWidget& window, int k, int icon_item) {
    const __database& db = database();
    // Tabs are as high as their pitch of 48, so they stand edge to edge: tab 0 at y 60, tab 3 at y
    // 204.
    auto* b = zui_create<o_zui_button>(window, kTabX, kTabY + kTabPitch * k, 0);
    b->__width = 48;
    b->__height = 48;
    b->sprite = sprite_named("s_ui_category_tab");
    b->image_speed = 0;
    b->oversprite = db.item_sprite(static_cast<std::size_t>(db.item_row_or_first(icon_item)));
    b->image_xscale = kTabIconScale;
    b->image_yscale = kTabIconScale;
    zui_button_set_callback(*b, ui_button_callback_object, window.id());
    return *b;
}

// Writes all tabs, not just the chosen one, so the earlier mark goes away. A number that matches
// no tab clears them all.
void item_category_choose(std::span<const eng::InstId> tabs, int chosen) {
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (auto* tab = eng::rt().world.get<o_zui_button>(tabs[i]))
            tab->image_index = static_cast<int>(i) == chosen ? 1 : 0;
}

ZuiWidget& item_list_create(ZuiWidget& window) {
    auto* list = zui_create<o_ui_sprite>(window, kItemListX, kItemListY, 0);
    // Anchored at its top left corner, which is the point item_window_draw works out as the origin
    // of the rows.
    list->__anchorx = 0;
    list->__anchory = 0;
    list->__width = kItemListWidth;
    list->__height = kItemListShape.height;
    list->__auto = 0;
    return *list;
}

// Stands at half the list's width and spans all of it; the y is left for item_row_place.
eng::InstId item_list_strip(ZuiWidget& list, eng::Colour colour, eng::Real alpha, eng::Real depth) {
    auto* s = zui_create<o_ui_sprite_stretched>(list, kItemListWidth / 2, 0, depth);
    s->__width = kItemListWidth;
    s->__height = kStripHeight;
    s->sprite_index = sprite_named("s_ui_list_strip");
    s->image_speed = 0;
    s->image_blend = colour;
    s->image_alpha = alpha;
    s->__enabled = 0;
    s->__visible = 0;
    return s->id();
}

ItemRowWidgets item_row_create(ZuiWidget& list) {
    ItemRowWidgets row;
    row.warning = item_list_strip(list, kRedStrip, kStripAlpha, 2);
    o_ui_sprite& glow = row_sprite(list, "s_ui_item_glow", 1);
    glow.image_alpha = kGlowAlpha;
    glow.blend_mode = 1;
    row.glow = glow.id();
    // No art yet, since the icon depends on the item the row will show.
    o_ui_sprite& icon = row_sprite(list, "", 0);
    icon.image_xscale = 0.5;
    icon.image_yscale = 0.5;
    row.icon = icon.id();
    row.name = row_label(list, 1);
    row.kind = row_label(list, kItemSmallText);
    row.description = row_label(list, kItemSmallText);
    return row;
}

eng::InstId item_row_button(ZuiWidget& list, eng::Real x, eng::Real width, std::string_view caption,
                            const ZuiWidget& window) {
    auto* b = zui_create<o_ui_list_button>(list, x, 0, -1);
    b->__width = width;
    b->__height = 32;
    b->caption = std::string(caption);
    b->__visible = 0;
    zui_button_set_callback(*b, ui_button_callback_object, window.id());
    return b->id();
}

ItemCountWidgets item_count_create(ZuiWidget& window) {
    auto* count = zui_create<o_ui_label>(window, kItemWindowWidth - 54, kItemWindowHeight - 26, 0);
    count->caption_halign = 2;
    auto* extend =
        zui_create<o_ui_button>(window, kItemWindowWidth - 30, kItemWindowHeight - 26, 0);
    extend->__width = 32;
    extend->__height = 32;
    extend->caption = "+";
    zui_button_set_callback(*extend, ui_button_callback_object, window.id());
    // Brings the button up to date when it is made; item_extend_answered does so again after an
    // extension.
    x_inven_button_refresh(*extend);
    return {count->id(), extend->id()};
}

// The text is a snapshot, such as 12/40, so a window has to call this after each change to the
// item count or the capacity.
void item_count_refresh(eng::InstId label) {
    if (auto* l = eng::rt().world.get<o_ui_label>(label))
        l->caption = eng::str::cat({loc().LANG_HAVEITEM, std::to_string(database().invencount), "/",
                                    std::to_string(sv_get(sv_inven_size))});
}

void item_extend_answered(eng::Instance& window, eng::InstId label, eng::InstId button) {
    // Any answer but 1 means the extension did not go through: the notice appears, and count and
    // button stay as they were.
    if (inven_extend_settle() != 1) {
        ui_gold_shortfall_notice(window);
        return;
    }
    item_count_refresh(label);
    if (auto* b = eng::rt().world.get<o_ui_button>(button)) x_inven_button_refresh(*b);
}

// The y is written even for a hidden widget, and an id without a widget is passed over.
void item_row_place(eng::InstId widget, eng::Real y, bool shown) {
    if (ZuiWidget* z = zui_get(widget)) {
        z->__y = y;
        z->__visible = shown ? 1 : 0;
    }
}

// All parts hang off the row's centre, so a row scrolls as one piece. Everything is shown or
// hidden together, and a window hides unwanted parts after this call.
void item_row_place_set(const ItemRowWidgets& row, eng::Real centre, bool shown) {
    for (eng::InstId w : {row.warning, row.glow, row.icon}) item_row_place(w, centre, shown);
    item_row_place(row.name, centre + kItemNameRise, shown);
    item_row_place(row.kind, centre + kItemClassDrop, shown);
    item_row_place(row.description, centre + kItemDescriptionDrop, shown);
}

void item_row_select(ScrollList& list, eng::InstId strip, eng::InstId description,
                     eng::Real centre) {
    item_row_place(strip, centre, true);
    auto* d = eng::rt().world.get<o_ui_label>(description);
    if (d == nullptr) return;
    // Measured at the small scale the description label was made with; another scale would
    // misjudge whether the text fits.
    const eng::Real w = zui_measure(d->caption_font, d->caption, kItemSmallText).w;
    const eng::Real room = kItemListWidth - kItemTextX;
    scroll_marquee_step(list, w, room);
    // A text wider than the space right of kItemTextX is handed to the marquee through
    // subrenderer, and its label is hidden so the text isn't drawn twice. item_row_place_set makes
    // the label visible again, so it must run before this, not after.
    if (w > room) {
        list.subrenderer = d->id();
        d->__visible = 0;
    }
}

bool item_list_tick(ScrollList& list, eng::InstId list_widget) {
    // An open popup stops the list from scrolling, and the false tells the window to leave its
    // rows alone.
    if (lobby_popup_exists()) return false;
    const ZuiWidget* w = zui_get(list_widget);
    if (w == nullptr) return false;
    scroll_list_tick(list, kItemListShape, *w);
    return true;
}

void item_price_pop(std::span<const eng::InstId> buttons, int item, const ZuiWidget& window,
                    const std::string& text, int cost_type) {
    // The window's own position serves when no button carries the item, for instance because its
    // row is out of view.
    eng::Real at_x = window.__dx, at_y = window.__dy;
    for (eng::InstId b : buttons) {
        const auto* button = eng::rt().world.get<o_ui_list_button>(b);
        if (button != nullptr && button->item_id == item) {
            at_x = button->__dx;
            at_y = button->__dy;
        }
    }
    auto* pop = eng::rt().world.create<sys_hud_num_cost>(at_x, at_y);
    pop->value = text;
    pop->cost_type = cost_type;
    pop->cost_size = 1.1;
    pop->cost_effect = 0;
    pop->cost_sound = 0;
    // Raised last, once the text and the other values are in place.
    pop->event_user(0);
}

// Takes one slot out of the list and closes the gap in the numbering. With entries 3, 5, 7 and
// 10001, gone 5 and beyond 10000, the list becomes 3, 6, 10001.
void item_list_row_gone(ScrollList& list, int gone, int beyond) {
    for (int p = 0; p < list.entrycount; ++p) {
        if (list.at(p) == gone) {
            x_ui_popup_inven_remove(list, p);
            // A slot is listed once, and the removal has already changed the positions after it.
            break;
        }
    }
    // Runs even when the slot was not listed, because the higher slots have moved down all the
    // same.
    for (int p = 0; p < list.entrycount; ++p) {
        int& e = list.entry[static_cast<std::size_t>(p)];
        if (e > gone && e < beyond) --e;
    }
}

// Puts a text with # separators on one line: "a#b" becomes "a, b".
std::string item_line(std::string_view text) {
    return eng::str::replace_all(text, "#", ", ");
}

// Paints from back to front: frame and list background, then the rows, then the marquee, and the
// caption last.
void item_window_draw(ZuiWidget& window, const ScrollList& list, eng::InstId list_widget,
                      std::string_view caption) {
    eng::Gfx& g = zui_gfx();
    const int depth_art = sprite_named("s_ui_window_depth");
    const eng::Real h = kItemListShape.height;
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
    x_ui_draw_panel_16(sprite_named("s_ui_lobby_window"), 0, 0, 0, window.__width, window.__height);
    x_ui_draw_panel(depth_art, 0, 10, 34, window.__width - 20, window.__height - 80);
    g.draw_sprite_stretched_ext(depth_art, 1, kItemListX, kItemListY, kItemListWidth, h,
                                eng::kWhite, 1);
    g.draw_sprite_stretched_ext(depth_art, 2, kItemListX, kItemListY, 16, h, eng::kWhite, 1);

    // The list's top-left corner on the GUI layer, from the window's own
    // last draw.
    const eng::Real sx = window.__sx, sy = window.__sy;
    // __dx and __dy mark the window's anchor point, so the scaled anchor offset is taken off: 400
    // with an anchor of 200 at scale 0.5 gives a left edge of 300.
    const eng::Real left = window.__dx - window.__ax * sx;
    const eng::Real top = window.__dy - window.__ay * sy;
    if (ZuiWidget* l = zui_get(list_widget)) {
        // The list's offset is in window units and has to be scaled like the window itself.
        const eng::Real list_left = left + kItemListX * sx;
        const eng::Real list_top = top + kItemListY * sy;
        scroll_list_draw_rows(*l, list_left, list_top, sx, sy);
        scroll_list_draw_marquee(list, *l, list_left, list_top, sx, sy, kItemTextX);
    }
    // The rows' draws moved the transform: back to the window's own.
    eng::Mat4 m;
    // Scale on the diagonal and the corner as the shift, so a window point x lands at left + x *
    // sx. Without this the caption would be drawn in the place the rows left behind.
    m.m[0] = sx;
    m.m[5] = sy;
    m.m[12] = left;
    m.m[13] = top;
    g.set_transform(m);

    g.set_font(g2().FONT_12);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts o;
    o.xscale = kCaptionScale;
    o.yscale = kCaptionScale;
    g.draw_text_ext(window.__width / 2, kCaptionY, caption, o);
    // Alignment is kept by the graphics state, so it goes back to left and top for whatever is
    // drawn next.
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

}  // namespace vm
