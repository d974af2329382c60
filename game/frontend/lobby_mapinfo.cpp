/*
 * Runs the stage info window: it shows the selected stage or mode, lets the player choose a
 * difficulty, wave and boosts, takes payment and starts the stage. The shared widgets come from
 * build, and page_controls then fits them to smode, sact and sstage, so the selection must be set
 * between the two. Clicks arrive through lastbutton in click, popup replies through lastpopup in
 * answer. A successful start sets time, which on_step counts down before leave_for_stage changes
 * the room. One bit mask per stage holds the clears and the reward state that the marks, the
 * reward button and the payout read.
 */
#include "game/frontend/lobby_mapinfo.h"

#include <algorithm>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/assets/sprites_frontend.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/save_file.h"
#include "game/core/utilities.h"
#include "game/core/value_store.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_panels.h"
#include "game/items/database.h"
#include "game/items/gold_notice.h"
#include "game/items/progression.h"
#include "game/stage/stage_numbers.h"
#include "game/stage_ui/hud_num_cost.h"
#include "game/text/languages.h"
#include "game/widgets/label.h"
#include "game/widgets/panel.h"
#include "game/widgets/popup.h"
#include "game/widgets/sprite.h"
#include "game/widgets/tooltip.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

// One row per boost button. The row's position is also the index into button_buff and potion_cost,
// and it decides the buff_status bit set in start, so reordering rows changes which bit a boost
// turns on.
struct Boost {
    int item;
    // 0-2: the character's potion slot 110 + 10c + k; -1: the account's EXP potions.
    int potion_kind;
    // The gold price is price_base + price_per_level * level: at level 10, 20 and 50 give 520,
    // while 30 and 75 give 780.
    int price_base, price_per_level;
    // False greys the button out on the challenge page.
    bool on_modes;
};

// The summon scroll is shown and spent from one slot, the character's
// (potion kind 4), like the two potions beside it.
constexpr std::array<Boost, kStageBoosts> kBoosts = {{
    {5, 2, 20, 50, false},
    {6, 3, 20, 50, false},
    {8, 4, 20, 50, true},
    {7, -1, 30, 75, false},
}};
constexpr int kExpPotionSlot = sv_item + 1;

constexpr eng::Real kHeight = 310;
constexpr eng::Real kFrameX = 9;
constexpr eng::Real kFrameY = 36;
// Counted down by delta_hud_current, so it lasts 30 steps when that delta is 1.
constexpr eng::Real kStartCountdown = 30;
constexpr eng::Colour kStockGrey = 11579568;
constexpr eng::Colour kGreyedOut = 10066329;
constexpr eng::Colour kCaptionGrey = 11579568;
constexpr eng::Colour kRewardGreen = 10092441;
constexpr eng::Colour kPriceGrey = 12632256;
constexpr eng::Real kTooltipDepth = -1000;
constexpr int kDefenceRoom = kRoomDefence;
constexpr int kSurvivalRoom = kRoomSurvival;

// The all-clear reward is due when the stage was cleared on all three difficulties.
constexpr int kAllCleared = 2 | 4 | 8;
// Kept apart from the clear bits: a mask of 14 means the reward is due, 30 means it is due no
// longer because it was taken.
constexpr int kRewardTaken = 16;

// Indexed by difficulty, 0 to 2; choose_difficulty puts the entry on the chosen button.
constexpr std::array<std::string_view, 3> kDiffLooks = {"s_ui_panel_easy", "s_ui_panel_normal",
                                                        "s_ui_panel_hard"};

int sprite_named(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

// The result can be null, so callers test it before touching the widget.
template <class T>
T* widget(eng::InstId id) {
    return eng::rt().world.get<T>(id);
}

// Read from the current character's block at call time, so prices and wave limits follow a level
// gained while the lobby is open.
int char_level() {
    return sv_get(g2().sv_char_offset + cb_level);
}

// Gives the comma-separated form stored in stage_last: 0, 2, 4 becomes "0,2,4".
std::string join3(int a, int b, int c) {
    return eng::str::cat({std::to_string(a), ",", std::to_string(b), ",", std::to_string(c)});
}

}  // namespace

