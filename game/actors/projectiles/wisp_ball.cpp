/*
 * Flies a ball and turns its end into a burst. tick moves it, then destroys it if hp has run out
 * or it touches another team, and both endings go through on_destroy, which gives off the
 * particles and places the one box. The element picks the look in both places through look_of,
 * whose null result means a plain ball.
 */
#include "game/actors/projectiles/wisp_ball.h"

#include <array>

#include "engine/core/rng.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/projectiles/boxes.h"
#include "game/effects/effect_particle.h"

namespace vm {

namespace {

using eng::Real;

// By element 1-6: its tint, the sparks it trails (1 in 10 a tick) and the
// burst it ends with.
struct Look {
    eng::Colour tint;
    int trail;
    int burst;
};
constexpr std::array<Look, 6> kLooks = {{
    {4235519, 80, 20},
    {16711680, 81, 23},
    {16776960, 82, 63},
    {32768, 83, 65},
    {8388736, 84, 67},
    {65535, 85, 70},
}};
constexpr int kTrailChance = 10;
constexpr int kBurstCount = 2;
constexpr int kFirstStatusProc = 13;

constexpr Real kSpeed = 16;
constexpr Real kRange = 600;
constexpr Real kDamageRatio = 0.3;

const Look* look_of(int element) {
    // Anything outside 1 to 6 counts as plain. The test must come before the cast, where element 0
    // would turn -1 into a huge index.
    if (element < 1 || element > 6) return nullptr;
    return &kLooks[static_cast<std::size_t>(element - 1)];
}

}  // namespace

void pro_wisp_ball::on_create() {
    sprite_index = sprite_named("pro_wisp_ball_spr");
}

void pro_wisp_ball::tick() {
    move_straight();
    if (hp <= 0 || touches_other_team()) {
        instance_destroy();
        return;
    }
    const Look* look = look_of(element);
    if (look == nullptr) return;
    image_blend = look->tint;
    const eng::BBox b = bbox();
    re_effect_particle(look->trail, 0, -kTrailChance, b.left, b.right, b.top, b.bottom,
                       kRegionEllipse, kSpreadGaussian);
}

void pro_wisp_ball::on_destroy() {
    const Look* look = look_of(element);
    if (look != nullptr)
        re_effect_particle(look->burst, 0, kBurstCount, x, x, y, y, kRegionEllipse,
                           kSpreadGaussian);
    // The particles above are shown even when the caster is gone; only the box needs it.
    if (creator() == nullptr) return;
    projectile_box(*this, kBoxWispBurst, x, y, [this, look](sys_deter& b) {
        // One draw sets both fields, so they are either both 0 or both 2.
        const auto reaction = static_cast<Real>(eng::game_rng().choose({0, 2}));
        b.d_target_motion = reaction;
        b.d_target_stiff = reaction;
        if (look == nullptr) return;
        b.d_type_element = element;
        // Elements 1 to 6 give 14 to 19.
        b.d_type_buff = kFirstStatusProc + element;
    });
}

void pro_wisp_ball::on_draw(eng::Gfx& g) {
    if (!in_view()) return;
    g.set_blend(eng::BlendMode::add);
    g.draw_self(*this);
    g.set_blend(eng::BlendMode::normal);
}

pro_wisp_ball& create_wisp_ball(const eng::Instance& pet, const sys_entity& caster, Real heading,
                                int element) {
    auto& p = *eng::rt().world.create<pro_wisp_ball>(pet.x, pet.y);
    p.creater_id = caster.id();
    p.t_id = caster.t_id;
    p.damage = kDamageRatio * caster.e_status_3[0];
    p.speed_power = kSpeed;
    p.direction = heading;
    p.image_angle = heading;
    p.element = element;
    // tick ends the ball once hp is 0 or less, so the range is stored there.
    p.hp = kRange;
    return p;
}

}  // namespace vm
