/*
 * Runs the stat window, where free points are tried out on four stats, then confirmed, reverted or
 * reset for gold, and the upgrade popup that sells character 2's special levels. Presses change a
 * pending copy of the points; derive() turns stored and pending values into the list, the button
 * states and the preview. The value store changes when a popup is answered with Yes, and the game
 * is then saved. A helper object supplies the equipment bonuses and is remade after the stored
 * points change. The popup writes its level to the store first and then signals the window to
 * catch up.
 */
#include "game/screens/stat_window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sprites_frontend.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/save_file.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/data/equip_bonus.h"
#include "game/data/equip_layer.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_panels.h"
#include "game/items/database.h"
#include "game/items/gold_notice.h"
#include "game/items/options.h"
#include "game/items/progression.h"
#include "game/screens/stat_char.h"
#include "game/stage/carry_over.h"
#include "game/text/languages.h"
#include "game/text/text_rules.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/panel.h"
#include "game/widgets/sprite.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

using eng::Real;

constexpr Real kWindowWidth = 624;
constexpr Real kWindowHeight = 328;
constexpr Real kPaneTop = 34;
constexpr Real kPaneLeft = 10;
constexpr Real kPaneRightMargin = 10;
constexpr Real kPaneBottomMargin = 16;
constexpr Real kCaptionScale = 0.9;

constexpr Real kPreviewScale = 0.8;
constexpr Real kPreviewY = 150;
constexpr Real kSlotY = 272;
// Slots are 64 wide, so a pitch of 68 leaves a gap of 4 between neighbours.
constexpr Real kSlotPitch = 68;
constexpr Real kSlotSize = 64;
constexpr Real kSlotIconScale = 0.55;
constexpr Real kUpgradeIconScale = 0.5;
constexpr Real kUpgradeCaptionInset = 6;
constexpr Real kChangeWidth = 80;
constexpr Real kChangeHeight = 40;

constexpr Real kListX = 232;
constexpr Real kListY = 62;
constexpr Real kListWidth = 192;
constexpr Real kListHeight = 246;
constexpr Real kPlusX = 452;
constexpr Real kActionX = 540;
constexpr Real kActionBottomY = 286;
// The action buttons stack upwards from the bottom one: Confirm at 286, Revert at 206 and Reset at
// 126.
constexpr Real kActionPitch = 80;
constexpr Real kActionWidth = 130;
constexpr Real kActionHeight = 40;
constexpr Real kTopLineY = 48;

// Gold per stored point in a reset.
constexpr int kPricePerPoint = 100;
// Special levels stop at 71: from 72 up the popup has nothing to sell.
constexpr int kSpecialLevelEnd = 72;

constexpr eng::Colour kGreen = 65280;
constexpr eng::Colour kRed = eng::make_colour(255, 64, 64);

// The eleven rows: the text's stat name and the postfix.
struct StatRow {
    int name;  // LANG_STAT
    const char* postfix;
};
// The order here is the order of the value and add arrays in derive(), so a row moved in one must
// move in all three. The first four rows must also stay the raisable stats, since plus button k is
// placed beside row k and raises stat k.
constexpr StatRow kRows[kStatRows] = {{0, ""}, {1, ""}, {2, ""},   {3, ""},   {6, ""},  {7, ""},
                                      {4, ""}, {5, ""}, {12, "%"}, {10, "%"}, {11, "%"}};

// The equipment bonus columns the rows read.
constexpr int kColAttack = 1;
constexpr int kColDefence = 2;
constexpr int kColStr = 5;
constexpr int kColVit = 6;
constexpr int kColDex = 7;
constexpr int kColInt = 8;
constexpr int kColAttackSpeed = 9;
constexpr int kColMoveSpeed = 10;
constexpr int kColCritical = 11;
constexpr int kColElement = 12;
constexpr std::size_t kHpMax = 0;
constexpr std::size_t kSpMax = 2;
// The share of a rate that one point of dexterity gives. The rates are shown times 100, so a point
// is worth 0.091 percent.
constexpr Real kDexShare = 0.00091;
constexpr int kSpecialValueBase = 10;

// Character 2's special stats by popup index: the stored slot (from the
// block's +10), the name and the info text (LANG_EASY_STRING) and the price
// base.
struct SpecialStat {
    int name;
    int info;
    int price_base;
};
constexpr SpecialStat kSpecials[kStatSlotButtons] = {{0, 1, 125}, {2, 3, 125}, {4, 5, 100}};

constexpr Real kPopupWidth = 360;
constexpr Real kPopupHeight = 230;
constexpr Real kPopupDepth = -100;
constexpr Real kPopupBelowCentre = 16;