// Returns the save slot that holds the stock of a boost. A negative kind selects the slot shared
// by the characters; otherwise each character has a block of ten, so character 1 with kind 3 reads
// sv_potion + 13. It uses char_id, which build must have set before.
int m_lobby_mapinfo::boost_stock_slot(int boost) const {
    const Boost& b = kBoosts[static_cast<std::size_t>(boost)];
    if (b.potion_kind < 0) return kExpPotionSlot;
    return sv_potion + 10 * char_id + b.potion_kind;
}

// Called before prices are used, in toggle_boost and again in start, because build leaves them at
// 0 and the level may have changed since.
void m_lobby_mapinfo::compute_prices() {
    const int level = char_level();
    for (std::size_t i = 0; i < kBoosts.size(); ++i)
        potion_cost[i] = kBoosts[i].price_base + kBoosts[i].price_per_level * level;
}

// The save counts acts and stages from 1 while sact and sstage count from 0, hence the + 1 on
// both.
int m_lobby_mapinfo::stage_key_value() const {
    return x_get_stage(char_id, sact + 1, sstage + 1);
}

// Resets the window and creates the widgets both pages share. Widgets for just one page are either
// made hidden here, like the wave buttons, or left to page_controls.
void m_lobby_mapinfo::build() {
    global2& g = g2();
    const __localize& t = loc();
    const __database& db = database();
    x_init_act_data(act_map);
    // A negative time means no start is under way; click works only in that state.
    time = -1;
    __anchorx = 0.5;
    __anchory = 0.5;
    // The width scales with the view, 380 at a view width of 800 and 475 at 1000, while the height
    // stays fixed. Positions on the right are therefore computed from __width.
    __width = eng::round_nearest(380 * eng::rt().rooms.view().w / 800);
    __height = kHeight;
    image_speed = 0;
    caption.clear();
    sub_caption.clear();
    lv_caption.clear();
    char_id = sv_get(sv_char);
    // start only adds bits to buff_status, so boosts from an earlier stage would carry over if
    // this were not cleared.
    g.buff_status = 0;
    popup_inven = popup_reward = popup_gold = eng::kNoone;
    smode = sact = sstage = 0;

    for (std::size_t i = 0; i < kBoosts.size(); ++i) {
        const int item = kBoosts[i].item;
        potion_id[i] = item;
        // A negative row means the item was not found; the sprite is then set to -1 instead of
        // indexing the database with it.
        potion_index[i] = db.item_row(item);
        potion_sprite[i] =
            potion_index[i] >= 0 ? db.item_sprite(static_cast<std::size_t>(potion_index[i])) : -1;
        potion_name[i] = t.LANG_ITEM[item];
        potion_dec[i] = t.LANG_ITEM_DEC[item];
        potion_cost[i] = 0;
    }
    // The steps run 1, 6, 12, 18 and so on; max lifts the first one from 0 to 1.
    for (int k = 0; k <= kWaveSteps; ++k) wave_lv[static_cast<std::size_t>(k)] = std::max(1, 6 * k);
    wave_count = 0;
    lv_color = eng::kWhite;

    const int slot_art = sprite_named("s_ui_buff_slot");
    for (int i = 0; i < kStageBoosts; ++i) {
        auto* b = zui_create<o_ui_boost_button>(*this, 38 + 49 * i, __height - 87, 0);
        b->__width = 48;
        b->__height = 48;
        b->sprite = slot_art;
        b->image_index = 0;
        b->image_speed = 0;
        b->oversprite = potion_sprite[static_cast<std::size_t>(i)];
        b->image_xscale = 0.35;
        b->image_yscale = 0.35;
        b->checked = 0;
        zui_button_set_callback(*b, ui_button_callback_object, id());
        // The stock is read once, here. need_buy records whether a checked boost will cost gold or
        // a potion, and both on_step and start rely on it.
        const int stock = sv_get(boost_stock_slot(i));
        if (stock <= 0) {
            b->need_buy = 1;
        } else {
            b->need_buy = 0;
            b->caption = std::to_string(stock);
            b->caption_x = 20;
            b->caption_y = 20;
            b->caption_halign = 2;
            b->caption_valign = 2;
            b->caption_color = kStockGrey;
        }
        button_buff[static_cast<std::size_t>(i)] = b->id();
    }

    auto* frame = zui_create<o_ui_sprite>(*this, kFrameX, kFrameY, 1);
    frame->__anchorx = 0;
    frame->__anchory = 0;
    frame->__width = __width - 18;
    frame->__height = panelheight;
    frame->__enabled = 0;
    content_frame = frame->id();

    auto* s = zui_create<o_ui_button>(*this, __width / 2, __height - 34, 0);
    s->__width = 130;
    s->__height = 42;
    s->caption = t.LANG_START;
    s->sprite = kSpriteButtonPrimary;
    s->image_speed = 0;
    zui_button_set_callback(*s, ui_button_callback_object, id());
    button_start = s->id();

    // Makes a hidden, disabled button at x 0; page_controls places and shows it on the challenge
    // page, and on the story page it stays hidden.
    auto wave_button = [this](const char* text) {
        auto* b = zui_create<o_zui_button_turbo>(*this, 0, 155, 0);
        b->__width = 40;
        b->__height = 40;
        b->sprite = sprite_named("s_ui_wave_button");
        b->caption = text;
        b->__visible = 0;
        b->__enabled = 0;
        zui_button_set_callback(*b, ui_button_callback_object, id());
        return b->id();
    };
    button_count_down = wave_button("-");
    button_count_up = wave_button("+");
    auto* label = zui_create<o_ui_label>(*this, __width / 2, 155, 0);
    label->__visible = 0;
    label_wave = label->id();

    difftype = g.stage_difficulty;
    // These stay unset on the challenge page, where page_controls returns before making them.
    // click depends on that when it compares ids.
    button_diff = {eng::kNoone, eng::kNoone, eng::kNoone};
    button_diff_reward = eng::kNoone;
    on_step();
}

