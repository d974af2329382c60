/*
 * Lets the player pay runes to raise one inventory item's refine level, from the confirming
 * question to an animated result. The build step makes the widgets and the particle system that
 * later steps look up by stored id, while each refresh copies the inventory row, the rune balance
 * and the cost into fields shared by the question, the payment and the button states. A yes to the
 * question sets refine_ani to 0, and on_step then drives everything: the icons meet, flash starts
 * the hold, roll settles the try, and outcome starts the sparkles or the smoke. A last pause leads
 * to reset_view, which puts the icons back and refreshes.
 */
#include "game/screens/refine_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/save_file.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/effects/effect_objects.h"
#include "game/frontend/lobby.h"
#include "game/items/database.h"
#include "game/items/option_summary.h"
#include "game/items/options.h"
#include "game/items/refine.h"
#include "game/screens/shop_popups.h"
#include "game/stage_ui/hud_refine_msg.h"
#include "game/text/languages.h"
#include "game/text/text_rules.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/panel.h"
#include "game/widgets/sprite.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr eng::Real kWidth = 396;
constexpr eng::Real kHeight = 270;
constexpr eng::Real kPanelTop = 44;
constexpr eng::Real kPanelHeight = 142;
// The middle of the sunken panel: 44 + 142 / 2 = 115.
constexpr eng::Real kIconsY = kPanelTop + kPanelHeight / 2;
constexpr eng::Real kItemX = kWidth / 2 - 100;
constexpr eng::Real kRuneX = kWidth / 2 + 80;
// How far each icon travels to meet at the centre.
constexpr eng::Real kItemTravel = 100;
// Both travels must end at half the width: 98 + 100 = 198 for the item and 278 - 80 = 198 for the
// rune. Moving kItemX or kRuneX needs the matching travel changed too.
constexpr eng::Real kRuneTravel = 80;
constexpr eng::Real kCountY = kIconsY + 45;
constexpr eng::Real kNameY = kPanelTop + kPanelHeight + 7;
constexpr eng::Real kChanceY = kHeight - 69;
constexpr eng::Real kEnchantY = kHeight - 32;
// An angle in degrees that grows by one per HUD tick. The offset follows its sine, so the icons
// start fast, slow down and arrive exactly at 90.
constexpr eng::Real kApproachEnd = 90;
// Also in degrees: at 30 the sine is 0.5, so the trails stop when the icons have covered half
// their way.
constexpr eng::Real kTrailsUntil = 30;
constexpr eng::Real kTrailHalf = 40;
constexpr eng::Real kSmokeReach = 50;
// From here on the values are HUD ticks for the countdowns in time. The approach of 90 and this
// hold of 90 make the 180 ticks before the roll.
constexpr eng::Real kHold = 90;
constexpr eng::Real kSparkles = 60;
constexpr eng::Real kSmoke = 90;
constexpr eng::Real kPause = 60;
constexpr eng::Real kRunePopupBelow = 16;
// Serves both as the rune's item id in the database and as its index in LANG_ITEM.
constexpr int kRuneItem = 50;

constexpr int kSoundCharge = 21;
constexpr int kSoundFlash = 22;
constexpr int kSoundSuccess = 23;
constexpr int kSoundFailure = 24;

constexpr eng::Colour kCountGreen = eng::make_colour(51, 204, 51);
constexpr eng::Colour kCountRed = eng::make_colour(255, 51, 51);
constexpr eng::Colour kSuccessTop = eng::make_colour(51, 204, 51);
constexpr eng::Colour kSuccessBottom = eng::make_colour(204, 204, 255);
constexpr eng::Colour kFailureTop = eng::make_colour(51, 51, 51);
constexpr eng::Colour kFailureBottom = eng::make_colour(204, 204, 204);

// The chances by refine level 0-8 (success; failure is the rest).
constexpr std::array<int, kRefineTop> kChances = {100, 90, 80, 70, 60, 50, 40, 30, 30};