template <class T>
T* get(eng::InstId id) {
    // Widgets are kept as ids and looked up at each use, so callers test the result for null
    // before touching it.
    return eng::rt().world.get<T>(id);
}

int sprite_named(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

int block() {
    // Where the current character's values start in the store. The points, level and special
    // levels below are all read relative to it.
    return g2().sv_char_offset;
}

int stored_points(int k) {
    // k runs from 0 to 3 in the order strength, vitality, dexterity, intelligence, the same order
    // as bpoint and the plus buttons.
    return sv_get(block() + cb_str + k);
}

int character_level() {
    return sv_get(block() + cb_level);
}

int special_level(int index) {
    return sv_get(block() + cb_special + index);
}

std::string digits(long long n) {
    return std::to_string(n);
}

void show(eng::InstId id, bool on) {
    if (ZuiWidget* w = zui_get(id)) w->__visible = on ? 1 : 0;
}

// A panel button's state and look at once.
void set_state(eng::InstId id, bool enabled, int look) {
    // The disabled look overwrites the sprite, so the caller has to pass the enabled look every
    // time for the button to get it back.
    if (auto* b = get<o_ui_button>(id)) {
        b->__enabled = enabled ? 1 : 0;
        b->sprite = enabled ? look : kSpritePanelDisabled;
    }
}

o_ui_button& action_button(ZuiWidget& owner, Real at_y, const std::string& caption, int look) {
    auto* b = zui_create<o_ui_button>(owner, kActionX, at_y, 0);
    b->__width = kActionWidth;
    b->__height = kActionHeight;
    b->caption = caption;
    b->caption_scale = kCaptionScale;
    b->sprite = look;
    // The owner's id goes in as the callback's target; its click() then tells the buttons apart by
    // lastbutton.
    zui_button_set_callback(*b, ui_button_callback_object, owner.id());
    return *b;
}

// The item shown by an equipment slot of the current character, -1 when the
// slot is empty or names no inventory row.
int worn_row(int slot) {
    const __database& db = database();
    const int row = db.equip_index[static_cast<std::size_t>(slot)];
    // With 5 inventory rows the values 0 to 4 pass, while 5 or a negative value gives -1. Callers
    // can then index the inventory after a single test for row >= 0.
    return row >= 0 && row < db.invencount ? row : -1;
}

int refine_level_of(int row) {
    // The row must be valid: -1 would turn into a huge index in the cast. The level is kept as
    // text in the item's options, hence the conversion from string to number.
    return static_cast<int>(eng::str::to_real(
        re_item_option_get_orig(database().inven_stats(static_cast<std::size_t>(row)), "1", 1)));
}

void refresh_badges() {
    if (auto* bar = eng::rt().world.first<m_bottom_panel>()) bar->event_user(6);
}

}  // namespace

int stat_reset_price() {
    int spent = 0;
    // Counts stored points and leaves pending ones out: 3, 0, 2 and 5 stored points make 10, so
    // the price is 1000.
    for (int k = 0; k < kStatPlusButtons; ++k) spent += stored_points(k);
    return kPricePerPoint * spent;
}

// --- the stat list -------------------------------------------------------------------

Real m_stat_status::row_y(int row, Real height) {
    // The first four rows stand 1.75 units apart to make room for their plus buttons, the rest 1
    // unit. Row 3 is at 5.5 units, row 4 at 7 and row 10 at 13, the full scale. At a height of 246
    // a unit is about 18.15 pixels, which puts row 0 at 10, row 3 at 105 and row 10 at 241.
    const Real u = row < 4 ? 1.75 * row + 0.25 : row + 3;
    return 5 + std::round(u * (height - 10) / 13);
}

void m_stat_status::init() {
    __width = kListWidth;
    __height = kListHeight;
    __anchorx = 0;
    __anchory = 0;
    __enabled = 0;
    max_stat = kStatRows;
}

void m_stat_status::draw() {
    eng::Gfx& g = zui_gfx();
    g.set_font(g2().FONT_12);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts o;
    o.xscale = o.yscale = kCaptionScale;
    // The smaller of the two bounds keeps a larger max_stat from reading past the row arrays.
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::min(max_stat, kStatRows)); ++i) {
        const Real at_y = row_y(static_cast<int>(i), __height);
        g.set_colour(eng::kWhite);
        g.set_halign(eng::HAlign::left);
        g.draw_text_ext(0, at_y, name[i], o);
        g.set_halign(eng::HAlign::right);
        // Both numbers are right-aligned. The bonus is drawn first at the list's edge, and the
        // value then ends where the measured bonus text begins.
        Real value_x = __width;
        const Real add = valueadd[i];
        if (add != 0) {
            // A negative number brings its own minus sign, so only a gain gets a plus. The postfix
            // goes after the last number of the row: 4.5 with a gain of 0.91 reads "4.5 +0.91%",
            // and without a gain "4.5%".
            const std::string text = (add > 0 ? " +" : " ") + eng::str::from_real(add) + postfix[i];
            g.set_colour(add > 0 ? kGreen : kRed);
            g.draw_text_ext(__width, at_y, text, o);
            value_x -= g.measure_text(text, o).w;
        }
        g.set_colour(eng::kWhite);
        g.draw_text_ext(value_x, at_y, eng::str::from_real(value[i]) + (add != 0 ? "" : postfix[i]),
                        o);
    }
    // Alignment is shared drawing state, so it goes back to left and top for whatever is drawn
    // next.
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

