/*
 * Runs an arrow rain and the short-lived arrow sprites around it. create_arrow_shower fills a
 * controller and fires its user event 0, which sets up the counts; its step then calls volley
 * until enough arrows exist. Each volley makes falling arrows through create_falling_arrow, which
 * also has each one leave a lingering arrow, and gives each a strike box while the creator lives.
 * The upper and seated arrows come from their own create functions and don't touch the controller.
 * Movement and fades scale with delta_current, while the seated arrow's lifetime runs on an alarm.
 */
#include "game/actors/strikes/arrow_shower.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/strikes/strike_box.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/core/utilities.h"
#include "game/effects/effect_particle.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kFirstArrows = 60;
constexpr int kArrowsPerLevel = 15;
constexpr int kArrowsPerVolley = 3;
constexpr Real kFirstScatter = 40;
constexpr Real kScatterGrowth = 40;
constexpr Real kScatterReach = 160;
constexpr Real kDepthScatter = 15;
constexpr Real kFirstWait = 60;
constexpr Real kVolleyShake = 8;
constexpr Real kTilt = 15;
constexpr Real kBoxAbove = 160;
constexpr eng::Colour kGroundGlow = 27903;

constexpr Real kAhead = 300;
constexpr Real kDamageRatio = 0.09;

constexpr eng::Colour kArrowOrange = 4235519;
constexpr eng::Colour kRed = 255;
constexpr Real kArrowPhase = 3;
constexpr int kArrowSound = 120;
constexpr int kArrowSpark = 3;
constexpr int kArrowEmbers = 98;
constexpr Real kEmberReach = 10;

constexpr Real kRise = 1;
constexpr Real kLingerPhase = 4;

constexpr Real kUpperBehind = 16;
constexpr Real kUpperAbove = 280;

constexpr Real kSeatBehind = 16;
constexpr Real kSeatAbove = 120;
constexpr Real kSeatLife = 180;

int sprite_named(const char* name) {
    return eng::rt().assets.find_sprite(name);
}

void draw_additive(eng::Gfx& g, const eng::Instance& self) {
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(self.sprite_index, self.image_index, self.x, self.y, self.image_xscale,
                      self.image_yscale, self.image_angle, self.image_blend, self.image_alpha);
    g.set_blend(eng::BlendMode::normal);
}

}  // namespace

pro_arrowstrike_control::pro_arrowstrike_control() {
    image_speed = 0;
}

void pro_arrowstrike_control::on_create() {
    sprite_index = sprite_named("eff_ring_spr");
    init();
}

// Runs at creation with the default level and no creator, then again through user event 0 once the
// real values are in. It therefore resets the whole state, including the count and the timer.
// Level 3 gives 60 + 3 x 15 = 105 arrows, or 35 volleys.
void pro_arrowstrike_control::init() {
    max_spear_count = kFirstArrows + kArrowsPerLevel * skill_lv;
    spear_count = 0;
    x_range = kFirstScatter;
    max_x_range = x_range + kScatterReach;
    y_range = kDepthScatter;
    // With no creator to be found, the controller keeps the depth it has.
    if (const eng::Instance* c = eng::rt().world.get(creater_id)) depth = c->depth;
    timer = kFirstWait;
}

// Rolls per arrow, in this order: dx, dy, the angle, the depth step, then
// the arrow's own creation picks.
void pro_arrowstrike_control::volley() {
    g2().shakescreen_y = kVolleyShake;
    spear_count += kArrowsPerVolley;
    // The range widens before it is used, so the first volley already scatters over 80 rather than
    // 40, and the fourth reaches the limit of 200.
    if (x_range < max_x_range) x_range += kScatterGrowth;
    eng::Rng& rng = eng::game_rng();
    // Looked up once per volley, so the three arrows either all get a box or all go without.
    const bool armed = eng::rt().world.exists(creater_id);
    for (int n = 0; n < kArrowsPerVolley; ++n) {
        const auto dx = static_cast<Real>(rng.irandom_range(-x_range, x_range));
        const auto dy = static_cast<Real>(rng.irandom_range(-y_range, y_range));
        const Real angle = rng.random_range(-kTilt, kTilt);
        const Real arrow_depth = depth + rng.choose({-1.0, 0.0, 1.0});
        const pro_arrow_strike& arrow = create_falling_arrow(x + dx, y + dy, angle, arrow_depth);
        if (!armed) continue;
        // The box takes its position and angle from the finished arrow, so create_falling_arrow
        // has to come first.
        sys_deter& box = new_strike_box(creater_id, t_id, arrow.x, arrow.y - kBoxAbove);
        box.d_trans_shape = 0;
        box.d_trans_x_scale = 32;
        box.d_trans_y_scale = 160;
        box.d_trans_angle = arrow.image_angle;
        box.d_id_caster = id();
        box.d_type_effect = 5;
        box.d_type_sound = 102;
        box.d_hud_shake_y = 10;
        box.d_target_damage = damage;
        box.d_time = 5;
        box.d_target_max = 1;
        box.d_type_priority = 5;
        box.d_target_x_knock = -5;
        box.d_target_y_knock_air = 5;
        box.d_target_motion = 2;
        box.d_target_stiff = 3;
        // The event arms the box, so the fields above must be written before it.
        box.event_user(0);
    }
}