// Fits the window to the selection. The challenge branch merely updates existing widgets, so click
// can run it again after each wave change. The story branch creates widgets, so running it twice
// on one window would leave a second set on top of the first.
void m_lobby_mapinfo::page_controls() {
    global2& g = g2();
    const __localize& t = loc();
    const int level = char_level();
    if (smode == 1) {
        for (int i = 0; i < kStageBoosts; ++i) {
            auto* b = widget<o_ui_boost_button>(button_buff[static_cast<std::size_t>(i)]);
            if (b == nullptr || kBoosts[static_cast<std::size_t>(i)].on_modes) continue;
            b->__enabled = 0;
            b->image_blend = kGreyedOut;
        }
        const int k = wave_count;
        const int w = wave_lv[static_cast<std::size_t>(k)];
        if (auto* down = widget<o_zui_button>(button_count_down)) {
            down->__x = 40;
            down->__visible = 1;
            down->__enabled = k > 0 ? 1 : 0;
            down->image_index = zui_on(down->__enabled) ? 0 : 1;
        }
        if (auto* up = widget<o_zui_button>(button_count_up)) {
            up->__x = __width - 40;
            up->__visible = 1;
            // The next wave opens four levels early: from step 1 the next value is 12, so level 8
            // is enough. Testing k < wave_max first keeps k + 1 from going past the last step.
            const bool open = k < wave_max && level >= wave_lv[static_cast<std::size_t>(k + 1)] - 4;
            up->__enabled = open ? 1 : 0;
            up->image_index = open ? 0 : 1;
        }
        if (auto* label = widget<o_ui_label>(label_wave)) {
            label->__visible = 1;
            label->caption = eng::str::cat({"WAVE ", std::to_string(w)});
            label->caption_font = g.FONT_16;
            label->caption_color = lobby_level_colour(level, w);
        }
        if (auto* s = widget<o_ui_button>(button_start)) {
            // Above step 0 the button shows the gold cost of the wave beside the start text; at
            // step 0 it goes back to the plain caption, so the price and icon must be cleared.
            if (k > 0) {
                s->caption_title = eng::str::cat({t.LANG_START, " "});
                s->header = kSpriteGoldIcon;
                s->caption = std::to_string(re_wave_get_value(k));
            } else {
                s->caption_title.clear();
                s->header = -1;
                s->caption = t.LANG_START;
            }
        }
        return;
    }

    for (int i = 0; i < kStageBoosts; ++i) {
        if (auto* b = widget<o_ui_boost_button>(button_buff[static_cast<std::size_t>(i)])) {
            b->__enabled = 1;
            b->image_blend = eng::kWhite;
        }
    }
    const int stage = stage_key_value();
    const int diff_icons = sprite_named("s_ui_diff_icon");
    for (int i = 0; i < 3; ++i) {
        auto* b = zui_create<o_ui_button>(*this, 68, 66 + 50 * i, 0);
        b->__width = 96;
        b->__height = 48;
        b->caption = t.LANG_POPUP_DEC[42 + i];
        b->header = diff_icons;
        b->image_index = i;
        b->image_speed = 0;
        b->caption_color = kCaptionGrey;
        b->__visible = 0;
        b->__enabled = 0;
        zui_button_set_callback(*b, ui_button_callback_object, id());
        button_diff[static_cast<std::size_t>(i)] = b->id();
        if ((stage & stage_cleared_flag(i)) != 0) {
            auto* mark = zui_create<o_ui_sprite>(*this, 68, 66 + 50 * i, -1);
            mark->sprite_index = sprite_named("s_ui_clear_overlay");
            mark->image_speed = 0;
            mark->__enabled = 0;
            diff_mark[static_cast<std::size_t>(i)] = mark->id();
        }
    }
    // Buttons were made hidden, and just the open difficulties are shown. If the stored difficulty
    // is at or above a locked one it falls back to easy: with 2 stored and normal locked, i = 1
    // resets it to 0. This has to happen before the stored value picks a button below.
    for (int i = 0; i < 3; ++i) {
        ZuiWidget* b = zui_get(button_diff[static_cast<std::size_t>(i)]);
        if (lobby_difficulty_open(char_id, i)) {
            b->__visible = 1;
            b->__enabled = 1;
        } else if (g.stage_difficulty >= i) {
            g.stage_difficulty = 0;
        }
    }

    const eng::Real right = kFrameX + sidepanel_width + 10;
    auto* head = zui_create<o_ui_label>(*this, right, 142, 0);
    head->caption = t.LANG_REWARD_HEAD;
    head->caption_color = kRewardGreen;
    head->caption_scale = 0.85;
    head->caption_halign = 0;
    label_reward_head = head->id();
    auto* dec = zui_create<o_ui_label>(*this, right, 164, 0);
    dec->caption = t.LANG_REWARD_DEC;
    dec->caption_scale = 0.8;
    dec->caption_halign = 0;
    label_reward_dec = dec->id();
    auto* receive = zui_create<o_ui_button>(*this, __width - 44, 154, 0);
    receive->__width = 64;
    receive->__height = 48;
    receive->image_speed = 0;
    zui_button_set_callback(*receive, ui_button_callback_object, id());
    button_diff_reward = receive->id();
    set_reward_look();

    // Selects the stored difficulty by the same path as a real click, which sets the look, the
    // start button and the captions. Since difftype then equals stage_difficulty,
    // choose_difficulty does not ask the lobby for a rebuild, which would otherwise repeat with
    // every new window.
    lastbutton = button_diff[static_cast<std::size_t>(std::clamp(g.stage_difficulty, 0, 2))];
    click();
}