// --- building ------------------------------------------------------------------------

void m_stat_window::build() {
    const __localize& t = loc();
    // The holder has to exist before derive() runs at the end of the build, or the list would stay
    // unfilled.
    remake_holder();
    __width = kWindowWidth;
    __height = kWindowHeight;
    image_speed = 0;
    char_width = 210;
    char_id = sv_get(sv_char);
    bchanged = 0;
    popup_reset = popup_charge = popup_stat_confirm = eng::kNoone;

    if (auto* close =
            static_cast<o_zui_button*>(lobby_close_button(*this, kWindowWidth - 22, 23, 32))) {
        close->sprite_xscale = close->sprite_yscale = 0.8;
        button_close = close->id();
    }

    // The middle of the left pane, 10 + 105 = 115. The preview and the row of slots are both
    // centred on it.
    const Real pane_centre = kPaneLeft + char_width / 2;
    auto* preview = zui_create<m_stat_char>(*this, pane_centre, kPreviewY, -1);
    preview->__scalex = preview->__scaley = kPreviewScale;
    preview->character = char_id;
    preview->__enabled = 0;
    character_node = preview->id();

    auto* points = zui_create<o_ui_label>(*this, kWindowWidth - kPaneRightMargin - 6, kTopLineY, 0);
    points->caption_halign = 2;
    points->caption_scale = 0.8;
    label_points = points->id();

    auto* level = zui_create<o_ui_label>(*this, kListX, kTopLineY, 0);
    level->caption_halign = 0;
    level->caption_font = g2().FONT_16;
    level->caption_scale = kCaptionScale;
    level_label = level->id();

    const int plus_art = sprite_named("s_ui_stat_plus");
    for (std::size_t k = 0; k < kStatPlusButtons; ++k) {
        // The row function is called with the list's own height and offset by the list's top, so
        // each button lines up with its stat. Changing the list's height moves both.
        auto* plus = zui_create<o_zui_button_turbo>(
            *this, kPlusX, kListY + m_stat_status::row_y(static_cast<int>(k), kListHeight), 0);
        plus->__width = 44;
        plus->__height = 34;
        plus->sprite = plus_art;
        zui_button_set_callback(*plus, ui_button_callback_object, id());
        button_stats[k] = plus->id();
    }

    button_confirm =
        action_button(*this, kActionBottomY, t.LANG_STAT_CONFIRM, kSpritePanelAction).id();
    button_restore =
        action_button(*this, kActionBottomY - kActionPitch, t.LANG_REVERT, kSpritePanelDefault)
            .id();
    button_reset = action_button(*this, kActionBottomY - 2 * kActionPitch, t.LANG_POPUP_NAME[12],
                                 kSpriteButtonPrimary)
                       .id();

    const int slot_art = sprite_named("s_ui_equip_slot");
    const int upgrade_art = sprite_named("s_ui_stat_upgrade_icon");
    // Each position gets an equipment slot and an upgrade button on top of each other, at x 47,
    // 115 and 183. slot_buttons() shows one set and hides the other, depending on the character.
    for (std::size_t k = 0; k < kStatSlotButtons; ++k) {
        const Real at_x = pane_centre + kSlotPitch * (static_cast<Real>(k) - 1);
        auto* slot = zui_create<o_zui_button>(*this, at_x, kSlotY, 0);
        slot->__width = slot->__height = kSlotSize;
        slot->sprite = slot_art;
        slot->image_speed = 0;
        slot->image_xscale = slot->image_yscale = kSlotIconScale;
        slot->caption = t.LANG_SYS_ITEM[k];
        slot->caption_scale = 0.8;
        zui_button_set_callback(*slot, ui_button_callback_object, id());
        button_equip[k] = slot->id();

        auto* upgrade = zui_create<o_ui_button>(*this, at_x, kSlotY, 0);
        upgrade->__width = upgrade->__height = kSlotSize;
        upgrade->sprite = kSpritePanelHighlight;
        upgrade->caption_scale = 0.8;
        zui_button_set_callback(*upgrade, ui_button_callback_object, id());
        button_upgrade[k] = upgrade->id();
        // The icon is a child of the upgrade button, so its position is given inside the button.
        // The three icons are frames of one sprite, picked by k.
        auto* icon = zui_create<o_ui_sprite>(*upgrade, kSlotSize / 2, kSlotSize / 2 - 4, -1);
        icon->sprite_index = upgrade_art;
        icon->image_index = static_cast<Real>(k);
        icon->image_speed = 0;
        icon->image_xscale = icon->image_yscale = kUpgradeIconScale;
        icon->__enabled = 0;
    }

    character_status = zui_create<m_stat_status>(*this, kListX, kListY, 0)->id();

    auto* change = zui_create<o_ui_button>(*this, kPaneLeft + char_width - kChangeWidth / 2 - 4,
                                           kPaneTop + kChangeHeight / 2 + 4, 0);
    change->__width = kChangeWidth;
    change->__height = kChangeHeight;
    change->caption = t.LANG_CHANGE;
    change->caption_scale = kCaptionScale;
    change->sprite = kSpritePanelAction;
    zui_button_set_callback(*change, ui_button_callback_object, id());
    button_change = change->id();

    derive();
    // Loads the stored points into the pending copy and derives again, so the figures first shown
    // come from this pass.
    refresh();
}