void pro_arrowstrike_control::on_step() {
    timer -= delta_current;
    if (timer > 0) return;
    // Checked before a volley, so after the last one the controller stays for one more wait of 4
    // to 8 frames before it goes. Totals are multiples of 3, so the volleys land on them exactly:
    // 75 arrows take 25 volleys.
    if (spear_count >= max_spear_count) {
        instance_destroy();
        return;
    }
    volley();
    timer = static_cast<Real>(eng::game_rng().irandom_range(4, 8));
}

void pro_arrowstrike_control::on_draw(eng::Gfx& g) {
    // The flicker between 0.5 and 1 rolls on g.rng(), not on the game_rng() that places the
    // arrows.
    const Real alpha = 0.5 + g.rng().random(0.5);
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(sprite_index, 0, x, y, 6, 0.5, 0, kGroundGlow, alpha);
    g.set_blend(eng::BlendMode::normal);
}

// effect_power is an angle in degrees that gains 3 a frame, so i climbs from 0 to 2 in 30 frames
// at delta_current 1. At 30 degrees i is 1 and the alpha is 1; at 90 degrees i is 2 and the alpha
// is 0. The alpha stays at 1 or more for the first third of the angle, and the fade only shows
// after it.
void ArrowFade::on_step() {
    effect_power += kArrowPhase * delta_current;
    if (effect_power > 90) {
        instance_destroy();
        return;
    }
    const Real i = std::abs(2 * eng::dsin(effect_power));
    image_blend = merge_color(eng::kWhite, kArrowOrange, i);
    image_alpha = 2 - i;
    // Both scales are rebuilt from effect_per and effect_per_y each step, so a scale set at
    // creation lasts only until the first step. With the defaults an unflipped arrow goes from 2
    // by 4 to 1 by 3.
    image_xscale = effect_per - i / 2;
    image_yscale = flip_ > 0 ? effect_per_y - i / 2 : -effect_per_y - i / 2;
}

void ArrowFade::on_draw(eng::Gfx& g) {
    draw_additive(g, *this);
}

pro_arrow_strike::pro_arrow_strike() {
    image_speed = 0;
}

void pro_arrow_strike::on_create() {
    sprite_index = sprite_named("pro_arrow_strike_spr");
    eng::Rng& rng = eng::game_rng();
    // create_falling_arrow replaces this angle right away, but the roll still takes its place in
    // the random sequence.
    image_angle = rng.random_range(-kTilt, kTilt);
    image_xscale = rng.random_range(1.8, 2.2);
    re_effect_particle(kArrowSpark, 0, 1, x, x, y, y, kRegionEllipse, kSpreadGaussian);
    re_effect_particle(kArrowEmbers, 0, 1, x - kEmberReach, x + kEmberReach, y - kEmberReach,
                       y + kEmberReach, kRegionEllipse, kSpreadGaussian);
    re_sound_control(this, kArrowSound, 1, 0);
    re_sound_control(this, kArrowSound, 1, 1);
}

// Copies the angle and scale as they are now, so it has to run after the angle is set and before
// the first step rewrites image_xscale. A creation scale of 1.8 to 2.2 gives the lingering arrow
// 0.8 to 1.2.
void pro_arrow_strike::leave_arrow() {
    auto& a = *eng::rt().world.create_depth<pro_elf_arrow_fake>(x, y, depth);
    a.image_angle = image_angle;
    a.image_xscale = a.image_yscale = image_xscale - 1;
}