// Derives the reward button from the stage mask, so it can be called again after a payout. Does
// nothing when the button does not exist.
void m_lobby_mapinfo::set_reward_look() {
    auto* receive = widget<o_ui_button>(button_diff_reward);
    if (receive == nullptr) return;
    const __localize& t = loc();
    const int stage = stage_key_value();
    // Tested before the clears because a taken reward still has them set: 30 & 14 is 14 as well,
    // and the button would be offered again.
    if ((stage & kRewardTaken) != 0) {
        receive->__enabled = 0;
        receive->sprite = kSpritePanelAction;
        receive->caption = t.LANG_COMPLETE;
        // The mark is made once, even if this method runs again on the same window.
        if (zui_get(reward_mark) == nullptr) {
            auto* mark = zui_create<o_ui_sprite>(*this, receive->__x, receive->__y, -1);
            mark->sprite_index = sprite_named("s_ui_clear_overlay");
            mark->image_speed = 0;
            mark->__enabled = 0;
            reward_mark = mark->id();
        }
    } else if ((stage & kAllCleared) == kAllCleared) {
        receive->__enabled = 1;
        receive->sprite = kSpritePanelHighlight;
        receive->caption = t.LANG_TAKE;
    } else {
        receive->__enabled = 0;
        receive->sprite = kSpritePanelDisabled;
        receive->caption = t.LANG_TAKE;
    }
}