// --- the status holder ---------------------------------------------------------------

void m_stat_window::remake_holder() {
    // Dropping the old holder first means the window never owns two at once.
    drop_holder();
    status_holder = eng::rt().world.create<sys_pc_info_obj>(0, 0)->id();
}

void m_stat_window::drop_holder() {
    if (status_holder != eng::kNoone) eng::rt().world.destroy(status_holder);
    // Clearing the id makes a second call harmless, as when the window is destroyed after the room
    // end has already dropped the holder.
    status_holder = eng::kNoone;
}

void m_stat_window::leave_room() {
    // While a texture clean is running the holder stays, so the window can go on reading it.
    // on_destroy() still releases it in the end.
    if (texture_clean_running()) return;
    drop_holder();
}

void m_stat_window::on_destroy() {
    drop_holder();
}

// --- refresh, slot buttons, derived values -------------------------------------------

void m_stat_window::revert() {
    // Goes back to the stored state. The points must be reloaded before derive(), which takes
    // pending minus stored as the change to preview; after this every difference is 0, and Confirm
    // and Revert are disabled.
    bchanged = 0;
    bpoints = sv_get(block() + cb_free_points);
    for (int k = 0; k < kStatPlusButtons; ++k)
        bpoint[static_cast<std::size_t>(k)] = stored_points(k);
    remake_holder();
    derive();
}

void m_stat_window::refresh() {
    const __localize& t = loc();
    // This throws away points that are placed but not confirmed, so refresh() must not be called
    // to show a plus press.
    revert();
    slot_buttons();
    const __database& db = database();
    for (std::size_t k = 0; k < kStatSlotButtons; ++k) {
        auto* slot = get<o_zui_button>(button_equip[k]);
        if (slot == nullptr) continue;
        const int row = worn_row(static_cast<int>(k));
        if (row >= 0) {
            // Two lookups are needed: the inventory row gives an item id, and the id gives the
            // database row that holds the sprite.
            const int item = db.item_row_or_first(db.inven_index(static_cast<std::size_t>(row)));
            slot->oversprite = db.item_sprite(static_cast<std::size_t>(item));
            slot->caption.clear();
        } else {
            slot->oversprite = -1;
            slot->caption = t.LANG_SYS_ITEM[k];
        }
    }
    if (auto* level = get<o_ui_label>(level_label))
        level->caption = t.LANG_LV + digits(character_level()) + " " +
                         t.LANG_CHAR_NAME[static_cast<std::size_t>(std::clamp(char_id, 0, 2))];
}

void m_stat_window::slot_buttons() {
    const __localize& t = loc();
    const bool upgrades = char_id == 2;
    for (std::size_t k = 0; k < kStatSlotButtons; ++k) {
        // Character 2 has special levels to buy in place of equipment slots, so exactly one of the
        // two sets is visible.
        show(button_equip[k], !upgrades);
        show(button_upgrade[k], upgrades);
        auto* b = get<o_ui_button>(button_upgrade[k]);
        if (b == nullptr || !upgrades) continue;
        const int level = special_level(static_cast<int>(k));
        b->caption = level > 0 ? t.LANG_LV + digits(level) : "";
        const eng::TextSize size = zui_measure(b->caption_font, b->caption, b->caption_scale);
        // Takes half the free space less 6. A caption of 30 by 12 gets 11 and 20, which, counted
        // from the button's centre, puts its right and lower edges 6 inside the border.
        b->caption_x = (kSlotSize - size.w) / 2 - kUpgradeCaptionInset;
        b->caption_y = (kSlotSize - size.h) / 2 - kUpgradeCaptionInset;
        set_state(button_upgrade[k], level < kSpecialLevelEnd, kSpritePanelHighlight);
    }
}

