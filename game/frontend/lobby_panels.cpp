/*
 * Builds and runs the widgets that frame the lobby: the tab bar, the gold figure, the level and
 * EXP bar, and the scrolling tip. Each widget sets itself up in event 14 and draws or animates in
 * event 15; the other numbered events refresh or measure it. The figures come from the value store
 * and global2, which also carries exp_past and shop_notice from one refresh to the next. A pressed
 * tab changes no room itself: it stores the target in map_status and sets opening to 0 on the
 * parent_lobby objects. The ticker owns an image that has to be freed when it is destroyed or its
 * room ends.
 */
#include "game/frontend/lobby_panels.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/frontend/lobby.h"
#include "game/frontend/options_popup.h"
#include "game/frontend/tip_popup.h"
#include "game/items/database.h"
#include "game/items/progression.h"
#include "game/text/languages.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/widgets/button.h"
#include "game/widgets/panel.h"
#include "game/widgets/sprite.h"
#include "game/widgets/tooltip.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

// The caption is a pointer to member, so the table can be constexpr while the text itself is read
// from the current language when the bar is built.
struct LobbyTab {
    std::string __localize::*caption;
    int icon_frame;
    int room;
};

// The position here is the tab number used for button, new_badge and the badge rules in
// refresh_badges, and the tutorials also aim at tabs by it. Reordering rows means changing those
// too. icon_frame is independent of the order.
constexpr std::array<LobbyTab, kLobbyTabs> kTabs = {{
    {&__localize::LANG_ADVENTURE, 6, kRoomLobby},
    {&__localize::LANG_CHARACTER, 0, kRoomCharacter},
    {&__localize::LANG_SKILL, 1, kRoomSkill},
    {&__localize::LANG_INVENTORY, 7, kRoomInventory},
    {&__localize::LANG_SHOP, 2, kRoomShop},
}};

constexpr eng::Real kBarHeight = 72;
constexpr eng::Real kTabSize = 52;
constexpr eng::Real kTabY = 16;
constexpr eng::Real kMinTabSpacing = 60;
// Between the bar's shadow (-5) and the current tab's mark (-11).
constexpr eng::Real kTabDepth = -10;
constexpr int kTabSound = 20;
constexpr eng::Real kBadgeReactionTicks = 10;
constexpr eng::Colour kNoticeGreen = 65280;
constexpr eng::Real kPopupDepth = -1000;

// These colours hold red in the low byte: 255 is pure red and 65535 is red plus green, so yellow.
constexpr eng::Colour kMagenta = 16711935;
constexpr eng::Colour kRed = 255;
constexpr eng::Colour kYellow = 65535;
constexpr eng::Colour kDarkGrey = 3355443;

constexpr eng::Real kPanelWidth = 238;
constexpr eng::Real kPanelHeight = 50;

int sprite_named(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

eng::Real view_w() {
    return eng::rt().rooms.view().w;
}

// Null when the tab has no live badge, so callers test the result. The index is not checked: tab
// must be 0 to 4.
o_ui_sprite* badge(const m_bottom_panel& bar, int tab) {
    return eng::rt().world.get<o_ui_sprite>(bar.new_badge[static_cast<std::size_t>(tab)]);
}

bool inventory_has_new_item() {
    const __database& db = database();
    // The count and the row storage are separate, so the smaller one bounds the scan; with a count
    // of 0 the loop does not run.
    const int n = std::min(db.invencount, static_cast<int>(db.inven_rows.size()));
    for (int i = n - 1; i >= 0; --i)
        if (db.inven_renew(static_cast<std::size_t>(i)) >= 1) return true;
    return false;
}

}  // namespace

int lobby_tab_room(int tab) {
    if (tab < 0 || tab >= kLobbyTabs) return -1;
    return kTabs[static_cast<std::size_t>(tab)].room;
}

int lobby_room_tab(int room) {
    for (int i = 0; i < kLobbyTabs; ++i)
        if (kTabs[static_cast<std::size_t>(i)].room == room) return i;
    return -1;
}

// For stage level 10, character levels up to 5 give magenta, 6 and 7 red, 8 yellow, and 9 or more
// white. The tests run from the widest gap down, so the first match wins.
eng::Colour lobby_level_colour(int char_level, int stage_level) {
    if (char_level < stage_level - 4) return kMagenta;
    if (char_level < stage_level - 2) return kRed;
    if (char_level < stage_level - 1) return kYellow;
    return eng::kWhite;
}

// --- tab bar ----------------------------------------------------------------------