void m_lobby_mapinfo::recompute_captions() {
    const StageCaptions c = lobby_stage_captions(smode, sact, sstage);
    caption = c.caption;
    sub_caption = c.sub_caption;
    lv_caption = c.lv_caption;
    lv_color = c.lv_color;
}

// Restyles the three buttons, locks or unlocks start, refreshes the captions, and passes a real
// change on to the lobby.
void m_lobby_mapinfo::choose_difficulty(int index) {
    difftype = index;
    for (int i = 0; i < 3; ++i) {
        auto* b = widget<o_ui_button>(button_diff[static_cast<std::size_t>(i)]);
        if (b == nullptr) continue;
        if (i == index) {
            b->sprite = sprite_named(kDiffLooks[static_cast<std::size_t>(i)]);
            b->caption_color = eng::kWhite;
        } else {
            b->sprite = kSpritePanelDefault;
            b->caption_color = kCaptionGrey;
        }
    }
    if (auto* s = widget<o_ui_button>(button_start)) {
        const bool open = lobby_difficulty_open(char_id, difftype);
        s->__enabled = open ? 1 : 0;
        s->sprite = open ? kSpriteButtonPrimary : kSpritePanelDisabled;
    }
    recompute_captions();
    global2& g = g2();
    if (difftype != g.stage_difficulty) {
        // Stored before the event, because the new window's build reads its difficulty from here.
        // Keep the event last: this window may be replaced by it.
        g.stage_difficulty = difftype;
        // The map is made anew for the difficulty, and with it this window.
        eng::rt().world.user_event_type(eng::type_of<m_lobby>(), 4);
    }
}

// Flips the choice without spending anything; start does the paying. The new price reaches the
// total through on_step, which sums the checked boosts.
void m_lobby_mapinfo::toggle_boost(int boost) {
    compute_prices();
    auto* b = widget<o_ui_boost_button>(button_buff[static_cast<std::size_t>(boost)]);
    if (b == nullptr) return;
    if (b->checked == 0) {
        b->checked = 1;
        b->image_index = 1;
        b->caption_color = eng::kWhite;
        const auto i = static_cast<std::size_t>(boost);
        re_ui_tooltip(2, b->__dx, b->__dy, g2().FONT_12,
                      eng::str::cat({potion_name[i], "#", potion_dec[i]}), 1, 0, -50, kTooltipDepth,
                      180, eng::kWhite, eng::kNoone);
    } else {
        b->checked = 0;
        b->image_index = 0;
        b->caption_color = kStockGrey;
        re_ui_tooltip_clear(2);
    }
}