void m_stat_window::derive() {
    const __localize& t = loc();
    const auto* holder = get<sys_pc_info_obj>(status_holder);
    auto* list = get<m_stat_status>(character_status);
    // If either object is gone the list is skipped, but the point label, the buttons and the
    // preview below are still brought up to date.
    if (holder != nullptr && list != nullptr) {
        const EquipBonusGrid& bonus = holder->e_status_item;
        const auto sum = [&](int column) { return equip_bonus_sum(bonus, column); };
        std::array<Real, kStatPlusButtons> stored{}, pending{};
        for (std::size_t k = 0; k < kStatPlusButtons; ++k) {
            stored[k] = stored_points(static_cast<int>(k));
            // The points placed since the last confirm or revert: 12 pending against 10 stored
            // gives 2.
            pending[k] = bpoint[k] - stored[k];
        }
        // Capitals are the stored points and small letters the pending extra, in the order
        // strength, vitality, dexterity, intelligence.
        const auto [S, V, D, I] = stored;
        const auto [s, v, d, i] = pending;
        // One fraction shared by the three rate rows. 90 stored points and 10 from equipment give
        // 0.091, which adds 9.1 percent to each.
        const Real dex = (D + sum(kColDex)) * kDexShare;
        // The first four rows already count the pending points here. The other rows use stored
        // points alone, so that the pending gain can stand beside them. With 20 strength, 4 from
        // equipment and an attack bonus of 30, attack is 30 + floor(24 * 1.5) = 66 before the
        // special stat's share.
        const Real values[kStatRows] = {
            std::floor(S + s),
            std::floor(V + v),
            std::floor(D + d),
            std::floor(I + i),
            std::floor(holder->e_status_1[kHpMax]),
            std::floor(holder->e_status_1[kSpMax]),
            std::floor(sum(kColAttack) +
                       re_pc_get_spstat_value(special_level(0), kSpecialValueBase) +
                       std::floor((S + sum(kColStr)) * 1.5)),
            std::floor(sum(kColDefence) +
                       re_pc_get_spstat_value(special_level(1), kSpecialValueBase) +
                       std::floor((V + sum(kColVit)) * 1.6)),
            (sum(kColCritical) + dex) * 100,
            (sum(kColAttackSpeed) + dex) * 100,
            (sum(kColMoveSpeed) + dex) * 100,
        };
        const Real dex_gain = d * kDexShare * 100;
        // The first four entries are equipment bonuses, the rest what the pending points would
        // bring. Three pending points of strength show +4 on attack, floor(4.5), and three of
        // vitality show +45 on the first of the two maximum rows.
        const Real adds[kStatRows] = {sum(kColStr),
                                      sum(kColVit),
                                      sum(kColDex),
                                      sum(kColInt),
                                      std::floor(15 * v),
                                      std::floor(15 * i),
                                      std::floor(1.5 * s),
                                      std::floor(1.6 * v),
                                      dex_gain,
                                      dex_gain,
                                      dex_gain};
        for (std::size_t r = 0; r < kStatRows; ++r) {
            list->name[r] = t.LANG_STAT[static_cast<std::size_t>(kRows[r].name)];
            list->value[r] = values[r];
            list->valueadd[r] = adds[r];
            list->postfix[r] = kRows[r].postfix;
        }
    }

    if (auto* points = get<o_ui_label>(label_points))
        points->caption = t.LANG_STAT_POINT + " : " + digits(bpoints);
    int spent = 0;
    for (int k = 0; k < kStatPlusButtons; ++k) spent += stored_points(k);
    // Reset depends on stored points, so a point that is merely pending does not enable it.
    set_state(button_reset, spent > 0, kSpriteButtonPrimary);
    set_state(button_confirm, bchanged == 1, kSpritePanelAction);
    set_state(button_restore, bchanged == 1, kSpritePanelDefault);
    feed_preview();
    // The plus buttons disappear with the last free point and return when a revert or reset gives
    // points back.
    for (eng::InstId plus : button_stats) show(plus, bpoints > 0);
}