void m_bottom_panel::pulse_mark() {
    // Each draw adds 5 degrees, so a full pulse takes 72 draws. The alpha stays between 0 and 1:
    // it is 0 at 90 degrees and 1 at 270. In a room without a tab there is no mark and only the
    // phase moves.
    mark_phase += 5;
    if (auto* mark = eng::rt().world.get<o_ui_sprite>(tab_mark))
        mark->image_alpha = 0.5 - 0.5 * eng::dsin(mark_phase);
}

void m_bottom_panel::build() {
    eng::Runtime& r = eng::rt();
    const eng::Real w = view_w();
    __anchorx = 0.5;
    __anchory = 1;
    __width = w;
    __height = kBarHeight;

    auto* shadow = zui_create<o_ui_sprite>(*this, 0, kBarHeight, -5);
    shadow->sprite_index = sprite_named("s_ui_shadow_small");
    shadow->image_speed = 0;
    if (const eng::SpriteInfo* s = r.assets.sprite(shadow->sprite_index))
        shadow->image_xscale = w / s->width;
    // The negative scale turns the shadow sprite upside down as well as stretching it six times.
    shadow->image_yscale = -6;
    shadow->image_blend = eng::kBlack;
    shadow->image_alpha = 0.8;
    shadow->__enabled = 0;

    // Both small buttons are 40 wide and their positions are 40 apart, so they sit side by side
    // without overlapping.
    auto small_button = [this](eng::Real at_x, int frame) {
        auto* b = zui_create<o_zui_button>(*this, at_x, kBarHeight - 28, kTabDepth);
        b->__width = 40;
        b->__height = 52;
        b->sprite = sprite_named("s_ui_bar_button");
        b->image_index = frame;
        b->image_speed = 0;
        zui_button_set_callback(*b, ui_button_callback_object, id());
        return b->id();
    };
    button_tip = small_button(w - 70, 0);
    button_option = small_button(w - 30, 1);

    const __localize& text = loc();
    const int font = g2().FONT_12;
    tab_spacing = kMinTabSpacing;
    // The widest caption sets one spacing for all tabs. It is measured at scale 1 but drawn at
    // 0.8, which leaves a gap: a 75 wide caption spaces the tabs by 75 and takes up 60.
    for (const LobbyTab& tab : kTabs)
        tab_spacing = std::max(tab_spacing, zui_measure(font, text.*tab.caption, 1).w);

    // -1 in a room that has no tab; then no tab is marked and none is disabled.
    const int current = lobby_room_tab(r.rooms.current());
    const int icons = sprite_named("s_ui_tab_icon");
    for (int i = 0; i < kLobbyTabs; ++i) {
        const LobbyTab& tab = kTabs[static_cast<std::size_t>(i)];
        // With a view 800 wide and a spacing of 60, the tabs land at 276, 336, 396, 456 and 516.
        const eng::Real tab_x = eng::round_nearest(w / 2 + 26 + (i - 2.5) * tab_spacing);
        auto* b = zui_create<o_zui_button>(*this, tab_x, kTabY, kTabDepth);
        b->__width = kTabSize;
        b->__height = kTabSize;
        b->sprite = icons;
        b->image_index = tab.icon_frame;
        b->image_speed = 0;
        b->caption = text.*tab.caption;
        b->caption_y = 36;
        b->caption_scale = 0.8;
        b->csound = kTabSound;
        zui_button_set_callback(*b, ui_button_callback_object, id());
        button[static_cast<std::size_t>(i)] = b->id();
        if (i >= 1) {
            auto* nb = zui_create<o_ui_sprite>(*this, tab_x + 16, kTabY - 16, -15);
            nb->sprite_index = sprite_named("s_ui_new_badge");
            nb->image_speed = 0;
            // Badges start hidden; refresh_badges decides which ones to show.
            nb->__visible = 0;
            nb->__enabled = 0;
            new_badge[static_cast<std::size_t>(i)] = nb->id();
        }
        // The tab of the current room gets the pulsing mark and is disabled, as it would only lead
        // back here.
        if (i == current) {
            auto* mark = zui_create<o_ui_sprite>(*this, tab_x, kTabY, -11);
            mark->sprite_index = sprite_named("s_ui_main_tab");
            mark->image_index = tab.icon_frame;
            mark->image_speed = 0;
            mark->blend_mode = 1;
            mark->__enabled = 0;
            tab_mark = mark->id();
            b->__enabled = 0;
        }
    }

    // Event 6 is refresh_badges. It is left to a countdown of 10 ticks instead of being called
    // here, so the bar first appears without badges.
    auto* later = r.world.create<event_countdown>(0, 0);
    later->time = kBadgeReactionTicks;
    later->target_id = id();
    later->event_id = 6;
}

