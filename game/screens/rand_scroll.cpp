/*
 * Draws a random item from a scroll, gives it to the player and plays the opening show over the
 * whole screen. draw_prize needs index and index_lv set beforehand; it settles the item and has
 * award store it before the reel turns, so the show only reveals what is already in the inventory.
 * on_step then drives the reel, the flash, the result and the fade through push, whiten, time and
 * opening, and on_draw_gui paints from the same fields. end_show hands back the popup stack entry,
 * the widget tree and the reel's surface.
 */
#include "game/screens/rand_scroll.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/rng.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/option_summary.h"
#include "game/items/options.h"
#include "game/widgets/popup.h"
#include "game/widgets/zui_main.h"

namespace vm {

namespace {

// The candidate lists, slot 0 first; a resistance of 0 swaps on its first pick.
constexpr ScrollSlot kWeapons[] = {
    {10000, 0}, {10001, 0}, {10002, 12}, {10100, 0}, {10101, 0}, {10102, 12},
    {10003, 0}, {10004, 0}, {10005, 24}, {10103, 0}, {10104, 0}, {10105, 24},
    {10006, 0}, {10007, 0}, {10008, 36}, {10106, 0}, {10107, 0}, {10108, 36},
    {10009, 0}, {10010, 0}, {10011, 48}, {10109, 0}, {10110, 0}, {10111, 48},
};
constexpr ScrollSlot kArmour[] = {
    {20000, 0}, {20001, 0}, {20002, 12}, {20003, 0}, {20004, 0}, {20005, 24},
    {20006, 0}, {20007, 0}, {20008, 36}, {20009, 0}, {20010, 0}, {20011, 48},
};
constexpr ScrollSlot kPets[] = {
    {30000, 0},  {30001, 0},  {30002, 0},  {30003, 10}, {30004, 10},
    {30005, 10}, {30006, 10}, {30007, 10}, {30008, 10}, {30009, 40},
};
constexpr ScrollSlot kEvent[] = {
    {10000, 0},  {10001, 0},  {10003, 0},  {10004, 0},  {10006, 0},  {10007, 0},  {10002, 15},
    {10005, 15}, {10008, 15}, {20000, 0},  {20001, 0},  {20003, 0},  {20004, 0},  {20006, 0},
    {20007, 0},  {20002, 15}, {20005, 15}, {20008, 15}, {30000, 0},  {30001, 0},  {30002, 0},
    {30003, 25}, {30004, 25}, {30005, 25}, {30006, 25}, {30007, 25}, {30008, 25}, {30009, 40},
    {10009, 0},  {10010, 0},  {10011, 15}, {20009, 0},  {20010, 0},  {20011, 15}, {10100, 0},
    {10101, 0},  {10103, 0},  {10104, 0},  {10106, 0},  {10107, 0},  {10102, 15}, {10105, 15},
    {10109, 0},  {10110, 0},  {10111, 15},
};
constexpr ScrollSlot kPremiumWeapons0[] = {
    {10000, 0}, {10001, 0}, {10002, 5},  {10003, 0}, {10004, 0}, {10005, 9},
    {10006, 0}, {10007, 0}, {10008, 14}, {10009, 0}, {10010, 0}, {10011, 18},
};
constexpr ScrollSlot kPremiumWeapons1[] = {
    {10100, 0}, {10101, 0}, {10102, 5},  {10103, 0}, {10104, 0}, {10105, 9},
    {10106, 0}, {10107, 0}, {10108, 14}, {10109, 0}, {10110, 0}, {10111, 18},
};
constexpr ScrollSlot kPremiumArmour[] = {
    {20000, 0}, {20001, 0}, {20002, 5},  {20003, 0}, {20004, 0}, {20005, 9},
    {20006, 0}, {20007, 0}, {20008, 14}, {20009, 0}, {20010, 0}, {20011, 18},
};
constexpr ScrollSlot kPremiumPets[] = {
    {30003, 0}, {30004, 0}, {30005, 0}, {30006, 0}, {30007, 0}, {30008, 0}, {30009, 35},
};

// Each set adds up to 100 and goes to re_get_grade_per in this order.
constexpr std::array<eng::Real, 4> kPlainWeights = {0, 91, 8, 1};
constexpr std::array<eng::Real, 4> kPetWeights = {30, 61, 8, 1};
constexpr std::array<eng::Real, 4> kEventWeights = {40, 50, 8, 2};
constexpr std::array<eng::Real, 4> kPremiumWeights = {0, 0, 88, 12};

// Any character: -1.
struct ScrollRow final {
    int scroll;
    int character;
    ScrollDraw draw;
};
// The first row matching scroll and character is taken. Scroll 106 has rows for characters 0, 1
// and 2 only, so another character finds nothing there.
const ScrollRow kScrolls[] = {
    {100, -1, {kWeapons, kPlainWeights, true}},
    {101, -1, {kArmour, kPlainWeights, true}},
    {102, -1, {kPets, kPetWeights, true}},
    {103, -1, {kEvent, kEventWeights, true}},
    {106, 0, {kPremiumWeapons0, kPremiumWeights, false}},
    {106, 1, {kPremiumWeapons1, kPremiumWeights, false}},
    {106, 2, {kWeapons, kPremiumWeights, false}},
    {107, -1, {kPremiumArmour, kPremiumWeights, false}},
    {108, -1, {kPremiumPets, kPremiumWeights, false}},
};

// These ids get kEpicGrade whatever grade the weights gave. In the lists above each of them
// carries a resistance wherever it appears, which makes it harder to draw.
constexpr int kEpicTiers[] = {10002, 10005, 10008, 10011, 10102, 10105, 10108,
                              10111, 20002, 20005, 20008, 20011, 30009};
constexpr int kEpicGrade = 4;
constexpr int kSpread = 3;
constexpr int kLevelMin = 1;
constexpr int kLevelMax = 72;

// The show, per HUD tick.
constexpr eng::Real kStartPush = 20;
constexpr eng::Real kFadeStep = 0.1;
// Push falls by 0.25 a tick until it reaches 3.75, where a fifteenth of it becomes the smaller
// step, and then eases out. From 20 that takes 65 ticks and about 86 more to pass below
// kPushStopped.
constexpr eng::Real kPushStep = 0.25;
constexpr eng::Real kPushShare = 15;
constexpr eng::Real kPushStopped = 0.01;
constexpr eng::Real kWhitenStep = 0.03;
constexpr eng::Real kResultTicks = 80;
// The reel's icons: one slot apart vertically, fading out two slots away.
constexpr eng::Real kReelPitch = 100;
constexpr eng::Real kReelFade = 2;
// The scroll's parts around its middle.
constexpr eng::Real kRollOffset = 120;
constexpr eng::Real kNameDrop = 60;
constexpr eng::Real kPaperScale = 2;
constexpr eng::Real kDim = 0.5;
// In front of the widget tree and its message popups.
constexpr eng::Real kShowDepth = kMessagePopupDepth - 1000;

int sprite_named(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

int character_level() {
    return sv_get(g2().sv_char_offset + cb_level);
}

void set_root_enabled(bool on) {
    if (o_zui_main* root = zui_main()) root->__enabled = on ? 1 : 0;
}

}  // namespace

// The pointer leads into the static table, so it stays valid; null means that no row fits.
const ScrollDraw* randscroll_draw(int scroll, int character) {
    for (const ScrollRow& r : kScrolls)
        if (r.scroll == scroll && (r.character < 0 || r.character == character)) return &r.draw;
    return nullptr;
}

bool randscroll_epic(int item_id) {
    return std::find(std::begin(kEpicTiers), std::end(kEpicTiers), item_id) != std::end(kEpicTiers);
}

// -1 stands for no sprite, as it does in draw_prize for an id without a database row.
m_lobby_shop_randscroll::m_lobby_shop_randscroll() {
    shuffle_sprite.fill(-1);
}

void m_lobby_shop_randscroll::on_create() {
    eng::Runtime& r = eng::rt();
    set_root_enabled(false);
    r.input.clear();
    x = r.gfx.gui_width() / 2.0;
    y = r.gfx.gui_height() / 2.0;
    depth = kShowDepth;
    image_alpha = 0;
    opening = 1;
    effected = 0;
    whiten = 0;
    time = 0;
    ui_popup_stack_push(id());
    // Remembers the push, so that end_show pops the stack once even if it runs at both room end
    // and destruction.
    __pushed = 1;
}

// A place gives its item to the front once its resistance is used up: 12 swaps on the 12th pick
// and on each later one. The resistance stays with the place and does not travel with the item, so
// the item swapped back from the front takes over a place that is already open.
void m_lobby_shop_randscroll::shuffle_pick(int p) {
    if (p <= 0 || p >= shuffle_count) return;
    const auto at = static_cast<std::size_t>(p);
    --shuffle_level[at];
    if (shuffle_level[at] <= 0) std::swap(shuffle_index[at], shuffle_index[0]);
}

void m_lobby_shop_randscroll::draw_prize() {
    eng::Rng& rng = eng::game_rng();
    rng.reseed();
    const int level = character_level();
    const int character = sv_get(sv_char);
    // A level of 0 or less is a spread around the character's level: -5 at level 30 gives 25 to
    // 35. A positive level is taken as it is.
    if (index_lv <= 0) {
        const int spread = std::abs(index_lv);
        index_lv = static_cast<int>(rng.irandom_range(level - spread, level + spread));
    }

    const ScrollDraw* d = randscroll_draw(index, character);
    // Without a matching row the show ends here, before anything is awarded.
    if (d == nullptr) {
        instance_destroy();
        return;
    }
    shuffle_level.fill(0);
    shuffle_count = static_cast<int>(std::min<std::size_t>(d->slots.size(), kScrollSlotsMax));
    for (int i = 0; i < shuffle_count; ++i) {
        const ScrollSlot& s = d->slots[static_cast<std::size_t>(i)];
        shuffle_index[static_cast<std::size_t>(i)] = s.id;
        shuffle_level[static_cast<std::size_t>(i)] = s.resistance;
    }
    int grade = re_get_grade_per(d->weights[0], d->weights[1], d->weights[2], d->weights[3]);
    // This comes on top of the spread above, so 25 to 35 can become 22 to 38; award brings the
    // result back into 1 to 72.
    if (d->spread) index_lv += static_cast<int>(rng.irandom_range(-kSpread, kSpread));

    // Picks start at 1 because slot 0 is the front, changed only by swaps. With 24 slots there are
    // 148 picks over 23 places, about 6 each, so a resistance of 12 is seldom used up.
    for (int k = 0; k < 100 + 2 * shuffle_count; ++k)
        shuffle_pick(static_cast<int>(rng.irandom_range(1, shuffle_count - 1)));

    const __database& db = database();
    const int prize = shuffle_index[0];
    // Sprites are looked up after the shuffle, so that cell 0 shows the prize.
    for (int i = 0; i < shuffle_count; ++i) {
        const int row = db.item_row(shuffle_index[static_cast<std::size_t>(i)]);
        shuffle_sprite[static_cast<std::size_t>(i)] =
            row < 0 ? -1 : db.item_sprite(static_cast<std::size_t>(row));
    }
    // render_reel counts up to shuffle_count inclusive and reads this cell, so the array needs one
    // more place than there are slots.
    shuffle_sprite[static_cast<std::size_t>(shuffle_count)] = shuffle_sprite[0];
    award(prize, grade);
}

void m_lobby_shop_randscroll::award(int prize, int grade) {
    index_lv = std::clamp(index_lv, kLevelMin, kLevelMax);
    // The grade must be final before the options are generated, and the name's colour follows it
    // as well.
    if (randscroll_epic(prize)) grade = kEpicGrade;
    // No capacity test: the shop tested it before it sold the scroll.
    x_inventory_add_ext(
        prize, re_item_option_generate(prize, grade, sv_get(sv_char), character_level(), index_lv),
        index_lv, 1);
    const __database& db = database();
    item_color = re_get_grade_color(grade);
    item_name = db.item_name(static_cast<std::size_t>(db.item_row_or_first(prize)));
    // Sets the reel turning; on_step takes the moment push runs out as the landing.
    push = kStartPush;
}

// --- the show ------------------------------------------------------------------------

void m_lobby_shop_randscroll::on_step() {
    const eng::Real d = delta_hud_current;
    // The closing fade skips the rest of the step, so nothing below can raise image_alpha again.
    if (opening == 0) {
        image_alpha -= kFadeStep * d;
        if (image_alpha <= kFadeStep) instance_destroy();
        return;
    }
    image_alpha = std::min<eng::Real>(1, image_alpha + kFadeStep * d);
    push -= std::min(push / kPushShare, kPushStep) * d;
    // The flash fades before the landing test below sets it, so the landing frame is drawn at full
    // white; it is gone after about 34 ticks.
    whiten = whiten - kWhitenStep * d > 0 ? whiten - kWhitenStep * d : 0;
    if (effected == 0 && push < kPushStopped) {
        push = 0;
        effected = 1;
        whiten = 1;
        time = kResultTicks;
    }
    // time is above 0 only after the landing. When it runs out, the next step starts the closing
    // fade.
    if (time > 0) {
        time -= d;
        if (time <= 0) opening = 0;
    }
    // After the landing the prize is drawn directly, so the reel's surface is no longer refreshed.
    if (effected == 0) render_reel();
}

void m_lobby_shop_randscroll::render_reel() {
    eng::Gfx& g = eng::rt().gfx;
    // The surface is made on first use and again whenever it no longer exists.
    if (!g.target_exists(clip_surface)) clip_surface = g.target_create(clip_width, clip_height);
    if (!g.set_target(clip_surface)) return;
    g.clear(eng::kBlack, 0);
    g.push_transform();
    g.set_transform(eng::Mat4::identity());
    const int n = shuffle_count;
    for (int i = 0; i <= n && n > 0; ++i) {
        // dy is the distance from the middle in slots, wrapped into -1 up to n - 1. With 24 slots
        // and push 20, slot 4 is in the middle (25 mod 24 - 1 = 0); as push falls the icons rise,
        // and at push 0 slot 0, the prize, stands there.
        const eng::Real dy = std::fmod(i + push + 1, static_cast<eng::Real>(n)) - 1;
        // The middle icon is opaque, one a slot away is at half strength, and from two slots on it
        // is skipped.
        const eng::Real a = std::max<eng::Real>(0, 1 - std::abs(dy) / kReelFade);
        if (a <= 0.01) continue;
        g.draw_sprite_ext(shuffle_sprite[static_cast<std::size_t>(i)], 0, clip_width / 2.0,
                          clip_height / 2.0 + kReelPitch * dy, 1, 1, 0, eng::kWhite,
                          image_alpha * a);
    }
    g.pop_transform();
    g.reset_target();
}

void m_lobby_shop_randscroll::on_draw_gui(eng::Gfx& g) {
    const eng::Real f = image_alpha;
    const eng::Real gw = g.gui_width(), gh = g.gui_height();
    // The drawing state is kept here and put back at the end, because the colour, alpha, font,
    // alignment and blend mode set below would otherwise carry over into later drawing.
    const eng::DrawState was = g.state();
    g.set_colour(eng::kBlack);
    g.set_alpha(f * kDim);
    g.draw_rectangle(0, 0, gw, gh, false);

    // A cubic ease-out: at half the fade the scroll already has 1 - 0.125 = 0.875 of its size.
    const eng::Real s = 1 - std::pow(1 - f, 3);
    g.draw_sprite_ext(sprite_named("s_ui_scroll_paper"), 0, x, y, kPaperScale * s, kPaperScale * s,
                      0, eng::kWhite, f);
    const int roll = sprite_named("s_ui_scroll_roll");
    for (const eng::Real side : {-1.0, 1.0})
        g.draw_sprite_ext(roll, 0, x, y + side * kRollOffset * s, kPaperScale * s, kPaperScale * s,
                          0, eng::kWhite, 1);
    if (effected == 1) {
        g.draw_sprite_ext(shuffle_sprite[0], 0, x, y, s, s, 0, eng::kWhite, f);
        g.set_font(g2().FONT_12);
        g.set_halign(eng::HAlign::centre);
        g.set_valign(eng::VAlign::top);
        eng::TextOpts o;
        o.xscale = s;
        o.yscale = s;
        o.alpha = f;
        g.set_colour(eng::kBlack);
        // A black copy 2 px lower goes first, as the shadow of the coloured name.
        g.draw_text_ext(x, y + kNameDrop * s + 2, item_name, o);
        g.set_colour(item_color);
        g.draw_text_ext(x, y + kNameDrop * s, item_name, o);
    } else if (g.target_exists(clip_surface)) {
        // The surface is placed by its top left corner, so half its scaled size is taken off to
        // centre it.
        g.draw_target_ext(clip_surface, x - clip_width / 2.0 * s, y - clip_height / 2.0 * s, s, s,
                          0, eng::kWhite, 1);
    }

    // Added white brightens the whole screen by whiten, and changes nothing once that is 0.
    g.set_blend(eng::BlendMode::add);
    g.set_colour(eng::kWhite);
    g.set_alpha(whiten);
    g.draw_rectangle(0, 0, gw, gh, false);
    g.set_blend(was.blend);
    g.set_colour(was.colour);
    g.set_alpha(was.alpha);
    g.set_font(was.font);
    g.set_halign(was.halign);
    g.set_valign(was.valign);
}

// --- the end -------------------------------------------------------------------------

void m_lobby_shop_randscroll::end_show() {
    if (__pushed >= 1) {
        ui_popup_stack_pop();
        __pushed = 0;
    }
    set_root_enabled(true);
    eng::Gfx& g = eng::rt().gfx;
    if (g.target_exists(clip_surface)) g.target_free(clip_surface);
    // Forgets the freed surface, so a second call finds nothing to free.
    clip_surface = -1;
}

void m_lobby_shop_randscroll::on_destroy() {
    end_show();
}

void m_lobby_shop_randscroll::on_room_end() {
    // A texture flush comes back to the room as it was.
    if (texture_clean_running()) return;
    end_show();
}

}  // namespace vm
