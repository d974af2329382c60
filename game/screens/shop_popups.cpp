/*
 * Sells potions and runes in a chosen quantity. The base class holds the whole flow and asks the
 * virtual goods() for item, slot, price and limit each time it needs them, so a changed level or
 * holding shows up at once. Opening builds the widgets and then refreshes them; clicks change the
 * count or lead to a question, and gold moves when that question is answered with yes. The price
 * and the limits are checked both before the question and after it.
 */
#include "game/screens/shop_popups.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sprites_frontend.h"
#include "game/core/global2.h"
#include "game/core/save_file.h"
#include "game/core/value_store.h"
#include "game/frontend/lobby.h"
#include "game/items/gold_notice.h"
#include "game/items/shop_stock.h"
#include "game/screens/refine_popup.h"
#include "game/text/languages.h"
#include "game/text/text_rules.h"
#include "game/widgets/button.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr eng::Real kWidth = 204;
constexpr eng::Real kHeight = 251;
constexpr eng::Real kPurchaseY = 216;
constexpr eng::Real kCountY = 166;
constexpr eng::Real kCountInset = 50;
constexpr eng::Real kPictureY = 100;
constexpr eng::Real kQuantityY = 164;
constexpr eng::Real kPopupDepth = -100;
constexpr eng::Real kBelowCentre = 16;
// The most that one value slot may hold: potions are counted per kind and character, runes once.
constexpr int kPotionsMost = 9;
constexpr int kRunesMost = 999;
constexpr int kRuneItem = 50;

// The level is read from the value store at the current character's offset on each call, so it is
// never stale.
int current_level() {
    return sv_get(g2().sv_char_offset + cb_level);
}

template <class T>
T* get(eng::InstId id) {
    return eng::rt().world.get<T>(id);
}

void enable(eng::InstId id, bool on) {
    if (auto* b = get<o_zui_button>(id)) {
        // Image 0 is the button's normal look and image 1 its disabled one; both fields change
        // together so that look and behaviour agree.
        b->__enabled = on ? 1 : 0;
        b->image_index = on ? 0 : 1;
    }
}

std::string digits(std::int64_t n) {
    return std::to_string(n);
}

}  // namespace

// Any index but 2 sells health potions. Each character has a block of ten slots with health first
// and mana next to it: character 2's mana potions lie at sv_potion + 21.
CountGoods m_shop_popup_potion::goods() const {
    const __localize& t = loc();
    const bool mana = index == 2;
    const int level = current_level();
    return {
        .item = mana ? 2 : 1,
        .slot = sv_potion + 10 * char_id + (mana ? 1 : 0),
        .price = mana ? mana_potion_price(level) : health_potion_price(level),
        .most = kPotionsMost,
        .title = t.LANG_POPUP_POTION_BUY,
        .picture = eng::rt().assets.find_sprite(mana ? "item_potion_mp_spr" : "item_potion_hp_spr"),
        .limit_text = x_string_pass_1(t.LANG_POPUP_DEC[10], digits(kPotionsMost))};
}

CountGoods m_shop_popup_rune::goods() const {
    const __localize& t = loc();
    // The slot has no character part, so the runes are counted once for all characters. The price
    // doesn't depend on the level here.
    return {.item = kRuneItem,
            .slot = sv_item,
            .price = rune_price(),
            .most = kRunesMost,
            .title = t.LANG_POPUP_RUNE_BUY,
            .picture = eng::rt().assets.find_sprite("item_grade_0_spr"),
            .limit_text = x_string_pass_1(t.LANG_POPUP_RUNE_LIMIT, digits(kRunesMost))};
}

void m_shop_popup_rune::on_destroy() {
    // Sent whenever the popup goes, whether or not a rune was bought.
    eng::rt().world.user_event_type(eng::type_of<o_ui_popup_refine>(), 5);
}

void shop_count_popup::build() {
    event_inherited();
    __width = kWidth;
    __height = kHeight;
    // The potion popup's goods() builds its slot from char_id, so this must be set before the
    // first refresh.
    char_id = sv_get(sv_char);
    purchase_count = 1;
    potion_count = 0;
    popup = eng::kNoone;
    button_close = lobby_close_button(*this, kWidth - 22, 22, 50)->id();

    auto* buy = zui_create<o_ui_button>(*this, kWidth / 2, kPurchaseY, 0);
    buy->__width = 128;
    buy->__height = 48;
    buy->header = kSpriteGoldIcon;
    buy->sprite = kSpritePanelHighlight;
    // The popup's own id goes to the callback as the receiver of the click; click() then tells the
    // buttons apart by lastbutton.
    zui_button_set_callback(*buy, ui_button_callback_object, id());
    button_purchase = buy->id();

    const int art = eng::rt().assets.find_sprite("s_ui_count_button");
    auto count_button = [&](eng::Real at_x, const char* text) {
        auto* b = zui_create<o_zui_button_turbo>(*this, at_x, kCountY, 0);
        b->__width = 40;
        b->__height = 40;
        b->sprite = art;
        b->caption = text;
        zui_button_set_callback(*b, ui_button_callback_object, id());
        return b->id();
    };
    button_count_down = count_button(kCountInset, "-");
    button_count_up = count_button(kWidth - kCountInset, "+");
}