void m_bottom_panel::refresh_badges() {
    global2& g = g2();
    // show can only turn a badge on, so all of them are hidden first; without this pass a badge
    // would stay after its reason was gone.
    for (int i = 1; i < kLobbyTabs; ++i)
        if (o_ui_sprite* b = badge(*this, i)) b->__visible = 0;
    auto show = [this](int tab, bool on) {
        if (o_ui_sprite* b = badge(*this, tab); b != nullptr && on) b->__visible = 1;
    };
    show(1, sv_get(g.sv_char_offset + cb_free_points) >= 1);
    show(2, g.skill_learn_notice > 0);
    show(3, inventory_has_new_item());
    // A notice of 2 asks for the tooltip as well as the badge. Lowering it to 1 keeps the tooltip
    // from coming back on the next refresh, while the badge below still shows for any value above
    // 0.
    if (g.shop_notice == 2) {
        if (ZuiWidget* shop = zui_get(button[4]))
            re_ui_tooltip(0, shop->__dx, shop->__dy, g.FONT_12, loc().LANG_NEW_SHOP_ITEM, 1, 0, -50,
                          -10000, 180, kNoticeGreen, eng::kNoone);
        g.shop_notice = 1;
    }
    show(4, g.shop_notice > 0);
}

void m_bottom_panel::click() {
    o_zui_main* root = zui_main();
    if (lastbutton == button_option || lastbutton == button_tip) {
        if (root == nullptr) return;
        const eng::TypeId type = lastbutton == button_option ? eng::type_of<m_popup_setting>()
                                                             : eng::type_of<m_popup_tip>();
        lobby_open_popup(*root, type, kPopupDepth, 0);
        return;
    }
    for (int i = 0; i < kLobbyTabs; ++i) {
        if (lastbutton != button[static_cast<std::size_t>(i)]) continue;
        // The destination is stored before opening is cleared, so it is already in place for
        // whatever reacts to the closing.
        g2().map_status = lobby_tab_room(i);
        eng::rt().world.for_each<parent_lobby>([](parent_lobby& p) { p.opening = 0; });
        return;
    }
}

void m_bottom_panel::on_room_end() {
    if (!texture_clean_running()) eng::rt().gfx.flush_textures();
}

// --- gold panel -------------------------------------------------------------------

void o_ui_top_panel::on_step() {
    // Rereading the gold every step makes spending show without an event. The pause during a
    // tutorial also keeps gold granted by grant_boost_price from showing in the figure.
    if (!eng::rt().world.exists_type(eng::type_of<m_tutorial>())) display_gold = sv_get(sv_gold);
}

void o_ui_top_panel::panel_init() {
    __anchorx = 1;
    __anchory = 0;
    __width = kPanelWidth;
    __height = kPanelHeight;
    __enabled = 0;
    image_speed = 0;
    // Needed even though on_step reads the gold: if a tutorial is already running, on_step skips
    // it and the figure would stay 0.
    display_gold = sv_get(sv_gold);
}

void o_ui_top_panel::panel_draw() {
    eng::Gfx& g = zui_gfx();
    g.draw_sprite(sprite_named("s_ui_top_panel"), 0, 0, 0);
    g.set_font(g2().FONT_12);
    g.set_colour(eng::kWhite);
    g.set_halign(eng::HAlign::right);
    g.set_valign(eng::VAlign::middle);
    g.draw_text(kPanelWidth - 20, 20, std::to_string(display_gold));
    // Puts the alignment back so that later drawing does not inherit right and middle.
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

// --- level and EXP bar ---------------------------------------------------------------

void o_ui_exp_ring::ring_init() {
    __enabled = 0;
    image_speed = 0;
    // Event 5 is refresh; running it here gives the bar its caption and widths before the first
    // draw.
    event_user(5);
}

void o_ui_exp_ring::refresh() {
    global2& g = g2();
    const int level = sv_get(g.sv_char_offset + cb_level);
    const int exp = sv_get(g.sv_char_offset + cb_exp);
    const int next = re_get_next_exp(level);
    const int c = sv_get(sv_char);
    caption = eng::str::cat({loc().LANG_LV, std::to_string(level), " ",
                             c >= 0 && c <= 2 ? loc().LANG_CHAR_NAME[c] : ""});
    // A view of 800 gives 256, 700 gives 156, and 640 would give 96 and is raised to 120.
    bar_length = eng::clamp(view_w() - 544, 120, 256);
    // Width per EXP point, or 0 when there is no next-level figure to divide by. With a bar of 256
    // and 200 EXP needed it is 1.28, so 100 EXP fills 128.
    const eng::Real per = next > 0 ? bar_length / next : 0;
    width_new = exp * per;
    // The old width has to be taken before exp_past is overwritten on the next line. A second
    // refresh with unchanged EXP therefore starts and ends at the same width.
    width_old = g.exp_past * per;
    g.exp_past = exp;
    t = 0;
}

void o_ui_exp_ring::ring_draw() {
    eng::Gfx& g = zui_gfx();
    g.set_font(g2().FONT_12);
    g.set_colour(eng::kWhite);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::bottom);
    g.draw_text(0, 0, caption);
    g.set_valign(eng::VAlign::top);
    const int bar = sprite_named("i_info_exp_spr");
    const eng::SpriteInfo* s = eng::rt().assets.sprite(bar);
    const eng::Real bar_h = s != nullptr ? s->height : 8;
    g.draw_sprite_stretched_ext(bar, 0, 0, 4, bar_length, bar_h, kDarkGrey, 1);
    eng::Real gauge = width_new;
    // The sine makes the gauge move quickly at first and settle slowly. Going from 64 to 128 it
    // stands at 96 when t is 30. It takes 45 draws, then width_new is used directly.
    if (t < 90) {
        gauge = width_old + (width_new - width_old) * std::abs(eng::dsin(t));
        t += 2;
    }
    if (gauge > 0) g.draw_sprite_stretched_ext(bar, 0, 0, 4, gauge, bar_h, eng::kWhite, 1);
}

