/*
 * Warns of a strike on the ground, then delivers it. create_strike_marker starts a circle whose
 * step counts cooltime down and, at 0, makes a lightning column at the stored point. The column
 * waits a moment of its own, then makes one strike box through new_strike_box and fades. The
 * creator is passed along as an id and looked up only by the column, so it can disappear during
 * the countdown without stopping the marker.
 */
#include "game/actors/strikes/strike_marker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/strikes/strike_box.h"
#include "game/core/global2.h"
#include "game/effects/sprite_draw.h"

namespace vm {

namespace {

using eng::Real;

constexpr eng::Colour kMarkerTint = 24831;
constexpr Real kMarkerSpin = 10;
constexpr Real kMarkerTilt = 75;
constexpr eng::Colour kBeamRed = 255;
constexpr Real kBeamWidth = 10;
constexpr Real kBeamHeight = 800;

constexpr int kColumnFrames = 33;
constexpr Real kColumnScale = 5;
constexpr Real kColumnShake = 12;
constexpr Real kColumnFade = 0.1;
constexpr Real kColumnFrameSpeed = 0.3;
constexpr Real kGlowScale = 3;
constexpr eng::Colour kGlowBlue = 16711680;
constexpr eng::Colour kGlowCyan = 16776960;

int sprite_named(const char* name) {
    return eng::rt().assets.find_sprite(name);
}

}  // namespace

eff_magic_atk_circle_obj::eff_magic_atk_circle_obj() {
    image_blend = kMarkerTint;
    image_speed = 0;
}

void eff_magic_atk_circle_obj::on_create() {
    sprite_index = sprite_named("eff_magic_atk_circle_spr");
    // The strike point is saved here, so moving the marker later shifts its drawing but not where
    // the column lands.
    c_x = x;
    c_y = y;
}

void eff_magic_atk_circle_obj::on_step() {
    circle_angle += kMarkerSpin * delta_current;
    cooltime -= delta_current;
    if (cooltime > 0) return;
    // A c_instance other than kLightningColumn makes nothing, and the marker still goes.
    if (c_instance == kLightningColumn) create_lightning_column(creater_id, damage, c_x, c_y);
    instance_destroy();
}

void eff_magic_atk_circle_obj::on_draw(eng::Gfx& g) {
    // The remaining share of the wait becomes an angle from 90 degrees down to 0, so v rises from
    // 0 to 2; max_cooltime must not be 0. At 180 of 180 the circle is invisible at full scale, and
    // the alpha reaches 1 at 120 left, where the cosine is 0.5. A marker starting at 30 of 120
    // begins at 22.5 degrees, with v about 1.85, so it is fully bright and nearly closed at once.
    const Real v = std::abs(2 * eng::dcos(cooltime / max_cooltime * 90));
    const Real alpha = std::min<Real>(v, 1);
    g.set_blend(eng::BlendMode::add);
    // With the default circle_size of 2 the scale reaches 0 just as the wait ends.
    const Real scale = circle_size - v;
    re_draw_sprite_ext_3d(g, sprite_index, 0, x, y, scale, scale, 0, image_blend, alpha,
                          kMarkerTilt, 0, circle_angle);
    g.set_colour(kBeamRed);
    g.set_alpha(alpha);
    g.draw_rectangle(x - kBeamWidth / 2, y - kBeamHeight, x + kBeamWidth / 2, y, false);
    // Alpha, colour and blend are state of the Gfx and are put back, or whatever is drawn next
    // would inherit the beam's settings.
    g.set_alpha(1);
    g.set_colour(eng::kWhite);
    g.set_blend(eng::BlendMode::normal);
}

eff_lightning_obj::eff_lightning_obj() {
    image_xscale = kColumnScale;
    image_yscale = kColumnScale;
    image_speed = 0;
}

void eff_lightning_obj::on_create() {
    sprite_index = sprite_named("eff_lightning_spr");
    // Picks one of the 33 frames, 0 to 32, as the start, so columns don't all look alike.
    image_index = static_cast<Real>(eng::game_rng().irandom(kColumnFrames - 1));
    g2().shakescreen_y = kColumnShake;
}

// Takes the team from the living creator but the damage from the column, which was given it when
// made. The box is filled in before event 0 arms it.
void eff_lightning_obj::strike(const sys_entity& creator) {
    sys_deter& box = new_strike_box(creator.id(), creator.t_id, x, y);
    box.d_trans_shape = 0;
    box.d_trans_x_scale = 50;
    box.d_trans_y_scale = 300;
    box.d_coord_yoffset = -200;
    box.d_type_effect = 0;
    box.d_type_sound = 107;
    box.d_hud_shake_y = 10;
    box.d_target_damage = damage;
    box.d_time = 15;
    box.d_target_max = 1;
    box.d_type_priority = 0;
    box.d_type_element = 3;
    box.d_target_x_knock = 10;
    box.d_target_y_knock = 10;
    box.d_target_y_knock_air = -12;
    box.d_target_motion = 10;
    box.d_target_stiff = 10;
    box.d_creater_stiff = 0;
    box.event_user(0);
}

void eff_lightning_obj::on_step() {
    const auto* creator = eng::rt().world.get<sys_entity>(creater_id);
    // Once time has reached 0 this block is skipped, so the column strikes at most once. At
    // delta_current 1 the default of 2 runs out on the second step.
    if (time > 0) {
        time -= delta_current;
        if (time <= 0 && creator != nullptr) strike(*creator);
    }
    image_xscale -= kColumnFade * delta_current;
    image_alpha -= kColumnFade * delta_current;
    image_speed = kColumnFrameSpeed * delta_current;
    // The creator is needed for the whole fade, not just for the strike: losing it at any step
    // removes the column.
    if (image_alpha < 0 || creator == nullptr) instance_destroy();
}

void eff_lightning_obj::on_draw(eng::Gfx& g) {
    eng::Rng& rng = g.rng();
    // One roll serves the whole draw, so column and glow flicker together, between a quarter of
    // the current alpha and all of it.
    const Real a = rng.random_range(image_alpha / 4, image_alpha);
    g.set_blend(eng::BlendMode::add);
    // Drawing the same frame twice in additive blend makes the column brighter than a single pass.
    for (int n = 0; n < 2; ++n)
        g.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                          eng::kWhite, a);
    const int glow = sprite_named("eff_light_00_spr");
    for (const eng::Colour c : {kGlowBlue, kGlowCyan})
        g.draw_sprite_ext(glow, 0, x, y, kGlowScale, kGlowScale, 0, c, a);
    g.set_blend(eng::BlendMode::normal);
}

eff_magic_atk_circle_obj& create_strike_marker(const sys_entity& creator, Real x, Real y,
                                               Real cooltime, Real max_cooltime, Real damage) {
    auto& m = *eng::rt().world.create<eff_magic_atk_circle_obj>(x, y);
    m.cooltime = cooltime;
    m.max_cooltime = max_cooltime;
    m.c_instance = kLightningColumn;
    m.creater_id = creator.id();
    m.damage = damage;
    return m;
}

eff_lightning_obj& create_lightning_column(eng::InstId creator, Real damage, Real x, Real y) {
    auto& c = *eng::rt().world.create<eff_lightning_obj>(x, y);
    c.creater_id = creator;
    c.damage = damage;
    return c;
}

}  // namespace vm