void m_stat_window::feed_preview() {
    auto* preview = get<m_stat_char>(character_node);
    if (preview == nullptr) return;
    // Clears the item fields first, because an empty slot is skipped below and would otherwise
    // leave the previous item on the figure.
    preview->event_user(8);
    const auto* holder = get<sys_pc_info_obj>(status_holder);
    const __database& db = database();
    if (const int weapon = worn_row(0); weapon >= 0) {
        preview->item_w_grade = refine_level_of(weapon);
        // Row 0 of the bonus grid belongs to the weapon slot. Without a holder the element falls
        // back to 0, which the preview takes as none.
        preview->item_w_ele =
            holder != nullptr ? static_cast<int>(holder->e_status_item[0][kColElement]) : 0;
    }
    if (const int armour = worn_row(1); armour >= 0) {
        preview->item_a_grade = refine_level_of(armour);
        // The level has to be set before the event, as the aura is worked out from it. The pet
        // below follows the same order.
        preview->event_user(6);
    }
    if (const int pet = worn_row(2); pet >= 0) {
        preview->item_p = db.inven_index(static_cast<std::size_t>(pet));
        preview->event_user(7);
    }
    re_pc_get_weapon_spr("0");
}

// --- HUD tick, clicks and answers ----------------------------------------------------

void m_stat_window::hud_tick() {
    const bool on = zui_on(__visible);
    // Refreshes once when the window turns from hidden to visible, not on every tick. Coming back
    // to it therefore picks up new equipment and drops unconfirmed points.
    if (on && !shown_) refresh();
    shown_ = on;
}

void m_stat_window::click() {
    const ZuiWidget* b = zui_get(lastbutton);
    // A disabled button is ignored here, so the branches below need not test whether Confirm,
    // Revert or Reset is allowed.
    if (b == nullptr || !zui_on(b->__enabled)) return;
    const __localize& t = loc();
    if (lastbutton == button_close) {
        lobby_press_tab(0);
        return;
    }
    for (std::size_t k = 0; k < kStatPlusButtons; ++k) {
        if (lastbutton != button_stats[k]) continue;
        // Keeps the free points from going below 0, whatever the button's visibility says.
        if (bpoints <= 0) return;
        bchanged = 1;
        // One point moves from the free pool to the stat, so their total stays the same: 5 free
        // and 10 in the stat become 4 and 11. Nothing reaches the store yet.
        ++bpoint[k];
        --bpoints;
        derive();
        return;
    }
    if (lastbutton == button_restore) {
        revert();
        return;
    }
    if (lastbutton == button_confirm) {
        // The popup is answered later through answer(), which recognises it by the id kept here.
        // The pending points stay as they are until then, and No leaves them in place.
        if (auto* q = ui_popup_message(*this, t.LANG_POPUP_NAME[8], t.LANG_POPUP_DEC[23], 2,
                                       t.LANG_YES, t.LANG_NO, ""))
            popup_stat_confirm = q->id();
        return;
    }
    if (lastbutton == button_reset) {
        ask_reset();
        return;
    }
    for (std::size_t k = 0; k < kStatSlotButtons; ++k) {
        if (lastbutton == button_equip[k]) {
            global2& g = g2();
            // Records which equipment category to open and the room to go to, then sets the lobby
            // root's opening to 0 in place of changing the room directly.
            g.inven_category = static_cast<int>(k);
            g.map_status = kRoomInventory;
            if (auto* root = get<parent_lobby>(__parent)) root->opening = 0;
            return;
        }
        if (lastbutton == button_upgrade[k]) {
            open_upgrade(static_cast<int>(k));
            return;
        }
    }
    if (lastbutton == button_change) re_room_change(kRoomCharSelect, 0);
}

void m_stat_window::ask_reset() {
    const __localize& t = loc();
    // The price here is for display. Nothing is charged until Yes, when settle_reset() works it
    // out again.
    const std::string text =
        x_string_pass_1(t.LANG_POPUP_DEC[22], digits(stat_reset_price()) + t.LANG_COST[0]);
    if (auto* q =
            ui_popup_message(*this, t.LANG_POPUP_NAME[12], text, 2, t.LANG_YES, t.LANG_NO, ""))
        popup_reset = q->id();
}

void m_stat_window::open_upgrade(int index) {
    auto* root = zui_get(__parent);
    if (root == nullptr) return;
    auto* popup = dynamic_cast<m_stat_popup_upgrade*>(lobby_open_popup(
        *root, eng::type_of<m_stat_popup_upgrade>(), kPopupDepth, kPopupBelowCentre));
    // The popup may not open, or may not be of this type; either way there is nothing to set up.
    if (popup == nullptr) return;
    popup->target_id = id();
    // The index goes in before the event, since the popup's level, price and info text all depend
    // on it.
    popup->index = index;
    popup->event_user(1);
}

void m_stat_window::answer() {
    const auto* q = get<o_ui_popup_message>(lastpopup);
    // Button 0 is the first caption, Yes. A popup that can no longer be found counts as No.
    const bool yes = q != nullptr && q->button == 0;
    if (lastpopup == popup_stat_confirm) {
        popup_stat_confirm = eng::kNoone;
        if (yes) settle_confirm();
    } else if (lastpopup == popup_reset) {
        // The id is cleared before settling, because settle_reset() may open a gold notice of its
        // own and store that one's id.
        popup_reset = eng::kNoone;
        if (yes) settle_reset();
    } else if (lastpopup == popup_charge) {
        popup_charge = eng::kNoone;
    }
}