// Brings the widgets in line with the stored values. With 7 of 9 potions held, room is 2: at count
// 1 the plus button is on and the minus button off, and at count 2 it is the other way round. At
// the limit the count falls back to 1 and all three buttons are disabled.
void shop_count_popup::refresh() {
    const CountGoods g = goods();
    caption = g.title;
    item_sv_id = g.slot;
    potion_count = sv_get(item_sv_id);
    const int room = g.most - potion_count;
    if (room <= 0) purchase_count = 1;
    if (auto* buy = get<o_ui_button>(button_purchase)) {
        // The product is widened to 64 bits first, as up to 999 pieces times the price could pass
        // the range of an int.
        buy->caption = digits(static_cast<std::int64_t>(purchase_count) * g.price);
        buy->__enabled = room > 0 ? 1 : 0;
        buy->sprite = room > 0 ? kSpritePanelHighlight : kSpritePanelDisabled;
    }
    enable(button_count_down, room > 0 && purchase_count > 1);
    enable(button_count_up, room > 0 && purchase_count < room);
}

void shop_count_popup::click() {
    if (lastbutton == button_close) {
        close();
        // Closing skips the refresh below, which would otherwise switch the purchase button's
        // state on a popup that is going away.
        return;
    }
    const CountGoods g = goods();
    // Read from the store and not from potion_count, which is as old as the last refresh.
    const int room = g.most - sv_get(g.slot);
    if (lastbutton == button_count_down) {
        if (purchase_count > 1) --purchase_count;
    } else if (lastbutton == button_count_up) {
        if (purchase_count < room) ++purchase_count;
    } else if (lastbutton == button_purchase) {
        purchase();
    }
    refresh();
}

// Checks the limit first and the gold second, then asks; nothing is paid here. A player who fails
// both checks sees the limit notice.
void shop_count_popup::purchase() {
    const __localize& t = loc();
    const CountGoods g = goods();
    const int n = purchase_count;
    const std::int64_t total = static_cast<std::int64_t>(n) * g.price;
    if (sv_get(g.slot) + n > g.most) {
        ui_popup_message(*this, t.LANG_POPUP_NAME[2], g.limit_text, 1, t.LANG_CONFIRM, "", "");
        return;
    }
    if (sv_get(sv_gold) < total) {
        ui_gold_shortfall_notice(*this);
        return;
    }
    const std::string goods_name =
        eng::str::cat({t.LANG_ITEM[g.item], " ", digits(n), t.LANG_AMOUNT});
    const std::string text = x_string_pass_2(
        t.LANG_POPUP_DEC[15], x_korean_name_filter(goods_name, t.LANG_LOCAL[0], t.LANG_LOCAL[1]),
        digits(total) + t.LANG_COST[0]);
    auto* q = ui_popup_message(*this, t.LANG_POPUP_NAME[8], text, 2, t.LANG_YES, t.LANG_NO, "");
    if (q == nullptr) return;
    // The count travels with the question, so the answer buys the quantity that was named in it,
    // whatever purchase_count holds by then.
    q->creator_values["count"] = n;
    popup = q->id();
}

void shop_count_popup::answer() {
    // The limit and gold notices may report back here too; their ids don't match the pending
    // question and are ignored.
    if (lastpopup != popup) return;
    const auto* q = get<o_ui_popup_message>(lastpopup);
    // Cleared before the answer is looked at, so one question can't pay twice.
    popup = eng::kNoone;
    // Button 0 is the first label, yes. Any other answer leaves the quantity popup open and
    // unchanged.
    if (q == nullptr || q->button != 0) return;
    const auto it = q->creator_values.find("count");
    if (it == q->creator_values.end()) return;
    const int n = static_cast<int>(it->second);
    // The level, the gold and the count held may have moved since the question.
    const CountGoods g = goods();
    const std::int64_t total = static_cast<std::int64_t>(n) * g.price;
    if (n < 1 || sv_get(g.slot) + n > g.most || sv_get(sv_gold) < total) return;
    // The check above keeps total at or below the gold held, so the result can't go below zero and
    // fits an int.
    sv_set(sv_gold, static_cast<int>(sv_get(sv_gold) - total));
    sv_add(g.slot, n);
    // Saved after both the gold and the goods have changed, so that the file doesn't hold one
    // without the other.
    x_save_to_file();
    close();
}

// Destroys nothing itself, so callers may still use the object until they return.
void shop_count_popup::close() {
    __enabled = 0;
    opening = 0;
}

void shop_count_popup::draw() {
    o_ui_popup_draw(*this);
    eng::Gfx& g = zui_gfx();
    const CountGoods goods_now = goods();
    const eng::Real mid = kWidth / 2;
    // A negative picture means that the sprite wasn't found; the rest of the popup is still drawn.
    if (goods_now.picture >= 0)
        g.draw_sprite_ext(goods_now.picture, 0, mid - 30, kPictureY, 1, 1, 0, eng::kWhite, 1);
    g.set_font(g2().FONT_12);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts o;
    o.xscale = 1.5;
    o.yscale = 1.5;
    const std::string held = "x " + digits(potion_count);
    // The black copy, 2 px lower and drawn first, forms the shadow of the white text.
    g.set_colour(eng::kBlack);
    g.set_alpha(0.8);
    g.draw_text_ext(mid + 20, kPictureY + 2, held, o);
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
    g.draw_text_ext(mid + 20, kPictureY, held, o);
    g.set_halign(eng::HAlign::centre);
    g.draw_text(mid, kQuantityY, digits(purchase_count));
    // Alignment is drawing state that outlives this call, so it goes back to left and top for
    // whatever draws next.
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

shop_count_popup* open_count_popup(ZuiWidget& root, eng::TypeId type, int potion_index) {
    auto* p =
        dynamic_cast<shop_count_popup*>(lobby_open_popup(root, type, kPopupDepth, kBelowCentre));
    if (p == nullptr) return nullptr;
    if (auto* potion = dynamic_cast<m_shop_popup_potion*>(p)) potion->index = potion_index;
    // Event 1 is refresh, which calls goods(). The index has to be set by then, or a mana popup
    // would show health potions until its next refresh.
    p->event_user(1);
    return p;
}

}  // namespace vm