// Dispatches on lastbutton, set by a button or by page_controls.
void m_lobby_mapinfo::click() {
    // From the moment start has paid, further clicks are ignored, so a second press cannot pay
    // twice.
    if (time >= 0) return;
    const eng::InstId b = lastbutton;
    // Needed because unset button ids hold the same value: on the challenge page an empty
    // lastbutton would match button_diff[0] and choose a difficulty.
    if (b == eng::kNoone) return;
    for (int i = 0; i < 3; ++i) {
        if (b != button_diff[static_cast<std::size_t>(i)]) continue;
        choose_difficulty(i);
        return;
    }
    for (int i = 0; i < kStageBoosts; ++i) {
        if (b != button_buff[static_cast<std::size_t>(i)]) continue;
        toggle_boost(i);
        return;
    }
    if (b == button_diff_reward) {
        const __localize& t = loc();
        if (auto* p = ui_popup_message(*this, t.LANG_POPUP_NAME[0], t.LANG_POPUP_REWARD, 1,
                                       t.LANG_CONFIRM, "", ""))
            popup_reward = p->id();
    } else if (b == button_count_down || b == button_count_up) {
        wave_count = std::clamp(wave_count + (b == button_count_up ? 1 : -1), 0, wave_max);
        page_controls();
    } else if (b == button_start) {
        start();
    }
}

// Checks everything first and changes the save afterwards, so a full inventory or too little gold
// leaves gold, potions and buffs as they were.
void m_lobby_mapinfo::start() {
    global2& g = g2();
    const __localize& t = loc();
    if (database().invencount >= sv_get(sv_inven_size)) {
        if (auto* p = ui_popup_message(*this, t.LANG_POPUP_NAME[6], t.LANG_POPUP_DEC[6], 1,
                                       t.LANG_CONFIRM, "", ""))
            popup_inven = p->id();
        return;
    }
    compute_prices();
    const int wave_price = re_wave_get_value(wave_count);
    // Sums the wave price and the checked boosts that must be bought; stocked ones cost no gold.
    // At level 10, the first two boosts unstocked add 520 each, 1040 together.
    std::int64_t cost = wave_price;
    for (int i = 0; i < kStageBoosts; ++i) {
        const auto* b = widget<o_ui_boost_button>(button_buff[static_cast<std::size_t>(i)]);
        if (b != nullptr && b->checked == 1 && b->need_buy == 1)
            cost += potion_cost[static_cast<std::size_t>(i)];
    }
    if (sv_get(sv_gold) < cost) {
        if (auto* p = ui_gold_shortfall_notice(*this)) popup_gold = p->id();
        return;
    }
    bool spent = false;
    for (int i = 0; i < kStageBoosts; ++i) {
        const auto* b = widget<o_ui_boost_button>(button_buff[static_cast<std::size_t>(i)]);
        if (b == nullptr || b->checked != 1) continue;
        // Boosts 0 to 3 use bits 2, 4, 8 and 16, so choosing boosts 0 and 2 leaves buff_status at
        // 10.
        const int bit = 1 << (i + 1);
        if (b->need_buy == 1) {
            g.buff_status |= bit;
            sv_add(sv_gold, -potion_cost[static_cast<std::size_t>(i)]);
            // The stock is read again at spending time, so the slot cannot drop below zero; the
            // buff is granted only together with the potion being taken.
            spent = true;
        } else if (const int slot = boost_stock_slot(i); sv_get(slot) >= 1) {
            g.buff_status |= bit;
            sv_add(slot, -1);
            spent = true;
        }
    }
    if (wave_price > 0) {
        sv_add(sv_gold, -wave_price);
        spent = true;
    }
    g.wave_status = wave_count;
    // Saved before the countdown, so the payment is on file before the room changes.
    if (spent) x_save_to_file();

    // Starts the countdown that on_step finishes, and disables the root widget for its duration.
    time = kStartCountdown;
    if (o_zui_main* root = zui_main()) root->__enabled = 0;
    if (ZuiWidget* s = zui_get(button_start)) {
        auto* pop = eng::rt().world.create<sys_hud_num_cost>(s->__dx, s->__dy);
        pop->value.clear();
        pop->cost_type = 2;
        pop->cost_effect = 2;
        pop->cost_sound = 2;
        pop->event_user(0);
    }
}

