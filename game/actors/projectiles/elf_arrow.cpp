/*
 * Flies an arrow with an attack box attached, then leaves it stuck where it hit until it fades.
 * create_elf_arrow fills in the shot and fires user event 0 to make the box; tick() then moves the
 * arrow and lets fly() look for a wall or a struck actor. Either stop sets hp to 0, which turns
 * tick() from flight towards stopped(). hit_check tells a stop from a spent range, and attack_hit
 * makes the change-over run once.
 */
#include "game/actors/projectiles/elf_arrow.h"

#include "engine/core/rng.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/projectiles/boxes.h"
#include "game/core/sound.h"
#include "game/effects/slash_streak.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSound = 121;
constexpr Real kQuiver = 10;
constexpr Real kHold = 60;
constexpr Real kFlightBoxLife = 5;
constexpr Real kFade = 0.1;
constexpr Real kStreakBelow = 20;
constexpr eng::Colour kStreakDark = 4038143;
constexpr eng::Colour kStreakBright = 1710802;

constexpr Real kAhead = 35;
constexpr Real kSpeed = 16;
constexpr Real kRange = 600;

}  // namespace

pro_elf_arrow::pro_elf_arrow() {
    hp = 180;
}

void pro_elf_arrow::on_create() {
    sprite_index = sprite_named("pro_elf_arrow_spr");
    const eng::SoundHandle h = re_sound_control(this, kSound, 1, 1);
    if (h > eng::kNoSoundHandle)
        eng::rt().audio.set_pitch(h, eng::game_rng().random_range(0.9, 1.2));
}

void pro_elf_arrow::make_box() {
    deter_id = projectile_box(*this, kBoxArrow, x, y, [this](sys_deter& b) {
                   b.d_target_x_knock = knockback_x;
                   b.d_target_motion = sitff_motion;
                   b.d_coord_follow = id();
                   b.d_id_caster = id();
               }).id();
}

// Looks for a stop after the move. A wall and an actor can both be found in one tick; the arrow
// then rides the actor, and grounded_check keeps it in place if that actor goes.
void pro_elf_arrow::fly() {
    if (in_solid()) {
        hp = 0;
        hit_check = 1;
        grounded_check = 1;
    }
    // Copied and cleared so that one hit is handled once; if the struck actor no longer exists, it
    // does not stop the arrow.
    const eng::InstId struck = is_hit;
    is_hit = 0;
    if (const sys_entity* a = eng::rt().world.get<sys_entity>(struck)) {
        hp = 0;
        hit_id = a->id();
        // With the arrow at 110 and the actor at 100, hit_x is 10; when the actor moves to 130,
        // stopped() puts the arrow at 140.
        hit_x = x - a->x;
        hit_y = y - a->y;
        hit_check = 1;
    }
    if (hit_check != 0) return;
    if (auto* box = eng::rt().world.get<sys_deter>(deter_id)) {
        box->d_trans_angle = direction;
        box->image_angle = direction;
        box->effect_count = kFlightBoxLife;
    }
}

// Its range is spent, or it stopped: it rides on what it stopped in, holds,
// then fades.
void pro_elf_arrow::stopped() {
    if (const sys_entity* a = eng::rt().world.get<sys_entity>(hit_id)) {
        x = a->x + hit_x;
        y = a->y + hit_y;
    } else if (grounded_check == 0) {
        instance_destroy();
        return;
    }
    // Both timers start together, so the 10 quiver ticks are the first of the 60 held ones; after
    // that alpha drops by 0.1 a tick.
    if (time[0] > 0) time[0] -= 1;
    if (time[1] > 0) {
        time[1] -= 1;
        return;
    }
    image_alpha -= kFade;
    if (image_alpha < 0) instance_destroy();
}

// The small streak of sparks where it stopped.
void pro_elf_arrow::streak() const {
    auto* s = eng::rt().world.create<slash_upper_effect_obj>(x, y + kStreakBelow);
    s->creater_id = creater_id;
    s->image_xscale = 0.7;
    s->image_yscale = 0.8;
    s->image_xscale_speed = 0.065;
    s->image_yscale_speed = 0.1;
    s->image_alpha_speed = 0.15;
    s->image_blend_1 = kStreakDark;
    s->image_blend_2 = kStreakBright;
    s->shot_dir = direction;
    s->move_speed = 5;
}

void pro_elf_arrow::tick() {
    move_straight();
    if (hit_check == 0) fly();
    if (hp > 0) return;
    if (attack_hit == 0) {
        if (hit_check == 1) {
            time[0] = kQuiver;
            time[1] = kHold;
            // move_straight() still runs for a stopped arrow, so its speed must be 0.
            speed_power = 0;
            streak();
        }
        attack_hit = 1;
        return;
    }
    stopped();
}

void pro_elf_arrow::on_draw(eng::Gfx& g) {
    if (!in_view()) return;
    Real angle = image_angle;
    if (time[0] > 0) {
        // Up to 20 degrees either way with 10 ticks left, 2 with one left; image_angle itself
        // stays unchanged.
        const Real reach = 2 * time[0];
        angle += static_cast<Real>(g.rng().irandom_range(-reach, reach));
    }
    g.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, angle,
                      image_blend, image_alpha);
}

pro_elf_arrow& create_elf_arrow(const sys_entity& caster, const ElfArrowShot& shot) {
    auto& p = *eng::rt().world.create<pro_elf_arrow>(caster.x + kAhead * caster.e_direction,
                                                     caster.y - shot.rise);
    p.creater_id = caster.id();
    p.t_id = caster.t_id;
    p.damage = shot.damage * caster.e_status_3[0];
    p.speed_power = kSpeed;
    p.direction = shot.heading;
    p.image_angle = shot.heading;
    p.hp = kRange;
    p.sitff_motion = shot.sitff_motion;
    p.knockback_x = shot.knockback_x;
    // Must follow the assignments above: make_box() reads the knockback and hurt base from these
    // fields.
    p.event_user(0);
    return p;
}

}  // namespace vm