template <class T>
T* get(eng::InstId id) {
    // Callers test the result for null, because a stored id can outlive its widget.
    return eng::rt().world.get<T>(id);
}

void show(eng::InstId id, bool on) {
    if (ZuiWidget* w = zui_get(id)) w->__visible = on ? 1 : 0;
}
void enable(eng::InstId id, bool on) {
    if (ZuiWidget* w = zui_get(id)) w->__enabled = on ? 1 : 0;
}

std::string digits(std::int64_t n) {
    return std::to_string(n);
}

// The looks of the nine particle types.
struct PartLook {
    eng::PartShape shape;
    eng::Real size_min, size_max, size_incr;
    eng::Colour colour_from, colour_to;
    eng::Real alpha_from, alpha_to;
    eng::Real speed_min, speed_max, speed_incr;
    eng::Real dir_min, dir_max;
    // Strength only; make_particles supplies the direction, and 0 means that no gravity is set at
    // all.
    eng::Real gravity;
    int life_min, life_max;
    bool additive;
    bool along_motion;
};
constexpr eng::Colour kPaleBlue = eng::make_colour(170, 210, 255);
constexpr eng::Colour kGold = eng::make_colour(255, 214, 110);
constexpr eng::Colour kWarmWhite = eng::make_colour(255, 250, 230);
// The rows must stay in the order of the Part enum, since make_particles pairs row k with
// part_type[k]. A forgotten row would compile and leave a zeroed look at the end of the table.
constexpr std::array<PartLook, o_ui_popup_refine::part_kinds> kLooks = {{
    // trails: right from the item, left from the rune
    {eng::PartShape::line, 0.2, 0.35, 0, kPaleBlue, eng::kWhite, 0.9, 0, 3, 5, 0, 0, 0, 0, 18, 30,
     true, true},
    {eng::PartShape::line, 0.2, 0.35, 0, kGold, eng::kWhite, 0.9, 0, 3, 5, 0, 180, 180, 0, 18, 30,
     true, true},
    // the flash: streaks, rings, sparks
    {eng::PartShape::line, 0.4, 0.7, 0, eng::kWhite, kGold, 1, 0, 6, 10, -0.2, 0, 360, 0, 18, 30,
     true, true},
    {eng::PartShape::ring, 0.3, 0.4, 0.06, kGold, eng::kWhite, 0.9, 0, 0, 0, 0, 0, 0, 0, 30, 40,
     true, false},
    {eng::PartShape::spark, 0.1, 0.25, 0, kWarmWhite, kGold, 1, 0, 2, 7, -0.05, 0, 360, 0.12, 30,
     55, true, false},
    // the success sparkles: glows, drifting sparks, soft flashes
    {eng::PartShape::sphere, 0.4, 0.8, -0.01, kGold, kWarmWhite, 0.8, 0, 0, 0.3, 0, 0, 360, 0, 20,
     40, true, false},
    {eng::PartShape::star, 0.1, 0.2, 0, eng::kWhite, kGold, 1, 0, 0.5, 1.5, 0, 60, 120, 0, 40, 60,
     true, false},
    {eng::PartShape::flare, 0.8, 1.2, 0, kWarmWhite, kGold, 0.5, 0, 0, 0, 0, 0, 0, 0, 15, 25, true,
     false},
    // the failure's smoke, rising slowly
    {eng::PartShape::smoke, 0.4, 0.8, 0.01, eng::make_colour(110, 110, 110),
     eng::make_colour(60, 60, 60), 0.6, 0, 0.3, 0.6, 0, 80, 100, 0, 40, 60, false, false},
}};

}  // namespace