// Hands the selection over to the globals and changes the room. on_step calls it once, when the
// countdown ends.
void m_lobby_mapinfo::leave_for_stage() {
    global2& g = g2();
    // The map opens on this value when the lobby is shown again.
    g.stage_last = join3(smode, sact, sstage);
    g.exp_past = sv_get(g.sv_char_offset + cb_exp);
    if (smode == 1) {
        // The modes have no difficulty choice, so a value left from the story page is reset to
        // easy.
        g.stage_difficulty = 0;
        g.map_status = sact == 0 ? kDefenceRoom : kSurvivalRoom;
        re_room_change(g.map_status, 0);
    } else {
        g.stage_difficulty = difftype;
        const int a = std::clamp(sact, 0, 3);
        const int s = std::clamp(sstage, 0, 5);
        // Each stage takes three columns in its act's row and this reads the first: stage index 4
        // gives column 12. The clamps keep the lookup within acts 0 to 3 and columns 0 to 15.
        g.map_status = act_map[static_cast<std::size_t>(a)][static_cast<std::size_t>(3 * s)];
        // The act-1 opening plays before its first map, once, for characters 0 and 1.
        const bool opening_unseen = (x_get_stage(char_id, 1, 99) & 1) == 0;
        // map_status already holds the real map, so it is set even when the cutscene room comes
        // first.
        if (g.map_status == kRoomFirstMap && char_id != 2 && opening_unseen)
            re_room_change(kRoomCutscene, 0);
        else
            re_room_change(g.map_status, 0);
    }
    g.preload_check = 1;
}

// Keeps the displayed total in line with the checked boosts and runs the start countdown. The wave
// price is not part of this total; it stands on the start button.
void m_lobby_mapinfo::on_step() {
    const int target = [this] {
        int total = 0;
        for (int i = 0; i < kStageBoosts; ++i) {
            const auto* b = widget<o_ui_boost_button>(button_buff[static_cast<std::size_t>(i)]);
            if (b != nullptr && b->checked == 1 && b->need_buy == 1)
                total += potion_cost[static_cast<std::size_t>(i)];
        }
        return total;
    }();
    // ptotalprice remembers the last target, so the flash starts once per change and not on every
    // step while the number is still moving.
    if (target != ptotalprice) {
        flashprice = 1;
        ptotalprice = target;
    }
    totalprice = x_number_chase(totalprice, target);
    // Fades from 1 to 0 in 25 steps when the delta is 1.
    flashprice = std::max(0.0, flashprice - 0.04 * delta_hud_current);

    // time stops at exactly 0 and this test needs it above 0, so the stage is left once, while
    // click stays blocked because 0 is not negative.
    if (time > 0) {
        time -= delta_hud_current;
        if (time <= 0) {
            time = 0;
            leave_for_stage();
        }
    }
}

// Finds out which popup was answered by its id, then forgets that id. Without the reward popup's
// answer nothing is paid; the gold notice needs no action.
void m_lobby_mapinfo::answer() {
    const eng::InstId p = lastpopup;
    if (p == popup_inven) {
        popup_inven = eng::kNoone;
        lobby_press_tab(3);
    } else if (p == popup_reward) {
        popup_reward = eng::kNoone;
        const int stage = stage_key_value();
        // Paid once: the taken mark is tested as well as the three clears.
        if ((stage & kAllCleared) != kAllCleared || (stage & kRewardTaken) != 0) return;
        global2& g = g2();
        // The taken bit is set before the payout and the save comes last, so the mark, the stat
        // point and the experience are written together.
        x_flag_stage(char_id, sact + 1, sstage + 1, kRewardTaken);
        g.stage_stat_point += 1;
        const int level = lobby_stage_level(sact, sstage, difftype);
        // A tenth of what the stage's level needs for the next one, so 5000 would pay 500. The
        // level depends on the difficulty chosen at that moment.
        re_pc_give_exp(re_get_next_exp(level) / 10);
        set_reward_look();
        x_calculate_bonus_stat();
        x_save_to_file();
    } else if (p == popup_gold) {
        popup_gold = eng::kNoone;
    }
}