void m_stat_window::settle_confirm() {
    // The free points and the four stats are written together before the save, so the file never
    // holds a point twice or loses one. With 5 free and 2 placed, 3 free are stored and the stats
    // grow by 2.
    sv_set(block() + cb_free_points, bpoints);
    for (int k = 0; k < kStatPlusButtons; ++k)
        sv_set(block() + cb_str + k, bpoint[static_cast<std::size_t>(k)]);
    x_save_to_file();
    // Cleared before derive(), which disables Confirm and Revert by it. The holder is remade first
    // as well, so that derive() reads one created after the new points were stored.
    bchanged = 0;
    remake_holder();
    derive();
    refresh_badges();
}

void m_stat_window::settle_reset() {
    // Must be taken before the stats are zeroed below, as the price would then come out as 0.
    const int price = stat_reset_price();
    const int gold = sv_get(sv_gold);
    // Gold may be short even though the question was asked, so it is compared here, before
    // anything is written. Exactly the price is enough.
    if (gold < price) {
        if (auto* n = ui_gold_shortfall_notice(*this)) popup_charge = n->id();
        return;
    }
    sv_set(sv_gold, gold - price);
    for (int k = 0; k < kStatPlusButtons; ++k) sv_set(block() + cb_str + k, 0);
    x_calculate_bonus_stat();
    // Reads the free points again after the recalculation above and drops pending ones, so it has
    // to follow both store changes.
    revert();
    refresh_badges();
    x_save_to_file();
}

// --- drawing -------------------------------------------------------------------------