// The range test guards the table index, and its empty result is what blanks the chance label once
// an item reaches the top level. Level 3, for example, gives 70 for success and 30 for failure.
std::string refine_chance_text(int refine_level) {
    if (refine_level < 0 || refine_level >= kRefineTop) return {};
    const __localize& t = loc();
    const int success = kChances[static_cast<std::size_t>(refine_level)];
    const int failure = 100 - success;
    // The failure's figure keeps the width of two digits.
    const std::string gap = failure < 10 ? "  " : " ";
    return eng::str::cat({t.LANG_REFINE[2], " ", digits(success), "% ", t.LANG_REFINE[3], gap,
                          digits(failure), "%"});
}

// --- building ----------------------------------------------------------------------------

void o_ui_popup_refine::build() {
    // Has to run before the effect widget is made below, because that widget copies the id in
    // part_system.
    make_particles();
    event_inherited();
    const __localize& t = loc();
    const __database& db = database();
    __width = kWidth;
    __height = kHeight;
    caption = t.LANG_GRADEUP;
    // Angle and countdowns start at -1, the idle value: on_step treats 0 as already running.
    refine_ani = -1;
    time = {-1, -1, -1, -1};
    popup_grade_g = eng::kNoone;
    button_close = lobby_close_button(*this, kWidth - 22, 22, 50)->id();

    auto sprite = [&](eng::Real at_x, int image, eng::Real scale) {
        auto* s = zui_create<o_ui_sprite>(*this, at_x, kIconsY, 0);
        s->sprite_index = image;
        s->image_speed = 0;
        s->image_xscale = scale;
        s->image_yscale = scale;
        s->__enabled = 0;
        return s->id();
    };
    // No image yet; refresh sets it from the inventory row.
    ui_item_spr = sprite(kItemX, -1, 1);
    ui_refine_spr = sprite(kWidth / 2, eng::rt().assets.find_sprite("s_ui_refine_arrow"), 1);
    sprite_rune = sprite(
        kRuneX, db.item_sprite(static_cast<std::size_t>(db.item_row_or_first(kRuneItem))), 0.5);

    auto label = [&](eng::Real at_x, eng::Real at_y, int valign) {
        auto* l = zui_create<o_ui_label>(*this, at_x, at_y, 0);
        l->caption_valign = valign;
        return l->id();
    };
    label_rcount = label(kRuneX, kCountY, 1);
    ui_item_name = label(kWidth / 2, kNameY, 1);
    // This label carries the chance text, not the item's grade; the grade only shows as the colour
    // of the name.
    ui_item_grade = label(kWidth / 2, kChanceY, 0);

    auto* plus = zui_create<o_ui_button>(*this, kRuneX + 46, kCountY, 0);
    plus->__width = 32;
    plus->__height = 32;
    plus->caption = "+";
    plus->sprite = kSpritePanelAction;
    zui_button_set_callback(*plus, ui_button_callback_object, id());
    // The ids are kept because click tells the buttons apart by comparing them with lastbutton.
    button_buy_rune = plus->id();

    auto* enchant = zui_create<o_ui_button>(*this, kWidth / 2, kEnchantY, 0);
    enchant->__width = 125;
    enchant->__height = 40;
    enchant->caption = t.LANG_GRADEUP;
    enchant->sprite = kSpritePanelHighlight;
    zui_button_set_callback(*enchant, ui_button_callback_object, id());
    button_grade_g = enchant->id();

    auto* effect = zui_create<o_ui_particle>(*this, 0, 0, -5);
    // A second copy of the system id, which free_particles must reset together with part_system.
    effect->system_id = part_system;
    effect->__enabled = 0;
    ui_effect = effect->id();
}

