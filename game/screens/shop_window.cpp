/*
 * Runs the shop window: four category tabs over a scrolling list of the database's stock rows. A
 * fixed pool of row widget sets is bound anew to the visible positions as the list moves, and each
 * buy button carries the stock row it stands for. A click checks room and gold and asks a
 * question; the answer comes back through lastpopup and leads to the purchase, the stock reload or
 * the inventory extension. The list holds stock row numbers, so it must be rebuilt or adjusted
 * whenever the stock changes. Potions and runes leave this path for their own quantity popup.
 */
#include "game/screens/shop_window.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sprites_frontend.h"
#include "game/core/global2.h"
#include "game/core/save_file.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_panels.h"
#include "game/items/database.h"
#include "game/items/gold_notice.h"
#include "game/items/inventory.h"
#include "game/items/inventory_extend.h"
#include "game/items/option_summary.h"
#include "game/items/shop_stock.h"
#include "game/screens/item_list.h"
#include "game/screens/lobby_lists.h"
#include "game/screens/rand_scroll.h"
#include "game/screens/shop_popups.h"
#include "game/text/languages.h"
#include "game/text/text_rules.h"
#include "game/widgets/label.h"
#include "game/widgets/popup.h"
#include "game/widgets/sprite.h"

namespace vm {

namespace {

constexpr eng::Real kStripAlpha = 0.275;
// The buy button: 90 x 32, centred 50 px left of the list's right edge.
constexpr eng::Real kBuyX = kItemListWidth - 50;
constexpr eng::Real kBuyWidth = 90;
constexpr eng::Real kBuyCaptionScale = 0.9;
// The reload button stands at the bottom left, under the tabs.
constexpr eng::Real kReloadX = 34;

constexpr int kHealthPotion = 1;
constexpr int kManaPotion = 2;
// A stock row with this id never gets the selection strip, even when its position is selected.
constexpr int kSeparator = 1000;
// Scroll ids whose level text spreads around the row's level, and those
// whose text spreads around the character's.
constexpr int kRowSpreadFirst = 100, kRowSpreadLast = 103, kRowSpread = 3;
constexpr int kCharSpreadFirst = 106, kCharSpreadLast = 108, kCharSpread = 1;
constexpr int kLevelMin = 1, kLevelMax = 72;
// A bought row of these ids starts the random scroll.
constexpr int kScrollFirst = 100, kScrollEnd = 9999;

// The item whose icon the tab shows, and whether the reload button is visible while the tab is
// chosen.
struct Tab {
    int icon_item;
    bool reload;
};
// The place in this table is the category number that stock rows are matched against, so
// reordering it changes what each tab lists.
constexpr std::array<Tab, kShopTabs> kTabs = {{
    {10000, true},
    {20000, true},
    {1, false},
    {100, false},
}};

// The purchase sound of an equipment kind: weapon, armour, pet.
constexpr std::array<int, 3> kBuySounds = {20003, 20004, 204};

template <class T>
T* get(eng::InstId id) {
    return eng::rt().world.get<T>(id);
}

void show(eng::InstId id, bool on) {
    // An id that no longer leads to a widget is skipped, so callers needn't check.
    if (ZuiWidget* w = zui_get(id)) w->__visible = on ? 1 : 0;
}

std::string digits(std::int64_t n) {
    return std::to_string(n);
}

// The level text of a row: scrolls show the range their item may come out in.
std::string level_text(int item, int level, int player_level) {
    // The ends are held within 1 and 72. Scroll 100 at row level 2 reads "1~5" and at level 71
    // "68~72"; scroll 106 for a level 10 character reads "9~11".
    auto range = [](int around, int spread) {
        return digits(std::max(kLevelMin, around - spread)) + "~" +
               digits(std::min(kLevelMax, around + spread));
    };
    if (item >= kRowSpreadFirst && item <= kRowSpreadLast) return range(level, kRowSpread);
    if (item >= kCharSpreadFirst && item <= kCharSpreadLast)
        return range(player_level, kCharSpread);
    return digits(level);
}

// The price's digits followed at once by the gold word.
std::string price_text(int price) {
    return digits(price) + loc().LANG_COST[0];
}

}  // namespace

int shop_reload_price(int character_level) {
    // A level 10 character pays 10 + 150 = 160 gold.
    return 10 + 15 * character_level;
}

// --- building --------------------------------------------------------------------------

void m_shop_window::build() {
    g2().shop_notice = 0;
    __width = kItemWindowWidth;
    __height = kItemWindowHeight;
    image_speed = 0;
    // Sets list and offset to a known start; the press state and the selection follow by hand
    // because list_reset leaves them alone.
    list_reset();
    pressed = 0;
    scrolling = 0;
    selected = 0;
    // No tab has the number -1, so choose_category(0) at the end counts as a change and fills the
    // list. Starting at 0 would leave it empty.
    category = -1;
    // Taken once for the window's life. The reload price, the level ranges and the too-high mark
    // all use this copy.
    playerlv = sv_get(g2().sv_char_offset + cb_level);
    char_id = sv_get(sv_char);

    button_close = lobby_close_button(*this, kItemWindowWidth - 20, 20, 32)->id();

    ZuiWidget& list = item_list_create(*this);
    // Despite its name, check_sprite holds the id of the list widget; the tick and the drawing
    // find the list through it.
    check_sprite = list.id();
    select_sprite = item_list_strip(list, eng::kWhite, kStripAlpha, 3);
    // These sets are all the row widgets the window makes, however long the stock is; show_rows
    // moves them to the positions in view.
    for (std::size_t i = 0; i < kShopRowSets; ++i) {
        item_row_keep(*this, i, item_row_create(list));
        item_price[i] = item_row_button(list, kBuyX, kBuyWidth, "", *this);
        if (auto* buy = get<o_ui_list_button>(item_price[i])) {
            buy->header = kSpriteGoldIcon;
            buy->caption_scale = kBuyCaptionScale;
            buy->sprite = kSpritePanelHighlight;
        }
    }

    const ItemCountWidgets counts = item_count_create(*this);
    label_icount = counts.label;
    button_inven_extend = counts.extend;
    auto* reload = zui_create<o_ui_button>(*this, kReloadX, kItemWindowHeight - 26, 0);
    reload->__width = 32;
    reload->__height = 32;
    reload->header = eng::rt().assets.find_sprite("s_ui_reload_icon");
    // The window's id makes it the receiver of the click, which arrives in click() with lastbutton
    // set.
    zui_button_set_callback(*reload, ui_button_callback_object, id());
    button_reload_list = reload->id();
    for (std::size_t k = 0; k < kTabs.size(); ++k)
        button_category[k] = item_category_tab(*this, static_cast<int>(k), kTabs[k].icon_item).id();

    count_text();
    // Comes last because it works on the tab buttons and the reload button made above.
    choose_category(0);
}

// --- filling and counting ----------------------------------------------------------------

void m_shop_window::fill() {
    const __database& db = database();
    // Adds to what the list already holds, so both callers empty it first. What goes in is the
    // row's number in the stock and not the item's id.
    for (int row = 0; row < db.shopcount; ++row)
        if (db.shop_category(static_cast<std::size_t>(row)) == category)
            x_ui_popup_shop_add(*this, row);
}

void m_shop_window::count_text() {
    item_count_refresh(label_icount);
}

// --- the HUD tick: scroll list and rows --------------------------------------------------

void m_shop_window::hud_tick() {
    // The rows are laid out again just when item_list_tick asks for it.
    if (item_list_tick(*this, check_sprite)) show_rows();
}

void m_shop_window::show_rows() {
    const __database& db = database();
    // The strip and the marquee label are dropped first and set again in the loop. If the selected
    // row has scrolled out of view, neither is left standing at its old place.
    show(select_sprite, false);
    subrenderer = eng::kNoone;
    const int first = scroll_first_shown(*this, kItemListShape);
    for (std::size_t i = 0; i < kShopRowSets; ++i) {
        // With the list at offset 100, first is 1, so set 0 shows position 1, set 1 position 2,
        // and so on. Sets past the last entry are hidden.
        const int position = first + static_cast<int>(i);
        const bool shown = position < entrycount;
        const eng::Real centre = scroll_row_centre(*this, kItemListShape, position);
        item_row_place_set(item_row_of(*this, i), centre, shown);
        item_row_place(item_price[i], centre - kItemButtonRise, shown);
        // Cleared before the row is looked up, so a button whose set ends up without a row can't
        // buy the row it showed before.
        if (auto* b = get<o_ui_list_button>(item_price[i])) b->item_id = -1;
        if (!shown) continue;
        const int row = at(position);
        // Guards the index into shop_rows, which the entry may no longer fit if the stock has
        // become shorter.
        if (row < 0 || row >= db.shopcount) continue;
        // Must follow the placing above, which sets the visibility of the whole set: show_row
        // hides single parts, and placing afterwards would bring them back.
        show_row(i, row);
        if (position == selected && db.shop_index(static_cast<std::size_t>(row)) != kSeparator)
            item_row_select(*this, select_sprite, item_description[i], centre);
    }
}

void m_shop_window::show_row(std::size_t set, int row) {
    const __localize& t = loc();
    const __database& db = database();
    const ShopRow& r = db.shop_rows[static_cast<std::size_t>(row)];
    const int d = r.shop_index;
    const int v = r.shop_level;
    const auto item = static_cast<std::size_t>(db.item_row_or_first(d));
    const int mask = db.item_equip(item);
    const bool wearable = x_item_equip_check(mask, char_id) == 1;
    const bool equipment = d >= kFirstEquipmentId;
    const bool rune = d == kRuneItem;

    // Names of potions, the rune and equipment take a colour; anything else stays white. The glow
    // is tinted for equipment alone.
    eng::Colour name_colour = eng::kWhite;
    eng::Colour glow_colour = eng::kWhite;
    if (d == kHealthPotion || d == kManaPotion) name_colour = re_get_grade_color(1);
    if (rune) name_colour = re_get_grade_color(kRuneNameColourKey);
    if (equipment) name_colour = glow_colour = re_get_grade_color(r.shop_grade_type);

    const int icon_art = db.item_sprite(item);
    if (auto* icon = get<o_ui_sprite>(item_sprite[set])) icon->sprite_index = icon_art;
    if (auto* glow = get<o_ui_sprite>(item_grade_sprite[set])) glow->image_blend = glow_colour;
    // An item without a picture hides its grade glow too, so that no empty glow is left.
    if (icon_art < 0) {
        show(item_sprite[set], false);
        show(item_grade_sprite[set], false);
    }
    if (auto* name = get<o_ui_label>(item_label[set])) {
        // Level 0 means that the row has no level, and the name stands alone.
        name->caption = v == 0 ? db.item_name(item)
                               : t.LANG_LV + level_text(d, v, playerlv) + " " + db.item_name(item);
        name->caption_color = name_colour;
    }
    if (auto* cls = get<o_ui_label>(item_equip[set])) {
        cls->caption =
            rune ? t.LANG_EQUIPABLE + " : " + t.LANG_ACCOUNT_BOUND : x_item_equip_string(mask);
        // Red for a class that can't wear the item outranks the rune's orange.
        cls->caption_color = !wearable ? kItemLightRed : rune ? kItemRuneOrange : eng::kWhite;
    }
    // The level counts against equipment alone: at character level 10, a level 12 weapon gets the
    // mark, while a level 12 scroll doesn't unless its class mask rules the character out.
    show(equip_possible_sprite[set], !wearable || (equipment && v > playerlv));
    if (auto* desc = get<o_ui_label>(item_description[set])) {
        desc->caption = item_line(r.shop_stats_string);
        desc->caption_color = eng::kWhite;
    }
    auto* buy = get<o_ui_list_button>(item_price[set]);
    if (buy == nullptr) return;
    // A row without a positive price can't be bought: its button is hidden and keeps the item_id
    // of -1 that show_rows gave it.
    if (r.shop_costvalue > 0) {
        buy->caption = digits(r.shop_costvalue);
        buy->item_id = row;
    } else {
        buy->__visible = 0;
    }
}

// --- drawing -----------------------------------------------------------------------------

void m_shop_window::draw() {
    item_window_draw(*this, *this, check_sprite, loc().LANG_SHOP);
}

// --- clicks ------------------------------------------------------------------------------

void m_shop_window::click() {
    const ZuiWidget* b = zui_get(lastbutton);
    // A click from a button that has since gone or been disabled does nothing.
    if (b == nullptr || !zui_on(b->__enabled)) return;
    for (std::size_t k = 0; k < button_category.size(); ++k) {
        if (lastbutton == button_category[k]) {
            choose_category(static_cast<int>(k));
            return;
        }
    }
    if (lastbutton == button_close) {
        lobby_press_tab(0);
    } else if (lastbutton == button_inven_extend) {
        x_inven_extend_call(*this);
    } else if (lastbutton == button_reload_list) {
        reload_pressed();
    } else if (std::find(item_price.begin(), item_price.end(), lastbutton) != item_price.end()) {
        const auto* buy = get<o_ui_list_button>(lastbutton);
        // The button's own item_id is used, since its place in item_price tells just which widget
        // set it belongs to and that set shows different rows as the list scrolls.
        if (buy != nullptr && buy->item_id >= 0) buy_pressed(buy->item_id);
    }
}

void m_shop_window::choose_category(int k) {
    // The tabs are updated even for a repeated choice; the return below then keeps the list and
    // its scroll position.
    item_category_choose(button_category, k);
    if (k == category) return;
    category = k;
    show(button_reload_list, kTabs[static_cast<std::size_t>(k)].reload);
    // The rows of the old category go before the new ones are added, and the offset returns to the
    // top.
    list_reset();
    fill();
    if (entrycount > 0) {
        selected = 0;
        count_text();
    }
}

void m_shop_window::reload_pressed() {
    const __localize& t = loc();
    const int price = shop_reload_price(playerlv);
    // Checked before asking, so that a player who can't pay gets the shortfall notice and no
    // question.
    if (sv_get(sv_gold) < price) {
        ui_gold_shortfall_notice(*this);
        return;
    }
    if (auto* q = ui_popup_message(*this, t.LANG_ITEM_RELOCATION,
                                   x_string_pass_1(t.LANG_POPUP_ITEM_RELOCATION, price_text(price)),
                                   2, t.LANG_YES, t.LANG_NO, ""))
        popup_reload_list = q->id();
}

void m_shop_window::buy_pressed(int row) {
    const __localize& t = loc();
    const __database& db = database();
    if (row < 0 || row >= db.shopcount) return;
    const ShopRow& r = db.shop_rows[static_cast<std::size_t>(row)];
    // The quantity popups open under the window's parent, not under the window itself.
    ZuiWidget* root = zui_get(__parent);
    // Potions and runes are kept as counts in value slots and take no inventory row, so they
    // branch off before the room check. A full inventory doesn't stop them.
    if (r.shop_index == kHealthPotion || r.shop_index == kManaPotion) {
        if (root != nullptr)
            open_count_popup(*root, eng::type_of<m_shop_popup_potion>(), r.shop_index);
        return;
    }
    if (r.shop_index == kRuneItem) {
        if (root != nullptr) open_count_popup(*root, eng::type_of<m_shop_popup_rune>(), 0);
        return;
    }
    // Room comes before gold: a player short of both is told about the full inventory.
    if (db.invencount >= sv_get(sv_inven_size)) {
        ui_popup_message(*this, t.LANG_POPUP_NAME[6], t.LANG_POPUP_DEC[6], 1, t.LANG_CONFIRM, "",
                         "");
    } else if (sv_get(sv_gold) >= r.shop_costvalue) {
        const int mask =
            db.item_equip(static_cast<std::size_t>(db.item_row_or_first(r.shop_index)));
        // The flag is 1 when the current character can wear the item; 0 makes answer() ask a
        // second time.
        ask_purchase(row, x_item_equip_check(mask, char_id) == 1 ? 1 : 0);
    } else {
        ui_gold_shortfall_notice(*this);
    }
}

void m_shop_window::ask_purchase(int row, int charable) {
    const __localize& t = loc();
    const __database& db = database();
    const ShopRow& r = db.shop_rows[static_cast<std::size_t>(row)];
    const std::string name =
        db.item_name(static_cast<std::size_t>(db.item_row_or_first(r.shop_index)));
    const std::string text = x_string_pass_2(
        t.LANG_POPUP_DEC[15], x_korean_name_filter(name, t.LANG_LOCAL[0], t.LANG_LOCAL[1]),
        price_text(r.shop_costvalue));
    auto* q = ui_popup_message(*this, t.LANG_POPUP_NAME[8], text, 2, t.LANG_YES, t.LANG_NO, "");
    if (q == nullptr) return;
    // Row and flag travel inside the question, so the window needs no field of its own for a
    // pending purchase.
    q->creator_values["index"] = row;
    q->creator_values["charable"] = charable;
}

// --- answers -----------------------------------------------------------------------------

void m_shop_window::answer() {
    const auto* q = get<o_ui_popup_message>(lastpopup);
    // Button 0 is yes in the questions and also the confirm button of the notices, which are
    // sorted out further down.
    if (q == nullptr || q->button != 0) return;
    if (lastpopup == popup_reload_list) {
        reload();
        return;
    }
    if (lastpopup == popup_extend) {
        item_extend_answered(*this, label_icount, button_inven_extend);
        return;
    }
    const auto index = q->creator_values.find("index");
    const auto charable = q->creator_values.find("charable");
    // A notice carries neither value, so confirming one ends here and buys nothing.
    if (index == q->creator_values.end() || charable == q->creator_values.end()) return;
    const int row = static_cast<int>(index->second);
    // For an item the character can't wear, the first yes has flag 0 and leads to a warning
    // question with the same row and flag 1. A yes to that one skips this block and buys.
    if (charable->second == 0) {
        const __localize& t = loc();
        auto* again = ui_popup_message(*this, t.LANG_POPUP_NAME[8], t.LANG_POPUP_DEC[55], 2,
                                       t.LANG_YES, t.LANG_NO, "");
        if (again == nullptr) return;
        again->creator_values["index"] = row;
        again->creator_values["charable"] = 1;
        return;
    }
    purchase(row);
}

void m_shop_window::reload() {
    const int price = shop_reload_price(playerlv);
    // The gold may have changed while the question was open, so it is checked once more before it
    // is taken.
    if (sv_get(sv_gold) < price) return;
    sv_set(sv_gold, sv_get(sv_gold) - price);
    __database& db = database();
    db.event_user(0);
    db.event_user(1);
    x_save_to_file();
    // The old entries are row numbers from before the database events ran, so the list is read
    // anew for the same category.
    list_reset();
    fill();
}

void m_shop_window::purchase(int row) {
    __database& db = database();
    // The row number was stored when the question was asked, so it is checked against the present
    // stock.
    if (row < 0 || row >= db.shopcount) return;
    // A copy, not a reference: x_shop_buy works on the stock, and the price, level and cost type
    // are still needed after it.
    const ShopRow r = db.shop_rows[static_cast<std::size_t>(row)];
    const int d = r.shop_index;
    // The gold is taken only for a row the stock gives out: an inventory at
    // its most rows refuses equipment, and the row stays on offer.
    if (x_shop_buy(row) == 0) return;

    item_price_pop(item_price, row, *this, "-" + digits(r.shop_costvalue), r.shop_costtype);
    sv_set(sv_gold, sv_get(sv_gold) - r.shop_costvalue);

    // The ids from 100 up to 9998 are scrolls. They start the random scroll object and the list
    // isn't told that the row has gone.
    if (d >= kScrollFirst && d < kScrollEnd) {
        auto* scroll = eng::rt().world.create<m_lobby_shop_randscroll>(0, 0);
        // The index and the level must be in place before event 0 is sent, as the object gets them
        // in no other way here.
        scroll->index = d;
        scroll->index_lv = r.shop_level;
        scroll->event_user(0);
    } else {
        item_list_row_gone(*this, row, std::numeric_limits<int>::max());
        // Integer division sorts ids by kFirstEquipmentId: from one up to just under two times it
        // gives kind 0 and the weapon sound, the next block gives 1. A smaller id gives -1 and
        // stays silent.
        const int kind = d / kFirstEquipmentId - 1;
        if (kind >= 0 && kind < static_cast<int>(kBuySounds.size()))
            re_sound_control(this, kBuySounds[static_cast<std::size_t>(kind)], 0, 1);
    }
    // Saved once the goods have been given and the gold taken, so both reach the file together.
    x_save_to_file();
    count_text();
    // The bottom panel is told after the gold has changed; without a panel this step is skipped.
    if (auto* bar = eng::rt().world.first<m_bottom_panel>()) bar->event_user(6);
}

// --- leaving -----------------------------------------------------------------------------

void m_shop_window::leave_room() {
    // Cleared on leaving as well as on building, so the notice doesn't outlast the visit.
    g2().shop_notice = 0;
}

}  // namespace vm
