/*
 * Shows a spinning glow with a motion-blurred sprite over it, framed by particle bursts.
 * create_flame_flash places the instance, and on_create sets its alarm and throws the first burst
 * along with the flames. From then on on_step only turns the glow, while on_draw reads how far the
 * instance has moved since its previous position. The alarm ends it through expire with a second
 * flare.
 */
#include "game/actors/strikes/flame_flash.h"

#include "engine/core/math.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/effects/effect_particle.h"
#include "game/effects/motion_blur.h"

namespace vm {

namespace {

using eng::Real;

constexpr eng::Colour kOrange = 24831;
constexpr int kLife = 120;
constexpr int kFlare = 20;
constexpr int kFlames[] = {51, 52, 53};
constexpr int kFlareCount = 2;
constexpr int kFlameCount = 5;
constexpr Real kGlowScale = 2;

constexpr Real kAhead = 25;
constexpr Real kAbove = 90;

void flare(const eng::Instance& at) {
    re_effect_particle(kFlare, 0, kFlareCount, at.x, at.x, at.y, at.y, kRegionEllipse,
                       kSpreadGaussian);
}

}  // namespace

pro_flame_start::pro_flame_start() {
    image_blend = kOrange;
    image_speed = 0;
}

void pro_flame_start::on_create() {
    sprite_index = eng::rt().assets.find_sprite("pro_flame_start_spr");
    alarm[0] = kLife;
    flare(*this);
    const eng::BBox b = bbox();
    // The flames spread over the rectangle bbox() gives after the sprite is set, five of each
    // type, whereas the flare starts from a single point.
    for (const int type : kFlames)
        re_effect_particle(type, 0, kFlameCount, b.left, b.right, b.top, b.bottom, kRegionEllipse,
                           kSpreadGaussian);
}

// The flare comes before the destroy and uses the current position, so it bursts wherever the
// flash has been moved to. Destroying the instance directly skips this burst.
void pro_flame_start::expire() {
    flare(*this);
    instance_destroy();
}

void pro_flame_start::on_step() {
    // At 15 degrees a frame the glow makes a full turn in 24 frames at delta_current 1.
    angle_power += angle_speed * delta_current;
}

void pro_flame_start::on_draw(eng::Gfx& g) {
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(eng::rt().assets.find_sprite("eff_gold_light_spr"), 0, x, y,
                      kGlowScale * image_xscale, kGlowScale * image_yscale, angle_power,
                      image_blend, image_alpha);
    const Real moved = eng::point_distance(x, y, xprevious, yprevious);
    // Measured from the current position to the previous one, so the blur points backwards: a move
    // from x 100 to 130 gives a distance of 30 and a direction of 180. Standing still gives a
    // distance of 0.
    const Real back = eng::point_direction(x, y, xprevious, yprevious);
    re_effect_draw_motionblur(g, sprite_index, image_index, x, y, image_xscale, image_yscale,
                              image_angle, image_blend, image_alpha, moved, back, 0);
    g.set_blend(eng::BlendMode::normal);
}

pro_flame_start& create_flame_flash(const sys_entity& caster) {
    return *eng::rt().world.create<pro_flame_start>(caster.x + kAhead * caster.e_direction,
                                                    caster.y - kAbove);
}

}  // namespace vm
