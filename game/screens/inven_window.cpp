/*
 * Runs the lobby's inventory window: a scrolling list of items under four category tabs, with
 * buttons to sell, refine and equip. The list holds inventory slot numbers, or pseudo-row numbers
 * for consumables, while six fixed widget sets are moved over the positions in view and refilled
 * on the HUD tick. build makes the widgets and opens a tab, choose_category refills the list, and
 * click passes the slot stored in a row's button to the action. A sale takes two steps, a question
 * from ask_sale and then settle_sale once it is answered. Slots shift after a sale, so the list
 * must be renumbered with it.
 */
#include "game/screens/inven_window.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sprites_frontend.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/save_file.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_panels.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/inventory_extend.h"
#include "game/items/option_summary.h"
#include "game/items/refine.h"
#include "game/screens/item_list.h"
#include "game/screens/lobby_lists.h"
#include "game/screens/refine_popup.h"
#include "game/text/languages.h"
#include "game/text/text_rules.h"
#include "game/widgets/label.h"
#include "game/widgets/popup.h"
#include "game/widgets/sprite.h"

namespace vm {

namespace {

// Equal to the strip height in item_list.cpp, so the flash covers the worn row's strip from edge
// to edge.
constexpr eng::Real kStripHeight = 56;
constexpr eng::Real kStripAlpha = 0.275;
constexpr eng::Real kWornAlpha = 0.2;
constexpr eng::Real kRefinePopupDepth = -100;
// Where a row's buttons stand: right of the texts, Sell, Enchant, Equip.
constexpr eng::Real kSellX = 358;
constexpr eng::Real kGradeupX = 437;
constexpr eng::Real kEquipX = 511;
// The new tag sits at the icon's top left, the worn tag under the icon.
constexpr eng::Real kNewTagX = 14;
// Tag offsets count from the row's centre and negative is up: with the centre at 100 the new tag
// stands at 82 and the worn tag at 118.
constexpr eng::Real kNewTagRise = -18;
constexpr eng::Real kWornTagDrop = 18;

constexpr eng::Colour kWornGreen = eng::make_colour(0, 255, 0);
constexpr eng::Colour kFlashBlue = eng::make_colour(0, 96, 255);

constexpr int kSoundEquipWeapon = 20003;
constexpr int kSoundEquipArmour = 20004;
constexpr int kSoundEquipPet = 204;

// A tab's range of item ids, both ends included, and the item whose sprite the tab button shows.
struct Category {
    int first_id, last_id;
    int tab_icon_item;
};
// The position is the category number. For the first three it is also what kind_of gives for the
// ids in the range and the index into equip_index, so the order can't change on its own.
constexpr std::array<Category, kInvenCategories> kCategories = {{
    {10000, 19999, 10000},
    {20000, 29999, 20000},
    {30000, 39999, 30003},
    {0, 50, 1},
}};

// The consumables' pseudo-rows, in list order.
struct PseudoRow {
    // The id in the item table; the list entry is this plus kPseudoRowBase, so item 50 is listed
    // as 10050.
    int item;
    // The count's value slot: the account's (the rune) or the character's potion k.
    int account_slot;
    // Counts within the character's block of ten value slots: potion 1 of character 2 is read from
    // sv_potion + 21.
    int potion;
};
// Each row sets either account_slot or potion and leaves the other at -1; show_pseudo_row picks
// the source by the sign of account_slot.
constexpr std::array<PseudoRow, 3> kPseudoRows = {{
    {1, -1, 0},
    {2, -1, 1},
    {50, sv_item, -1},
}};

std::string digits(std::int64_t n) {
    return std::to_string(n);
}

// The result can be null, so callers test it before use.
template <class T>
T* get(eng::InstId id) {
    return eng::rt().world.get<T>(id);
}

// An id without a widget is passed over, so callers need no check of their own.
void show(eng::InstId id, bool on) {
    if (ZuiWidget* w = zui_get(id)) w->__visible = on ? 1 : 0;
}

// A panel button's look and state: enabled ones take their own look.
void set_button(eng::InstId id, bool enabled, int look) {
    // State and sprite change together, so a button that click ignores also looks disabled.
    if (auto* b = get<o_ui_button>(id)) {
        b->__enabled = enabled ? 1 : 0;
        b->sprite = enabled ? look : kSpritePanelDisabled;
    }
}

int sprite_named(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

// Whole-number division turns the id ranges into equip kinds: 10000 to 19999 give 0, 20003 gives
// 1, 30003 gives 2. A consumable such as 50 gives -1, which is no kind.
int kind_of(int item_id) {
    return item_id / 10000 - 1;
}

// New markers of every row of one kind go.
void clear_new_markers(int kind) {
    // The category is -1 while the window is being built. Without this check that value would
    // match all ids below 10000, for which kind_of answers -1 too.
    if (kind < 0 || kind >= kEquipSlots) return;
    for (InvenRow& r : database().inven_rows)
        if (kind_of(r.inven_index) == kind) r.inven_renew = 0;
}

}  // namespace

// Works in 64 bits because doubling a large int value could overflow.
int inven_sell_price(int costvalue) {
    // 2 % rounded half up, in whole numbers: floor((2v + 50) / 100).
    const std::int64_t v = costvalue;
    // Division cuts toward zero, so negative values take their own branch to get the same floor.
    const std::int64_t two_percent = v >= 0 ? (2 * v + 50) / 100 : -((-2 * v + 49) / 100);
    // A value of 1225 gives 2500 / 100 = 25, that is 24.5 rounded up; 400 gives 8, which is raised
    // to 10.
    return static_cast<int>(std::max<std::int64_t>(10, two_percent));
}

// --- building --------------------------------------------------------------------------

void m_inven_window::build() {
    // The widgets come first and the tab is opened near the end, because choose_category, fill and
    // sort reach the tabs, badges, sort buttons and count label through the ids stored on the way.
    const __localize& t = loc();
    const __database& db = database();
    __width = kItemWindowWidth;
    __height = kItemWindowHeight;
    image_speed = 0;
    list_reset();
    pressed = 0;
    scrolling = 0;
    selected = 0;
    // Matches no tab, so the choose_category call below is not mistaken for a press on the tab
    // already open and does fill the list.
    category = -1;
    sort_type = 0;
    changed = 0;
    effect_alpha = 0;
    // Character and level are read once here; the rows decide what can be worn from these copies.
    char_id = sv_get(sv_char);
    char_lv = sv_get(g2().sv_char_offset + cb_level);

    button_close = lobby_close_button(*this, kItemWindowWidth - 20, 20, 32)->id();

    const int badge_art = sprite_named("s_ui_new_badge");
    for (std::size_t k = 0; k < kCategories.size(); ++k) {
        const o_zui_button& tab =
            item_category_tab(*this, static_cast<int>(k), kCategories[k].tab_icon_item);
        button_category[k] = tab.id();
        auto* badge = zui_create<o_ui_sprite>(*this, tab.__x + 20, tab.__y - 20, -1);
        badge->sprite_index = badge_art;
        badge->image_speed = 0;
        // Badges start hidden; fill shows them where a kind has new items.
        badge->__enabled = 0;
        badge->__visible = 0;
        new_category[k] = badge->id();
    }

    // Strips, tags and row widgets are children of the list, so their y counts from the list's
    // top, not the window's.
    ZuiWidget& list = item_list_create(*this);
    check_sprite = list.id();
    // At most one listed row is selected and at most one is worn, so a single strip of each kind
    // is enough; show_rows moves them.
    select_sprite = item_list_strip(list, eng::kWhite, kStripAlpha, 3);
    equip_sprite = item_list_strip(list, kWornGreen, kWornAlpha, 3);

    auto tag = [&](std::string_view art, eng::Real at_x) {
        auto* s = zui_create<o_ui_sprite>(list, at_x, 0, -1);
        s->sprite_index = sprite_named(art);
        s->image_speed = 0.25;
        s->__enabled = 0;
        s->__visible = 0;
        return s->id();
    };
    for (std::size_t i = 0; i < kInvenRowSets; ++i) {
        item_row_keep(*this, i, item_row_create(list));
        item_new[i] = tag("s_ui_item_new", kNewTagX);
        item_equip_tag[i] = tag("s_ui_item_equip_tag", kItemIconX);
        // The caption stays empty here because the price depends on the item; show_inventory_row
        // writes it.
        item_price[i] = item_row_button(list, kSellX, 80, "", *this);
        item_gradeup[i] = item_row_button(list, kGradeupX, 70, t.LANG_GRADEUP, *this);
        item_equipin[i] = item_row_button(list, kEquipX, 70, t.LANG_EQUIP, *this);
        if (auto* sell = get<o_ui_button>(item_price[i])) sell->header = kSpriteGoldIcon;
    }

    // A child of the window rather than of the list, which is why draw adds the list's offset to
    // the worn strip's y.
    auto* flash = zui_create<o_ui_sprite_stretched>(*this, kItemWindowWidth / 2, 0, -2);
    flash->__width = kItemWindowWidth;
    flash->__height = kStripHeight;
    flash->sprite_index = sprite_named("s_ui_list_strip");
    flash->image_speed = 0;
    flash->image_blend = kFlashBlue;
    flash->blend_mode = 1;
    flash->__enabled = 0;
    flash->__visible = 0;
    equip_effect = flash->id();

    const ItemCountWidgets counts = item_count_create(*this);
    label_icount = counts.label;
    button_inven_extend = counts.extend;
    auto sort_button = [&](eng::Real at_x, const char* text) {
        auto* b = zui_create<o_ui_button>(*this, at_x, kItemWindowHeight - 26, 0);
        b->__width = 64;
        b->__height = 32;
        b->caption = text;
        zui_button_set_callback(*b, ui_button_callback_object, id());
        return b->id();
    };
    button_sort_new = sort_button(kItemListX + 32, "NEW");
    button_sort_lv = sort_button(kItemListX + 32 + 70, "LV");

    count_text();

    global2& g = g2();
    // The global asks for a tab: 1 and 2 are taken, anything else opens 0. It is put back to 0 so
    // that a request counts for one opening.
    const int opening = g.inven_category == 1 || g.inven_category == 2 ? g.inven_category : 0;
    g.inven_category = 0;
    choose_category(opening);
    // List entries are slots, so the position of the worn item has to be searched for. With
    // nothing worn (-1), or no match, the selection stays on the first row.
    const int worn = db.equip_index[static_cast<std::size_t>(opening)];
    if (worn >= 0) {
        for (int n = 0; n < entrycount; ++n) {
            if (at(n) != worn) continue;
            selected = n;
            scroll_list_show(*this, kItemListShape, n);
            break;
        }
    }
    sort();
}

// --- filling, sorting, counting ----------------------------------------------------------

void m_inven_window::fill() {
    // Adds to the list without emptying it; choose_category runs list_reset beforehand. All equip
    // badges are hidden first and shown again from the markers, so a cleared marker also takes its
    // badge away.
    const __database& db = database();
    for (std::size_t k = 0; k < kEquipSlots; ++k) show(new_category[k], false);
    // The clamp keeps the index inside the table even while the category is still -1.
    const Category& c = kCategories[static_cast<std::size_t>(std::clamp(category, 0, 3))];
    for (int slot = db.invencount - 1; slot >= 0; --slot) {
        const int id = db.inven_index(static_cast<std::size_t>(slot));
        if (id >= c.first_id && id <= c.last_id) x_ui_popup_inven_add(*this, slot);
    }
    // Looks at the whole inventory, not just the open category, so a new pet marks the pet tab
    // while weapons are listed.
    for (const InvenRow& r : db.inven_rows) {
        const int kind = kind_of(r.inven_index);
        if (r.inven_renew == 1 && kind >= 0 && kind < kEquipSlots)
            show(new_category[static_cast<std::size_t>(kind)], true);
    }
    // Other characters' worn items are theirs: not listed here.
    auto worn_by_another = [&](int slot) {
        for (int ch = 0; ch < kEquipCharacters; ++ch) {
            // The current character's own items stay in the list, where they get the worn tag.
            if (ch == char_id) continue;
            const auto& row = db.equip_table[static_cast<std::size_t>(ch)];
            if (std::find(row.begin(), row.end(), slot) != row.end()) return true;
        }
        return false;
    };
    // Runs backwards because a removal moves the later entries up by one; going forwards would
    // skip the entry after each removed one.
    for (int p = entrycount - 1; p >= 0; --p)
        if (worn_by_another(at(p))) x_ui_popup_inven_remove(*this, p);
    // These have no inventory row of their own, only a count in the value store, so they are added
    // whatever the count is, even 0.
    if (category == kInvenConsumables)
        for (const PseudoRow& r : kPseudoRows) x_ui_popup_inven_add(*this, kPseudoRowBase + r.item);
    sort();
}

void m_inven_window::sort() {
    // Both buttons are reset first, since the consumables tab hides them and the previous sort
    // left one disabled.
    for (eng::InstId b : {button_sort_new, button_sort_lv}) {
        if (auto* s = get<o_ui_button>(b)) {
            s->sprite = kSpritePanelDefault;
            s->__visible = 1;
            s->__enabled = 1;
        }
    }
    // Pseudo-rows keep the order in which fill added them.
    if (category == kInvenConsumables) {
        show(button_sort_new, false);
        show(button_sort_lv, false);
        return;
    }
    const bool by_level = sort_type == 1;
    x_ui_list_sort(*this, by_level ? 268 : 269, 267);
    // The button of the sort in force is highlighted and disabled, so click ignores a second press
    // on it.
    if (auto* s = get<o_ui_button>(by_level ? button_sort_lv : button_sort_new)) {
        s->sprite = kSpritePanelAction;
        s->__enabled = 0;
    }
}

void m_inven_window::count_text() {
    item_count_refresh(label_icount);
}

// --- the HUD tick: scroll list and rows --------------------------------------------------

void m_inven_window::hud_tick() {
    // While a popup is open the list tick answers false, and the rows keep what they last showed.
    if (item_list_tick(*this, check_sprite)) show_rows();
}

// Lays the widget sets over the positions in view: if the first shown is 4, set 0 takes position 4
// and set 5 takes position 9. Sets beyond the end of the list are hidden.
void m_inven_window::show_rows() {
    // The selected or worn row may have scrolled away since the last tick, so both strips and the
    // marquee target are dropped here and set again when the loop meets those rows.
    show(select_sprite, false);
    show(equip_sprite, false);
    subrenderer = eng::kNoone;
    const int first = scroll_first_shown(*this, kItemListShape);
    for (std::size_t i = 0; i < kInvenRowSets; ++i) {
        const int position = first + static_cast<int>(i);
        const bool shown = position < entrycount;
        const eng::Real centre = scroll_row_centre(*this, kItemListShape, position);
        item_row_place_set(item_row_of(*this, i), centre, shown);
        for (eng::InstId w : {item_price[i], item_gradeup[i], item_equipin[i]}) {
            item_row_place(w, centre - kItemButtonRise, shown);
            // Forgets the slot from the last tick. click ignores negative ids, so a hidden or
            // reused button can't act on an item it no longer shows.
            if (auto* b = get<o_ui_list_button>(w)) b->item_id = -1;
        }
        item_row_place(item_new[i], centre + kNewTagRise, shown);
        item_row_place(item_equip_tag[i], centre + kWornTagDrop, shown);
        if (!shown) continue;
        const int id = at(position);
        // Entry 10002 stands for item 2; anything up to the base is taken as a real slot.
        if (id > kPseudoRowBase) {
            show_pseudo_row(i, id - kPseudoRowBase);
        } else {
            show_inventory_row(i, id, centre);
        }
        // Has to follow the filling of the row, because item_row_select measures the description
        // text just written.
        if (position == selected)
            item_row_select(*this, select_sprite, item_description[i], centre);
    }
}

// show_rows has just made the whole set visible, so besides writing texts and colours this hides
// the parts that don't apply to the item.
void m_inven_window::show_inventory_row(std::size_t set, int slot, eng::Real centre) {
    const __localize& t = loc();
    const __database& db = database();
    if (slot < 0 || slot >= db.invencount) return;
    const InvenRow& r = db.inven_rows[static_cast<std::size_t>(slot)];
    const auto row = static_cast<std::size_t>(db.item_row_or_first(r.inven_index));
    const int mask = db.item_equip(row);
    // Kept apart from level_ok because the class text turns red for the wrong character alone,
    // while the red strip and the Equip button depend on both.
    const bool wearable = x_item_equip_check(mask, char_id) == 1;
    const bool level_ok = r.inven_level <= char_lv;
    const eng::Colour grade = re_get_grade_color(r.inven_grade_type);

    if (auto* glow = get<o_ui_sprite>(item_grade_sprite[set])) glow->image_blend = grade;
    if (auto* icon = get<o_ui_sprite>(item_sprite[set])) icon->sprite_index = db.item_sprite(row);
    if (auto* name = get<o_ui_label>(item_label[set])) {
        name->caption = eng::str::cat({t.LANG_LV, digits(r.inven_level), " ", db.item_name(row)});
        if (r.inven_refine_value > 0) name->caption += " +" + digits(r.inven_refine_value);
        name->caption_color = grade;
    }
    if (auto* cls = get<o_ui_label>(item_equip[set])) {
        cls->caption = x_item_equip_string(mask);
        cls->caption_color = wearable ? eng::kWhite : kItemLightRed;
    }
    if (auto* desc = get<o_ui_label>(item_description[set])) {
        desc->caption = item_line(r.inven_stats_string);
        desc->caption_color = eng::kWhite;
    }
    show(equip_possible_sprite[set], !level_ok || !wearable);

    // The range check guards the index: equip_index has no entry for a category beyond the equip
    // slots.
    const bool worn = category >= 0 && category < kEquipSlots &&
                      slot == db.equip_index[static_cast<std::size_t>(category)];
    const bool can_equip = wearable && level_ok;
    show(item_equip_tag[set], worn);
    // The worn tag wins over the new tag, so a row doesn't carry both.
    show(item_new[set], r.inven_renew == 1 && !worn);
    if (worn) {
        if (ZuiWidget* s = zui_get(equip_sprite)) {
            s->__y = centre;
            s->__visible = 1;
        }
    }
    // On the worn row the button reads Unequip and has the disabled look, yet it stays enabled as
    // long as the item can be equipped, because the same button takes the item off.
    if (auto* b = get<o_ui_list_button>(item_equipin[set])) {
        b->item_id = slot;
        b->caption = worn ? t.LANG_UNEQUIP : t.LANG_EQUIP;
        b->__enabled = can_equip ? 1 : 0;
        b->sprite = worn || !can_equip ? kSpritePanelDisabled : kSpritePanelAction;
    }
    // The worn item can't be sold from here; click drops presses on the disabled button.
    set_button(item_price[set], !worn, kSpritePanelHighlight);
    if (auto* b = get<o_ui_list_button>(item_price[set])) {
        b->item_id = slot;
        b->caption = digits(inven_sell_price(r.inven_costvalue));
    }
    set_button(item_gradeup[set], r.inven_refine_value < kRefineTop, kSpritePanelHighlight);
    if (auto* b = get<o_ui_list_button>(item_gradeup[set])) b->item_id = slot;
}

// Counterpart of show_inventory_row for a consumable: the count comes from the value store, and
// name, class and stats come from the item table.
void m_inven_window::show_pseudo_row(std::size_t set, int item) {
    const __localize& t = loc();
    const __database& db = database();
    const auto row = static_cast<std::size_t>(db.item_row_or_first(item));
    const auto* p = std::find_if(kPseudoRows.begin(), kPseudoRows.end(),
                                 [item](const PseudoRow& r) { return r.item == item; });
    // Stays 0 for an item that is not among kPseudoRows.
    int count = 0;
    if (p != kPseudoRows.end())
        count =
            sv_get(p->account_slot >= 0 ? p->account_slot : sv_potion + 10 * char_id + p->potion);
    const bool rune = item == kRuneItem;

    show(item_grade_sprite[set], false);
    if (auto* icon = get<o_ui_sprite>(item_sprite[set])) icon->sprite_index = db.item_sprite(row);
    if (auto* name = get<o_ui_label>(item_label[set])) {
        name->caption = db.item_name(row) + " x" + digits(count);
        name->caption_color = re_get_grade_color(rune ? kRuneNameColourKey : 1);
    }
    if (auto* cls = get<o_ui_label>(item_equip[set])) {
        cls->caption = rune ? t.LANG_EQUIPABLE + " : " + t.LANG_ACCOUNT_BOUND
                            : x_item_equip_string(db.item_equip(row));
        cls->caption_color = rune ? kItemRuneOrange : eng::kWhite;
    }
    if (auto* desc = get<o_ui_label>(item_description[set])) {
        desc->caption = item_line(db.item_stats(row));
        desc->caption_color = eng::kWhite;
    }
    // Consumables can't be sold, refined or worn from the list. Their hidden buttons also keep the
    // -1 that show_rows gave them.
    for (eng::InstId w : {equip_possible_sprite[set], item_new[set], item_equip_tag[set],
                          item_price[set], item_gradeup[set], item_equipin[set]})
        show(w, false);
}

// --- drawing -----------------------------------------------------------------------------

void m_inven_window::draw() {
    item_window_draw(*this, *this, check_sprite, loc().LANG_INVENTORY);
    auto* flash = get<o_ui_sprite_stretched>(equip_effect);
    if (flash == nullptr) return;
    const ZuiWidget* worn_strip = zui_get(equip_sprite);
    // The flash needs the worn row in view. Unequipping sets effect_alpha as well, but once the
    // rows are refreshed there is no worn strip, so nothing lights up.
    if (effect_alpha > 0 && worn_strip != nullptr && zui_on(worn_strip->__visible)) {
        flash->__y = kItemListY + worn_strip->__y;
        flash->image_alpha = effect_alpha;
        flash->__visible = 1;
        // Falls from 1 to 0 over about ten draws.
        effect_alpha = std::max(0.0, effect_alpha - 0.1);
    } else {
        flash->__visible = 0;
        // The fade also runs down unseen; otherwise scrolling the worn row back into view later
        // would start an old flash.
        effect_alpha = std::max(0.0, effect_alpha - 0.1);
    }
}

// --- clicks and answers ------------------------------------------------------------------

void m_inven_window::click() {
    // Presses on disabled buttons end here, which is what holds back Sell on the worn item and
    // Equip on an item the character can't use.
    const ZuiWidget* b = zui_get(lastbutton);
    if (b == nullptr || !zui_on(b->__enabled)) return;
    for (std::size_t k = 0; k < button_category.size(); ++k) {
        if (lastbutton == button_category[k]) {
            choose_category(static_cast<int>(k));
            return;
        }
    }
    if (lastbutton == button_sort_new || lastbutton == button_sort_lv) {
        sort_type = lastbutton == button_sort_lv ? 1 : 0;
        sort();
        return;
    }
    if (lastbutton == button_close) {
        lobby_press_tab(0);
        return;
    }
    if (lastbutton == button_inven_extend) {
        x_inven_extend_call(*this);
        return;
    }
    // What is left are the row buttons, which carry the slot that show_inventory_row stored in
    // them. The slot is copied before any action runs.
    const auto* row_button = get<o_ui_list_button>(lastbutton);
    if (row_button == nullptr || row_button->item_id < 0) return;
    const int slot = row_button->item_id;
    for (std::size_t i = 0; i < kInvenRowSets; ++i) {
        if (lastbutton == item_gradeup[i]) {
            open_refine(slot);
            count_text();
        } else if (lastbutton == item_equipin[i]) {
            equip(slot);
        } else if (lastbutton == item_price[i]) {
            ask_sale(slot);
        }
    }
}

void m_inven_window::choose_category(int k) {
    // Marks the tab even when it is already open; the list is then left as it is, with its scroll
    // position and selection.
    item_category_choose(button_category, k);
    if (k == category) return;
    // Items stay marked as new while their tab is open and lose the marker when it is left. This
    // must precede fill, which works out the badges from the markers.
    clear_new_markers(category);
    if (auto* bar = eng::rt().world.first<m_bottom_panel>()) bar->event_user(6);
    category = k;
    list_reset();
    fill();
    if (entrycount > 0) {
        selected = 0;
        count_text();
    }
}

// Works as a toggle: with slot 7 worn, pressing 7 stores -1 and pressing 9 stores 9. Nothing is
// saved here; changed leaves that to leave_room or to the next sale.
void m_inven_window::equip(int slot) {
    if (category < 0 || category >= kEquipSlots) return;
    // A reference, so the assignment below writes straight into the database.
    int& worn = database().equip_index[static_cast<std::size_t>(category)];
    worn = worn == slot ? -1 : slot;
    x_equip_to_table();
    // Indexed by category, so the order must follow the first three entries of kCategories.
    constexpr std::array<int, kEquipSlots> kSounds = {kSoundEquipWeapon, kSoundEquipArmour,
                                                      kSoundEquipPet};
    re_sound_control(this, kSounds[static_cast<std::size_t>(category)], 0, 1);
    changed = 1;
    effect_alpha = 1;
    count_text();
}

// Sells nothing yet. The slot travels with the question in creator_values, and answer reads it
// back from there.
void m_inven_window::ask_sale(int slot) {
    const __localize& t = loc();
    const __database& db = database();
    if (slot < 0 || slot >= db.invencount) return;
    const auto s = static_cast<std::size_t>(slot);
    const std::string name =
        db.item_name(static_cast<std::size_t>(db.item_row_or_first(db.inven_index(s))));
    const std::string text = x_string_pass_2(
        t.LANG_POPUP_DEC[17], x_korean_name_filter(name, t.LANG_LOCAL[0], t.LANG_LOCAL[1]),
        digits(inven_sell_price(db.inven_costvalue(s))) + t.LANG_COST[0]);
    auto* q = ui_popup_message(*this, t.LANG_POPUP_NAME[8], text, 2, t.LANG_YES, t.LANG_NO, "");
    if (q == nullptr) return;
    q->creator_values["item_id"] = slot;
    // Lets answer tell this question from the one about extending the inventory.
    popup_sell = q->id();
}

void m_inven_window::answer() {
    const auto* q = get<o_ui_popup_message>(lastpopup);
    // Button 0 is the first caption, Yes; with any other the window leaves things as they are.
    if (q == nullptr || q->button != 0) return;
    if (lastpopup == popup_sell) {
        const auto it = q->creator_values.find("item_id");
        if (it != q->creator_values.end()) settle_sale(static_cast<int>(it->second));
    } else if (lastpopup == popup_extend) {
        item_extend_answered(*this, label_icount, button_inven_extend);
    }
}

void m_inven_window::settle_sale(int slot) {
    __database& db = database();
    // Checked again because the slot was stored when the question opened, not when it was
    // answered.
    if (slot < 0 || slot >= db.invencount) return;
    // Price, row count and gold are read before the sale, since afterwards the slot no longer
    // stands for the sold item.
    const int price = inven_sell_price(db.inven_costvalue(static_cast<std::size_t>(slot)));
    const int rows_before = db.invencount;
    const int gold_before = sv_get(sv_gold);
    x_inventory_sell(slot);
    // A row the item table does not know is not sold, and not paid for.
    if (db.invencount == rows_before) return;

    // The sold row's buttons still hold the slot from the last show_rows, and the pop finds its
    // place by it.
    item_price_pop(item_price, slot, *this, "+" + digits(price), 0);
    // The sum is made in 64 bits, so a balance close to the int limit reaches the cap instead of
    // overflowing.
    sv_set(sv_gold, static_cast<int>(std::min<std::int64_t>(
                        kGoldCap, static_cast<std::int64_t>(gold_before) + price)));
    // The consumables' pseudo-rows are no slots.
    item_list_row_gone(*this, slot, kPseudoRowBase);
    count_text();
    x_save_to_file();
    // The save just made takes in a pending equip too, so leave_room need not save again.
    changed = 0;
}

void m_inven_window::open_refine(int slot) {
    // The popup is opened on the window's parent, and nothing happens if that is gone.
    ZuiWidget* root = zui_get(__parent);
    if (root == nullptr) return;
    auto* popup = dynamic_cast<o_ui_popup_refine*>(
        lobby_open_popup(*root, eng::type_of<o_ui_popup_refine>(), kRefinePopupDepth, 0));
    if (popup == nullptr) return;
    // Set before event 5 is raised, so the popup already knows its slot when the event runs.
    popup->item_index = slot;
    popup->event_user(5);
}

// --- leaving -----------------------------------------------------------------------------

void m_inven_window::leave_room() {
    // A call during the texture clean returns without setting left_, so a later call can still do
    // the work; once it is done, further calls do nothing.
    if (left_ || texture_clean_running()) return;
    left_ = true;
    clear_new_markers(category);
    if (changed == 1) x_save_to_file();
}

}  // namespace vm