void o_ui_popup_refine::make_particles() {
    eng::Particles& p = eng::rt().particles;
    part_system = p.system_create();
    // Drawn by its widget, in the popup's own coordinates.
    p.system_automatic_draw(part_system, false);
    part_emitter = p.emitter_create(part_system);
    // One engine type per row of kLooks; burst later finds it by its Part value.
    for (std::size_t k = 0; k < part_kinds; ++k) {
        const PartLook& l = kLooks[k];
        const int pt = p.type_create();
        p.type_shape(pt, l.shape);
        p.type_size(pt, l.size_min, l.size_max, l.size_incr, 0);
        p.type_colour2(pt, l.colour_from, l.colour_to);
        p.type_alpha2(pt, l.alpha_from, l.alpha_to);
        p.type_speed(pt, l.speed_min, l.speed_max, l.speed_incr, 0);
        p.type_direction(pt, l.dir_min, l.dir_max, 0, 0);
        p.type_orientation(pt, 0, 0, 0, 0, l.along_motion);
        // Screen y grows downwards: "down" in the system's terms is 270.
        if (l.gravity != 0) p.type_gravity(pt, l.gravity, 270);
        p.type_life(pt, l.life_min, l.life_max);
        p.type_blend(pt, l.additive);
        part_type[k] = pt;
    }
}

void o_ui_popup_refine::free_particles() {
    // The popup can be destroyed after the runtime has gone, and then there is nothing left to
    // free.
    if (!eng::has_rt()) return;
    eng::Particles& p = eng::rt().particles;
    // Both on_destroy and on_room_end lead here, so each id becomes -1 once freed and a second
    // call does nothing.
    for (int& pt : part_type) {
        if (pt >= 0) p.type_destroy(pt);
        pt = -1;
    }
    if (part_system >= 0) p.system_destroy(part_system);
    part_system = -1;
    // With -1 here burst returns early, so a step that still runs after the room's end emits
    // nothing.
    part_emitter = -1;
    // Without this the widget would go on drawing a system that no longer exists.
    if (auto* effect = get<o_ui_particle>(ui_effect)) effect->system_id = -1;
}

void o_ui_popup_refine::on_destroy() {
    event_user(7);
}

void o_ui_popup_refine::on_room_end() {
    event_user(7);
}

// --- refresh -----------------------------------------------------------------------------

void o_ui_popup_refine::refresh() {
    const __database& db = database();
    // A slot outside the inventory yields a default row: the fields still get filled, by way of
    // item_row_or_first, but no try is possible.
    const bool held = item_index >= 0 && item_index < db.invencount;
    const InvenRow row = held ? db.inven_rows[static_cast<std::size_t>(item_index)] : InvenRow{};
    item_index_orig = db.item_row_or_first(row.inven_index);
    const auto r = static_cast<std::size_t>(item_index_orig);
    item_lv = row.inven_level;
    // The refine level is not a field of its own: it is option "1" of the row's stats, read as
    // text and turned into a number.
    item_refine = eng::to_int(eng::str::to_real(re_item_option_get_orig(row.inven_stats, "1", 1)));
    item_name = db.item_name(r);
    item_sprite = db.item_sprite(r);
    item_grade = re_get_grade_size(row.inven_grade_type);
    item_color = re_get_grade_color(row.inven_grade_type);
    if (auto* icon = get<o_ui_sprite>(ui_item_spr)) icon->sprite_index = item_sprite;

    // Needs the level, refine level and grade read just above, so it must stay after them.
    rune_cost = re_get_refine_rune_cost(item_lv, item_refine, item_grade);
    const std::int64_t runes = sv_get(sv_item);
    refine_possible_ = held && runes >= rune_cost;
    if (auto* count = get<o_ui_label>(label_rcount)) {
        // The owned count is capped at the cost: with a cost of 5, owning 12 shows 5/5 in green
        // and owning 3 shows 3/5 in red.
        count->caption = digits(std::min(runes, rune_cost)) + "/" + digits(rune_cost);
        count->caption_color = runes >= rune_cost ? kCountGreen : kCountRed;
    }
    const bool top = item_refine >= kRefineTop;
    // The top level overrides the rune check, whatever the balance.
    if (top) refine_possible_ = false;
    show(button_buy_rune, !top);
    if (auto* chance = get<o_ui_label>(ui_item_grade))
        chance->caption = refine_chance_text(item_refine);
    if (auto* name = get<o_ui_label>(ui_item_name)) {
        const std::string now = item_name + " +" + digits(item_refine);
        // Below the top both levels are shown, such as "Name +3 > Name +4"; at the top just the
        // current one.
        name->caption = top ? now : now + " > " + item_name + " +" + digits(item_refine + 1);
        name->caption_color = item_color;
    }
    if (auto* enchant = get<o_ui_button>(button_grade_g)) {
        // Hidden at the top level, but only disabled when runes are short, so the player still
        // sees what the runes are for.
        enchant->__visible = top ? 0 : 1;
        enchant->__enabled = refine_possible_ ? 1 : 0;
        enchant->sprite = refine_possible_ ? kSpritePanelHighlight : kSpritePanelDisabled;
    }
}