// --- tip ticker -----------------------------------------------------------------------

void m_lobby_notice::pick_tip() {
    const __localize& text = loc();
    const auto k = static_cast<int>(eng::rt().rng.irandom(text.LANG_TIP_COUNT));
    caption = text.LANG_TIP[k];
}

void m_lobby_notice::notice_init() {
    __anchorx = 0.5;
    __anchory = 0.5;
    __width = eng::round_nearest(380 * view_w() / 800);
    __height = 30;
    __enabled = 0;
    image_speed = 0;
    pick_tip();
    caption_scale = 1;
    caption_color = eng::kWhite;
    caption_font = g2().FONT_12;
    scroll_x = 0;
    caption_surface = -1;
    // Starts the scrolling; scroll then sets the alarm again itself.
    alarm[0] = 1;
}

void m_lobby_notice::measure() {
    // Must run before the first scroll: with sub_width still 0, the first move to -2 already
    // counts as past the end and the tip would be replaced.
    sub_width = zui_measure(caption_font, caption, 1).w * caption_scale;
}

void m_lobby_notice::notice_draw() {
    eng::Gfx& g = zui_gfx();
    g.set_colour(eng::kWhite);
    x_ui_draw_panel(kSpritePanelDefault, 0, 0, 0, __width, __height);
    // The image is made on the first draw, and again if it has been lost. That draw does not show
    // it, because scroll has not put any text in it yet.
    if (!g.target_exists(caption_surface))
        caption_surface = g.target_create(static_cast<int>(__width) - 20, 30);
    else
        g.draw_target(caption_surface, 10, 0);
}

void m_lobby_notice::scroll() {
    alarm[0] = 2;
    eng::Gfx& g = eng::rt().gfx;
    if (g.target_exists(caption_surface) && g.set_target(caption_surface)) {
        g.push_transform();
        // The text is placed in the image's own pixels, so the current transform is set aside and
        // restored afterwards. Clearing with alpha 0 lets the panel show through.
        g.set_transform(eng::Mat4::identity());
        g.clear(eng::kBlack, 0);
        g.set_font(caption_font);
        g.set_colour(caption_color);
        g.set_halign(eng::HAlign::left);
        g.set_valign(eng::VAlign::middle);
        eng::TextOpts o;
        o.xscale = caption_scale;
        o.yscale = caption_scale;
        g.draw_text_ext(scroll_x, 15, caption, o);
        g.set_valign(eng::VAlign::top);
        g.set_colour(eng::kWhite);
        g.pop_transform();
        g.reset_target();
    }
    scroll_x -= 2;
    // The tip has fully left on the left side. In a 380 wide panel the next one starts at 360, the
    // image's right edge, or at its own width if that is larger: a 500 wide tip starts at 500 and
    // enters after a pause.
    if (scroll_x <= -sub_width) {
        pick_tip();
        sub_width = zui_measure(caption_font, caption, 1).w * caption_scale;
        scroll_x = std::max(__width - 20, sub_width);
    }
}

void m_lobby_notice::free_surface() {
    // Runs from both on_destroy and on_room_end; the -1 makes the second call do nothing. The
    // has_rt test covers a widget destroyed after the runtime is gone.
    if (caption_surface >= 0 && eng::has_rt()) eng::rt().gfx.target_free(caption_surface);
    caption_surface = -1;
}

void m_lobby_notice::on_destroy() {
    free_surface();
}

void m_lobby_notice::on_room_end() {
    free_surface();
}

}  // namespace vm