pro_arrow_upper::pro_arrow_upper() {
    image_speed = 0;
    effect_per_y = 2;
    flip_ = -1;
}

void pro_arrow_upper::on_create() {
    sprite_index = sprite_named("pro_arrow_strike_spr");
    image_angle = 0;
    image_xscale = eng::game_rng().random_range(2.4, 2.8);
}

pro_elf_arrow_fake::pro_elf_arrow_fake() {
    image_speed = 0;
}

void pro_elf_arrow_fake::on_create() {
    sprite_index = sprite_named("pro_arrow_strike_spr");
}

void pro_elf_arrow_fake::on_step() {
    // The early return holds position, tint and alpha still until the wait is used up.
    if (time > 0) {
        time -= delta_current;
        return;
    }
    y -= kRise * delta_current;
    // At 4 degrees a frame, 90 is passed on the 23rd step after the wait at delta_current 1.
    effect_power += kLingerPhase * delta_current;
    if (effect_power > 90) {
        instance_destroy();
        return;
    }
    const Real i = std::abs(eng::dsin(effect_power));
    image_blend = merge_color(eng::kWhite, kRed, i);
    image_alpha = 1 - i;
}

void pro_elf_arrow_fake::on_draw(eng::Gfx& g) {
    draw_additive(g, *this);
}

pro_elf_arrow_fake_s::pro_elf_arrow_fake_s() {
    image_speed = frame_speed;
}

void pro_elf_arrow_fake_s::on_create() {
    sprite_index = sprite_named("pro_elf_arrow_spr");
    alarm[0] = static_cast<int>(kSeatLife);
}

void pro_elf_arrow_fake_s::expire() {
    instance_destroy();
}

// The offset grows after it is used, so the first placement is at the full 120 px above the
// creator and the next at 119. If the creator is gone the arrow stays where it last stood,
// although y_offset keeps growing.
void pro_elf_arrow_fake_s::on_end_step() {
    if (const eng::Instance* c = eng::rt().world.get(creater_id)) {
        x = c->x + x_offset;
        y = c->y + y_offset;
    }
    // Recomputed each frame so that the animation keeps pace with game time.
    image_speed = frame_speed * delta_current;
    y_offset += fall_speed * delta_current;
}

void pro_elf_arrow_fake_s::on_draw(eng::Gfx& g) {
    draw_additive(g, *this);
}

pro_arrowstrike_control& create_arrow_shower(const sys_entity& caster, int level) {
    auto& c = *eng::rt().world.create<pro_arrowstrike_control>(
        caster.x + kAhead * caster.e_direction, caster.bbox_bottom());
    c.skill_lv = level;
    c.creater_id = caster.id();
    c.t_id = caster.t_id;
    c.damage = kDamageRatio * caster.e_status_3[0];
    // on_create has already set the counts up from the defaults; this second pass must follow
    // skill_lv and creater_id, or the shower would run at level 1 with no creator's depth.
    c.event_user(0);
    return c;
}

pro_arrow_strike& create_falling_arrow(Real x, Real y, Real angle, Real depth) {
    auto& a = *eng::rt().world.create_depth<pro_arrow_strike>(x, y, depth);
    a.image_angle = angle;
    // Fires only after the angle is in place, because leave_arrow copies it.
    a.event_user(0);
    return a;
}

pro_arrow_upper& create_arrow_upper(const sys_entity& caster) {
    return *eng::rt().world.create_depth<pro_arrow_upper>(
        caster.x - kUpperBehind * caster.e_direction, caster.y - kUpperAbove, caster.depth - 1);
}

pro_elf_arrow_fake_s& create_seated_arrow(const sys_entity& caster) {
    auto& a =
        *eng::rt().world.create_depth<pro_elf_arrow_fake_s>(caster.x, caster.y, caster.depth - 1);
    a.frame_speed = 0.5;
    a.image_angle = 90;
    a.image_xscale = 1;
    a.image_yscale = 0.8;
    a.creater_id = caster.id();
    // The side is fixed here from the direction at creation; a caster that turns later doesn't
    // move the arrow to its other side.
    a.x_offset = -kSeatBehind * caster.e_direction;
    a.y_offset = -kSeatAbove;
    a.fall_speed = 1;
    return a;
}

}  // namespace vm