// --- clicks and the question -------------------------------------------------------------

void o_ui_popup_refine::click() {
    const ZuiWidget* b = zui_get(lastbutton);
    // Ignores a click whose button has gone or has been disabled in the meantime.
    if (b == nullptr || !zui_on(b->__enabled)) return;
    if (lastbutton == button_close) {
        // Closing only changes these two flags; the particles stay until on_destroy or
        // on_room_end.
        __enabled = 0;
        opening = 0;
    } else if (lastbutton == button_buy_rune) {
        // The rune popup is opened on this popup's parent, and nothing is opened when that parent
        // is gone.
        if (ZuiWidget* root = zui_get(__parent))
            open_count_popup(*root, eng::type_of<m_shop_popup_rune>(), 0);
    } else if (lastbutton == button_grade_g) {
        // Brings the cost up to date first, so that the question names the current price.
        refresh();
        const __localize& t = loc();
        const std::string text = x_string_pass_2(
            t.LANG_REFINE[1], x_korean_name_filter(item_name, t.LANG_LOCAL[0], t.LANG_LOCAL[1]),
            x_korean_name_filter(digits(rune_cost) + t.LANG_ITEM[kRuneItem], t.LANG_LOCAL[2],
                                 t.LANG_LOCAL[3]));
        if (auto* q =
                ui_popup_message(*this, t.LANG_POPUP_NAME[8], text, 2, t.LANG_YES, t.LANG_NO, ""))
            popup_grade_g = q->id();
    }
}

void o_ui_popup_refine::answer() {
    // Answers of other popups are not meant for the refine try.
    if (lastpopup != popup_grade_g) return;
    const auto* q = get<o_ui_popup_message>(lastpopup);
    // Cleared before the answer is looked at, so one question can start at most one try.
    popup_grade_g = eng::kNoone;
    // Button 0 is the first label given to the question, the yes.
    if (q == nullptr || q->button != 0) return;
    // The row or the balance may have changed while the question stood open, so both are read
    // again before the try starts.
    refresh();
    if (!refine_possible_) return;
    // Leaving -1 is what starts the animation: on_step takes over from the next step.
    refine_ani = 0;
    show(label_rcount, false);
    show(button_buy_rune, false);
    show(ui_refine_spr, false);
    // Turned off so that the player cannot close the popup or ask again in mid-animation.
    // reset_view turns the close button back on itself and leaves the other to refresh.
    enable(button_close, false);
    enable(button_grade_g, false);
    re_sound_control(this, kSoundCharge, 0, 1);
}

// --- the animation -----------------------------------------------------------------------

void o_ui_popup_refine::burst(Part kind, int count, eng::Real x0, eng::Real x1, eng::Real y0,
                              eng::Real y1) {
    eng::Particles& p = eng::rt().particles;
    if (part_emitter < 0) return;
    // All kinds share one emitter, so its region has to be set anew before each burst.
    p.emitter_region(part_emitter, x0, x1, y0, y1, eng::PartRegion::rectangle,
                     eng::PartDistribution::linear);
    p.emitter_burst(part_emitter, part_type[kind], count);
}

