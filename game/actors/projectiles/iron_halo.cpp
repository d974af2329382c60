/*
 * Keeps a spinning set of rings on a caster and strikes around it at intervals. tick first deals
 * with the hold and the spin, then either plays the closing (opening is 0) or runs the opening,
 * the strike timer and the life, in that order. close only flips the state: the ticks after it
 * widen and fade the halo, then destroy it. The halo's position is copied from the caster in
 * on_end_step, while strike uses the caster's own position directly.
 */
#include "game/actors/projectiles/iron_halo.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/rng.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/projectiles/boxes.h"
#include "game/core/sound.h"
#include "game/effects/effect_particle.h"
#include "game/effects/slash_trail.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSound = 10032;
constexpr Real kLife = 600;
constexpr Real kOpenScale = 4.5;
constexpr Real kScale = 2.4;
constexpr Real kScaleStep = 0.2;
constexpr Real kAlphaStep = 0.1;
constexpr Real kSparkReach = 64;
constexpr int kSparks[][2] = {{3, 1}, {98, 3}};
constexpr int kPlainSlash = 0;
constexpr int kTrailTopLayer = 252;
constexpr eng::Colour kPaleYellow = 12118015;
constexpr eng::Colour kDarkSlate = 3943464;
constexpr eng::Colour kGrey = 10066329;

// Its three rings: frame, scale of its own, turn as a multiple of its angle.
struct Ring {
    int frame;
    Real scale;
    Real turn;
};
// With image_angle at 40 the rings are drawn at -40, 30 and -16 degrees, so the middle one turns
// against the other two.
constexpr Ring kRings[] = {{0, 1, -1}, {1, 0.8, 0.75}, {3, 0.5, -0.4}};

constexpr Real kDamageRatio = 0.48;

}  // namespace

pro_ironhalo::pro_ironhalo() {
    image_xscale = kOpenScale;
    image_yscale = kOpenScale;
    image_alpha = 0;
    // Member initialisers run before this body, so damage_delay is already 20 here.
    time = {kLife, damage_delay, -1};
}

void pro_ironhalo::on_create() {
    sprite_index = sprite_named("pro_ironhalo_spr");
    dir = eng::game_rng().choose({-1.0, 1.0});
    re_sound_control(this, kSound, 1, 1);
    re_sound_control(this, kSound, 1, 1);
}

void pro_ironhalo::strike(const sys_entity& c) {
    const sys_deter& box = projectile_box(*this, kBoxHalo, c.x, c.y, [&](sys_deter& b) {
        b.d_target_max = kBoxHalo.target_max + skill_lv;
        b.d_coord_follow = c.id();
        b.d_id_caster = id();
    });
    deter_id = box.id();
    for (const auto& [type, count] : kSparks)
        re_effect_particle(type, 0, count, c.x - kSparkReach, c.x + kSparkReach, c.y - kSparkReach,
                           c.y + kSparkReach, kRegionEllipse, kSpreadGaussian);
    eng::Rng& rng = eng::game_rng();
    const auto trails = rng.irandom_range(2, 3);
    for (std::int64_t i = 0; i < trails; ++i) {
        // Drawn once into a variable so that the two scale arguments get the same number.
        const auto scale = static_cast<Real>(rng.irandom_range(1, 2));
        eff_trail_slash* t = re_effect_slash_call(
            c, kPlainSlash, c.x, c.y, static_cast<Real>(rng.irandom(60)), 0, rng.random(360), scale,
            scale, static_cast<Real>(rng.irandom_range(5, 7)), 360, rng.choose({-1.0, 1.0}),
            c.id());
        if (t == nullptr) continue;
        t->slash_index_2 = kTrailTopLayer;
        t->image_blend_0 = kPaleYellow;
        t->image_blend_1 = kDarkSlate;
    }
}

void pro_ironhalo::close() {
    opening = 0;
    image_alpha = 1;
}

void pro_ironhalo::tick() {
    hold_on_hit(time[2]);
    // A hold stops only the turning; the strike and life timers below count on through it.
    if (time[2] > 0)
        time[2] -= 1;
    else
        image_angle += image_angle_power * dir;

    if (opening == 0) {
        image_xscale += kScaleStep;
        image_yscale += kScaleStep;
        image_alpha -= kAlphaStep;
        if (image_alpha < 0) instance_destroy();
        return;
    }
    // Eleven steps take the scale from 4.5 to about 2.3. The alpha rises only inside this test and
    // needs ten of them to reach 1, so an opening scale of 3.5, with six steps, would leave the
    // halo at 0.6.
    if (image_xscale > kScale) {
        image_xscale -= kScaleStep;
        image_yscale -= kScaleStep;
        image_alpha = std::min<Real>(1, image_alpha + kAlphaStep);
    }
    time[1] -= 1;
    if (time[1] == 0) {
        const sys_entity* c = creator();
        if (c == nullptr) {
            close();
            return;
        }
        strike(*c);
        time[1] = damage_delay;
    }
    // Life is counted after the strike, so on tick 600 the thirtieth strike is still made before
    // the halo closes.
    time[0] -= 1;
    if (time[0] == 0) close();
}

void pro_ironhalo::on_end_step() {
    if (const sys_entity* c = creator()) {
        x = c->x;
        y = c->y;
    }
}

void pro_ironhalo::on_draw(eng::Gfx& g) {
    for (const Ring& r : kRings)
        g.draw_sprite_ext(sprite_index, r.frame, x, y, image_xscale * r.scale,
                          image_yscale * r.scale, image_angle * r.turn,
                          r.frame == 0 ? kGrey : image_blend, image_alpha);
}

pro_ironhalo& create_iron_halo(const sys_entity& caster, int level) {
    auto& p = *eng::rt().world.create_depth<pro_ironhalo>(caster.x, caster.y, caster.depth + 1);
    p.creater_id = caster.id();
    p.t_id = caster.t_id;
    p.damage = kDamageRatio * caster.e_status_3[0];
    p.skill_lv = level;
    return p;
}

}  // namespace vm