void m_stat_window::draw() {
    eng::Gfx& g = zui_gfx();
    const int depth_art = sprite_named("s_ui_window_depth");
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
    x_ui_draw_panel_16(sprite_named("s_ui_lobby_window"), 0, 0, 0, __width, __height);
    // Drawn back to front: the window, a pane over its whole inner area, then the character's pane
    // over the left 210 pixels of that.
    x_ui_draw_panel(depth_art, 4, kPaneLeft, kPaneTop, __width - kPaneLeft - kPaneRightMargin,
                    __height - kPaneTop - kPaneBottomMargin);
    x_ui_draw_panel(depth_art, 4, kPaneLeft, kPaneTop, char_width,
                    __height - kPaneTop - kPaneBottomMargin);
    const int art = sprite_named("s_ui_stat_char");
    // The portrait is placed by its own width so that its right edge meets the pane's. The clamp
    // keeps the frame within the three characters.
    g.draw_sprite_ext(art, std::clamp(char_id, 0, 2),
                      __width - kPaneRightMargin - zui_sprite_width(art), kPaneTop, 1, 1, 0,
                      eng::kWhite, 0.5);
    g.set_font(g2().FONT_12);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts o;
    o.xscale = o.yscale = kCaptionScale;
    g.draw_text_ext(__width / 2, 16, loc().LANG_CHARACTER, o);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

// --- character 2's upgrade popup -----------------------------------------------------

namespace {

const SpecialStat& special(int index) {
    // Clamped to 0 to 2, so a bad index falls on the nearest special stat and never outside the
    // table.
    return kSpecials[static_cast<std::size_t>(std::clamp(index, 0, kStatSlotButtons - 1))];
}

int next_level(int index) {
    // Uses the same clamp as special(), so that the level and the price always concern the same
    // stat. A stored level of 4 gives 5, the level on sale.
    return special_level(std::clamp(index, 0, kStatSlotButtons - 1)) + 1;
}

int next_price(int index) {
    return re_pc_get_spstat_price(next_level(index), special(index).price_base);
}

}  // namespace

void m_stat_popup_upgrade::build() {
    // Runs the parent's build first; the size and the empty caption set below would otherwise be
    // open to being overwritten by it.
    event_inherited();
    __width = kPopupWidth;
    __height = kPopupHeight;
    caption.clear();
    staterror.clear();
    popup_grade = eng::kNoone;
    button_close = lobby_close_button(*this, kPopupWidth - 22, 22, 50)->id();
    auto* buy = zui_create<o_ui_button>(*this, kPopupWidth / 2, kPopupHeight - 34, 0);
    buy->__width = 148;
    buy->__height = 40;
    buy->header = kSpriteGoldIcon;
    buy->sprite = kSpritePanelHighlight;
    zui_button_set_callback(*buy, ui_button_callback_object, id());
    button_upgrade = buy->id();
}

void m_stat_popup_upgrade::refresh() {
    const __localize& t = loc();
    const int next = next_level(index);
    const int price = next_price(index);
    // The answer decides the popup's state: 1 can be bought, 0 needs a higher character level, and
    // -1 has no price to show, so the button reads "0".
    const int allowed = re_pc_get_spstat_cap(next, character_level(), 0);
    auto* buy = get<o_ui_button>(button_upgrade);
    if (buy == nullptr) return;
    staterror.clear();
    buy->caption = allowed == -1 ? "0" : digits(price);
    set_state(button_upgrade, allowed == 1, kSpritePanelHighlight);
    if (allowed == 0) {
        // With 1 as its last argument the same function returns a level, and the one after it is
        // shown as required: a result of 19 reads as level 20.
        const int opens = re_pc_get_spstat_cap(next, character_level(), 1) + 1;
        staterror =
            x_string_pass_1(t.LANG_REQUIRES, t.LANG_CHAR_NAME[2] + " " + t.LANG_LV + digits(opens));
    }
}

void m_stat_popup_upgrade::click() {
    if (lastbutton == button_close) {
        __enabled = 0;
        opening = 0;
        return;
    }
    if (lastbutton != button_upgrade) return;
    const __localize& t = loc();
    const int price = next_price(index);
    // Checked before asking, so the player sees the shortage at once. No id is kept for the
    // notice, and answer() therefore ignores its closing.
    if (sv_get(sv_gold) < price) {
        ui_gold_shortfall_notice(*this);
        return;
    }
    const SpecialStat& s = special(index);
    const std::string what = t.LANG_EASY_STRING[static_cast<std::size_t>(s.name)] + "(" +
                             t.LANG_LV + digits(next_level(index)) + ")";
    // The item and the price each pass through the filter with their own pair of word forms, since
    // the two stand in different places in the sentence.
    const std::string text = x_string_pass_2(
        t.LANG_POPUP_DEC[15], x_korean_name_filter(what, t.LANG_LOCAL[0], t.LANG_LOCAL[1]),
        x_korean_name_filter(digits(price) + t.LANG_COST[0], t.LANG_LOCAL[2], t.LANG_LOCAL[3]));
    if (auto* q = ui_popup_message(*this, t.LANG_POPUP_NAME[8], text, 2, t.LANG_YES, t.LANG_NO, ""))
        popup_grade = q->id();
}

void m_stat_popup_upgrade::answer() {
    // Answers from other popups, such as the gold notice, end here.
    if (lastpopup != popup_grade) return;
    popup_grade = eng::kNoone;
    const auto* q = get<o_ui_popup_message>(lastpopup);
    if (q == nullptr || q->button != 0) return;
    // Level and price are worked out again from the store, not carried over from the question.
    const int next = next_level(index);
    const int price = next_price(index);
    const int gold = sv_get(sv_gold);
    // The level may have opened or closed, and the gold moved, since the question.
    if (gold < price || re_pc_get_spstat_cap(next, character_level(), 0) != 1) return;
    // Gold and level change together, after all checks have passed, so a refused purchase leaves
    // both untouched.
    sv_set(sv_gold, gold - price);
    sv_set(block() + cb_special + std::clamp(index, 0, kStatSlotButtons - 1), next);
    // Reads the new level from the store and offers the one after it, so several levels can be
    // bought without closing the popup.
    refresh();
    x_save_to_file();
    // The window may be gone by now. If it is there, it is signalled last, when the new level is
    // already stored for it to read.
    if (auto* w = get<m_stat_window>(target_id)) {
        w->event_user(2);
        w->event_user(13);
    }
}

void m_stat_popup_upgrade::draw() {
    o_ui_popup_draw(*this);
    eng::Gfx& g = zui_gfx();
    const eng::Real mid = __width / 2;
    g.draw_sprite_ext(sprite_named("s_ui_easy_stat"), index, mid, __height * 0.425, 1.1, 1.1, 0,
                      eng::kWhite, 1);
    g.set_font(g2().FONT_12);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts o;
    o.xscale = o.yscale = kCaptionScale;
    // At a height of 230 this is 155.25. With an error the info and the error share the space, 8
    // above and 8 below that line.
    const eng::Real info_y = __height * 0.675;
    const std::string& info = loc().LANG_EASY_STRING[static_cast<std::size_t>(special(index).info)];
    g.set_colour(eng::kWhite);
    if (staterror.empty()) {
        g.draw_text_ext(mid, info_y, info, o);
    } else {
        g.draw_text_ext(mid, info_y - 8, info, o);
        g.set_colour(kRed);
        g.draw_text_ext(mid, info_y + 8, staterror, o);
        g.set_colour(eng::kWhite);
    }
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

}  // namespace vm