void o_ui_popup_refine::on_step() {
    const eng::Real d = delta_hud_current;
    auto* item = get<o_ui_sprite>(ui_item_spr);
    auto* rune = get<o_ui_sprite>(sprite_rune);
    // Without both icons nothing moves and no countdown runs.
    if (item == nullptr || rune == nullptr) return;
    // The later stages first: a countdown started in this step begins to run
    // in the next, so each stage lasts its whole number of ticks.
    if (time[3] >= 0) {
        time[3] -= d;
        // The countdown falls by fractions of a tick too, so it tests for zero or below, then goes
        // back to the idle -1 to fire just once.
        if (time[3] <= 0) {
            time[3] = -1;
            event_user(6);
        }
    }
    const eng::Real ix = item->__x, iy = item->__y;
    if (time[2] >= 0) {
        burst(smoke, -5, ix - kSmokeReach, ix + kSmokeReach, iy - kSmokeReach, iy + kSmokeReach);
        time[2] -= d;
        if (time[2] <= 0) {
            time[2] = -1;
            time[3] = kPause;
        }
    }
    // outcome starts either this countdown or time[2], never both, and each ends by starting the
    // pause in time[3].
    if (time[1] >= 0) {
        burst(glow, -2, ix, ix, iy, iy);
        burst(drift, -5, ix - 20, ix + 20, iy - 20, iy + 20);
        burst(soft_flash, 1, ix, ix, iy, iy);
        time[1] -= d;
        if (time[1] <= 0) {
            time[1] = -1;
            time[3] = kPause;
        }
    }
    // roll sets the angle to -1, so while the sparkles, the smoke or the pause run the icons stay
    // where they met.
    if (refine_ani < 0) return;
    // At 30 degrees the sine is 0.5, which puts the item at 98 + 50 = 148 and the rune at 278 - 40
    // = 238.
    const eng::Real s = eng::dsin(refine_ani);
    item->__x = kItemX + kItemTravel * s;
    rune->__x = kRuneX - kRuneTravel * s;
    rune->__y = item->__y;
    if (refine_ani <= kTrailsUntil) {
        burst(trail_right, 2, item->__x, item->__x, iy - kTrailHalf, iy + kTrailHalf);
        burst(trail_left, 2, rune->__x, rune->__x, iy - kTrailHalf, iy + kTrailHalf);
    }
    if (refine_ani < kApproachEnd) {
        // Clamped so that a long step still ends at exactly 90, where the icons meet. The next
        // step then takes the other branch, so flash runs once per try.
        refine_ani = std::min(kApproachEnd, refine_ani + d);
        if (refine_ani >= kApproachEnd) flash();
    } else if (time[0] >= 0) {
        // flash has set this to kHold; it first counts down in the step after the flash.
        time[0] -= d;
        if (time[0] <= 0) {
            time[0] = -1;
            roll();
        }
    }
}

void o_ui_popup_refine::flash() {
    re_sound_control(this, kSoundCharge, 0, 0);
    re_sound_control(this, kSoundFlash, 0, 1);
    auto* item = get<o_ui_sprite>(ui_item_spr);
    if (item == nullptr) return;
    const eng::Real ix = item->__x, iy = item->__y;
    burst(streak, 15, ix, ix, iy, iy);
    burst(ring, 3, ix, ix, iy, iy);
    burst(spark, 30, ix - 8, ix + 8, iy - 8, iy + 8);
    // The afterimages are placed by __dx and __dy, while the bursts above use __x and __y inside
    // the popup; the two must not be mixed up.
    if (auto* a =
            re_effect_afterimage_call(*item, item->__dx, item->__dy, 0, 0, item->__sx, item->__sy,
                                      0.02, 0, eng::kWhite, 3, -1, eng::kNoone, 0))
        a->draw_gui = 1;
    if (auto* a =
            re_effect_afterimage_call(*item, item->__dx, item->__dy, 1, 0.05, item->__sx,
                                      item->__sy, 0.05, 0, eng::kWhite, 1, -1, eng::kNoone, 0))
        a->draw_gui = 1;
    // The rune stays hidden through the hold and the outcome, until reset_view shows it again.
    show(sprite_rune, false);
    // Starts the wait after which on_step calls roll.
    time[0] = kHold;
}