// Paints back to front: panel, dark frame, picture, captions, price. Colour, alpha and alignment
// are shared drawing state, so each part sets what it needs and the end restores white, left and
// top.
void m_lobby_mapinfo::draw() {
    eng::Gfx& g = zui_gfx();
    const global2& gl = g2();
    const eng::Real w = __width;
    const eng::Real h = __height;
    const eng::Real fw = w - 18;
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
    x_ui_draw_panel_16(kSpritePanelDefault, 0, 0, 0, w, h);
    g.set_colour(eng::kBlack);
    g.set_alpha(0.35);
    g.draw_rectangle(kFrameX, kFrameY, kFrameX + fw, kFrameY + panelheight, false);
    g.set_alpha(1);
    g.set_colour(eng::kWhite);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
    if (smode == 0) {
        const eng::Real px = kFrameX + sidepanel_width;
        g.draw_sprite(sprite_named("s_ui_mapi_preview"), sact, px, kFrameY);
        g.set_colour(eng::kBlack);
        // Darkens the lowest 68 units of the preview, after the picture so that it lies over it.
        g.set_alpha(0.5);
        g.draw_rectangle(px, kFrameY + panelheight - 68, kFrameX + fw, kFrameY + panelheight,
                         false);
        g.set_alpha(1);
        g.set_colour(lv_color);
        g.set_font(gl.FONT_16);
        g.draw_text(px + 8, kFrameY + 8, sub_caption);
        g.set_font(gl.FONT_12);
        g.draw_text(px + 8, kFrameY + 32, lv_caption);
    } else {
        // The mode's picture spans the content frame at any view width.
        const int picture = sprite_named("s_ui_mapim_preview");
        const eng::SpriteInfo* art = eng::rt().assets.sprite(picture);
        // The horizontal scale is frame width over picture width: 362 over 724 gives 0.5. A
        // missing or zero-width picture uses 1, which avoids dividing by zero.
        const eng::Real across = art != nullptr && art->width > 0 ? fw / art->width : 1;
        g.draw_sprite_ext(picture, sact, kFrameX, kFrameY, across, 1, 0, eng::kWhite, 1);
        g.set_colour(eng::kWhite);
        g.set_font(gl.FONT_16);
        g.draw_text(kFrameX + 8, kFrameY + 8, sub_caption);
        g.set_font(gl.FONT_12);
        eng::TextOpts wrap;
        wrap.wrap = fw - 16;
        g.draw_text_ext(kFrameX + 8, kFrameY + 32, lv_caption, wrap);
    }
    g.set_colour(eng::kWhite);
    g.set_font(gl.FONT_12);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts title;
    title.xscale = title.yscale = 0.9;
    g.draw_text_ext(w / 2, 17, caption, title);

    // The total price right of the boost row.
    const std::string price = std::to_string(static_cast<std::int64_t>(totalprice));
    eng::TextOpts o;
    o.xscale = o.yscale = 0.8;
    const eng::Real price_y = h - 87;
    // Measured with the same font and scale as the drawing below, so the icon keeps its gap
    // whatever the digit count: a 30-wide price puts it at w - 66.
    const eng::Real text_w = g.measure_text(price, o).w;
    g.draw_sprite(sprite_named("s_ui_buff_price"), 0, w - 22 - text_w - 14, price_y);
    g.set_halign(eng::HAlign::right);
    g.set_colour(kPriceGrey);
    g.draw_text_ext(w - 22, price_y, price, o);
    // A white copy over the grey price, fading with flashprice, makes the flash; below 0.01 it is
    // skipped.
    if (flashprice > 0.01) {
        g.set_colour(eng::kWhite);
        o.alpha = flashprice;
        g.draw_text_ext(w - 22, price_y, price, o);
    }
    g.set_colour(eng::kWhite);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

}  // namespace vm