void o_ui_popup_refine::roll() {
    // The result is settled here, not when the player agrees, so leaving during the animation
    // costs no runes.
    grade_result = re_pc_item_refine(item_index, 0);
    // Nothing was tried (the row went): nothing is taken.
    if (grade_result != 0) {
        // Takes the cost of the last refresh, the one that answer checked. The balance stops at 0
        // should it have dropped meanwhile: 3 runes at a cost of 5 leave 0, not -2.
        sv_set(sv_item, static_cast<int>(std::max<std::int64_t>(0, sv_get(sv_item) - rune_cost)));
        // Saved after the payment, so the file holds the lowered rune count as well.
        x_save_to_file();
    }
    // Set to idle before the outcome, so that on_step stops moving the icons and cannot roll
    // again.
    refine_ani = -1;
    event_user(4);
}

void o_ui_popup_refine::outcome() {
    const __localize& t = loc();
    const auto* item = get<o_ui_sprite>(ui_item_spr);
    // Falls back to the popup's own place when the icon has gone, so the word still appears.
    const eng::Real at_x = item != nullptr ? item->__dx : __dx;
    const eng::Real at_y = item != nullptr ? item->__dy : __dy;
    auto* word = eng::rt().world.create<sys_hud_refine_msg>(at_x, at_y);
    // Only 1 counts as success; -1 and the untried 0 share the branch below.
    if (grade_result == 1) {
        re_sound_control(this, kSoundSuccess, 0, 1);
        word->text_string = t.LANG_REFINE[2];
        word->text_blend_0 = kSuccessTop;
        word->text_blend_1 = kSuccessBottom;
        // A success takes 60 ticks of sparkles and 60 of pause before the view resets; a failure
        // takes 90 of smoke and the same pause, 150 in all.
        time[1] = kSparkles;
        return;
    }
    re_sound_control(this, kSoundFailure, 0, 1);
    word->text_string = t.LANG_REFINE[3];
    word->text_blend_0 = kFailureTop;
    word->text_blend_1 = kFailureBottom;
    time[2] = kSmoke;
    if (item != nullptr)
        if (auto* a = re_effect_afterimage_call(*item, at_x, at_y, 0, 0, item->__sx, item->__sy,
                                                0.01, 0, eng::kBlack, 3, -1, eng::kNoone, 0))
            a->draw_gui = 1;
}

void o_ui_popup_refine::reset_view() {
    // Only x is restored, because the animation never changes the item's y.
    if (ZuiWidget* item = zui_get(ui_item_spr)) item->__x = kItemX;
    if (ZuiWidget* rune = zui_get(sprite_rune)) {
        rune->__x = kRuneX;
        rune->__y = kIconsY;
    }
    // Shows the "+" button even for an item that has just reached the top level; the refresh at
    // the end hides it again, so it must stay last.
    for (eng::InstId w : {label_rcount, button_buy_rune, ui_refine_spr, sprite_rune}) show(w, true);
    enable(button_close, true);
    // Reads the new refine level and the reduced balance, and decides whether the enchant button,
    // disabled since the answer, may be used again.
    refresh();
}

// --- drawing -----------------------------------------------------------------------------

void o_ui_popup_refine::draw() {
    // The popup's frame goes first, as the sunken panel lies on top of it.
    o_ui_popup_draw(*this);
    eng::Gfx& g = zui_gfx();
    // Set explicitly so that the panel does not depend on the colour and alpha left by the drawing
    // before it.
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
    // A margin of 4 on each side: at a width of 396 the panel is 388 wide.
    x_ui_draw_panel(eng::rt().assets.find_sprite("s_ui_panel_sunken"), 0, 4, kPanelTop, __width - 8,
                    kPanelHeight);
}

}  // namespace vm
