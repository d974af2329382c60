/*
 * Moves an actor by gravity, ground contact, slopes and friction, one tick at a time. The ground
 * test comes first and leaves its answer in is_ground and the platform it found in
 * local_passsolid; the vertical step then falls or settles by that answer. The horizontal step
 * follows and takes wspeed and e_gravity both at 0 as the sign of standing. The release comes
 * after both moves, which need the platform solid, and in hit-stop the hold replaces them.
 */
#include <algorithm>
#include <cmath>

#include "engine/collision/collision.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/actor_tick.h"
#include "game/actors/blocks.h"
#include "game/assets/sprites_actors.h"
#include "game/core/sound.h"
#include "game/data/entity_flags.h"
#include "game/effects/effect_particle.h"

namespace vm {

namespace {

constexpr Real kDown = 270;
constexpr Real kUp = 90;
constexpr int kDustParticle = 0;
constexpr int kDustCount = 5;
constexpr Real kDustReach = 10;
constexpr Real kDustFromSpeed = 3;
constexpr int kSoundCallLanding = 10;
constexpr Real kWobblePower = 0.3;

constexpr Real kStandIdle = 0;
constexpr Real kStandSettling = 0.5;
constexpr Real kStandAirborne = 3;
constexpr Real kStandLanding = 3.5;
constexpr Real kStandHurt = 4;
constexpr Real kStandActing = 5;

const eng::Collision& collision() {
    return eng::rt().collision;
}

// Ids up to 999 (the characters and the treasure box) fall, land and settle
// through the character motions; every other actor through falling alone.
bool player_type(const sys_entity& e) {
    return e.e_id < kEntityFirstMonster;
}

// Whether the actor shows the sprite that starting motion m would show.
bool shows_motion(const sys_entity& e, int m) {
    const int sprite = e.e_sprite.row(m).sprite;
    if (sprite == kSpriteBlank) return e.sprite_index == kBlankSprite;
    // A row that keeps the sprite has a negative number and so never counts as shown.
    return sprite >= 0 && e.sprite_index == sprite;
}

void dust(const sys_entity& e, Real edge_y) {
    const eng::BBox b = e.bbox();
    re_effect_particle(kDustParticle, 0, kDustCount, b.left - kDustReach, b.right + kDustReach,
                       edge_y, edge_y, kRegionEllipse, kSpreadGaussian);
}

void airborne(sys_entity& e) {
    const Real gravity = e.e_physics[0];
    e.e_gravity = gravity;
    e.wspeed = std::min(e.wspeed + gravity, e.e_physics[1]);
    // Moves without a collision test: in a fall the ground test has already looked one pixel past
    // the old wspeed, which covers a gravity of up to 1 per tick.
    e.y += e.wspeed;
    if (e.e_stand != kStandHurt && e.e_stand != kStandActing) {
        const bool player = player_type(e);
        if (e.wspeed > 0) {
            if (player) {
                // Either falling sprite will do, or the fall start would begin again on each tick
                // of the fall.
                if (!shows_motion(e, motion::kFalling) && !shows_motion(e, motion::kFallStart))
                    re_e_motion(e, motion::kFallStart, 1, 1, 1);
            } else if (!shows_motion(e, motion::kFalling)) {
                re_e_motion(e, motion::kFalling, 1, 1, 0);
            }
        } else if (!shows_motion(e, motion::kRising)) {
            re_e_motion(e, motion::kRising, 1, 1, player ? 1 : 0);
        }
        e.e_stand = kStandAirborne;
    }
    // Block 11 takes the tick off again: a hurt actor stays hurt until it lands.
    if (e.e_stand == kStandHurt && e.e_motion_delay > 0) e.e_motion_delay += 1;
}

// The move onto the floor (or up to the ceiling) with its dust; answers
// whether it was a landing.
bool contact(sys_entity& e) {
    const bool landing = e.wspeed > 0;
    collision().move_contact_solid(e, e.wspeed >= 0 ? kDown : kUp, std::abs(e.wspeed));
    if (!e.visible) return landing;
    if (landing) {
        if (e.wspeed > kDustFromSpeed) {
            // The box is read after the contact move, so the dust lies at the floor and not where
            // the fall began.
            dust(e, e.bbox_bottom());
            re_sound_call(&e, kSoundCallLanding);
        }
    } else {
        dust(e, e.bbox_top());
    }
    return landing;
}

void player_landing(sys_entity& e) {
    if (e.e_stand == kStandAirborne || e.e_stand == kStandActing) {
        if (e.e_stand == kStandActing) {
            e.temp_double_key = 0;
            e.ratio_sspeed = 1;
        }
        // A character still acting in another motion, such as a skill, keeps that motion and its
        // stance through the landing.
        if (e.e_stand == kStandAirborne || shows_motion(e, motion::kAirAttack)) {
            // Reset 0 skips re_timeline_reset, so the cancel windows stay as they are.
            re_e_motion(e, motion::kLanding, 1, 0, 1);
            re_controll_key_atkreset(e);
            e.e_stand = kStandLanding;
        }
    }
    e.e_skill_limit = 0;
    e.e_attack_limit = 0;
}

void on_ground(sys_entity& e) {
    const bool player = player_type(e);
    // A speed left over means contact in this tick. That includes a ceiling met while rising:
    // there is no landing, the speed is cleared below, and the fall begins once the ground test
    // finds nothing underneath.
    if (e.wspeed != 0) {
        const bool landing = contact(e);
        if (player && landing) player_landing(e);
        if (!player && entity_flag(e, kFlagWobble) == 1) e.w_power = kWobblePower;
    } else {
        // Both tests run in one call, so an airborne stance passes through 0.5 to idle at once. A
        // character in the landing stance 3.5 is left alone.
        if (e.e_stand == kStandAirborne) e.e_stand = kStandSettling;
        if (e.e_stand == kStandSettling) {
            re_e_motion(e, motion::kIdle, 1, 1, player ? 1 : 0);
            e.e_stand = kStandIdle;
        }
    }
    // The horizontal step follows slopes downwards only while both values are 0.
    e.e_gravity = 0;
    e.wspeed = 0;
}

}  // namespace

void entity_ground_test(sys_entity& self) {
    const eng::Collision& col = collision();
    const eng::BBox b = self.bbox();
    // One pixel extra finds the floor under a standing actor. With the feet at 100 and wspeed 4
    // the line lies at 105: a platform top at 103 carries the actor, one at 98 lets it through.
    const Real reach = self.wspeed >= 0 ? self.wspeed + 1 : self.wspeed;
    const Real line_y = b.bottom + reach;
    eng::Instance* platform = col.collision_line(b.left, line_y, b.right, line_y,
                                                 eng::type_of<block_jt_0>(), true, &self);
    if (platform != nullptr) {
        self.local_passsolid = platform->id();
        self.is_ground = 0;
        // A platform whose top is at or below the feet is met from above.
        if (platform->bbox_top() >= b.bottom) {
            platform->solid = true;
            self.is_ground = 1;
        }
        return;
    }
    self.local_passsolid = eng::kNoone;
    self.is_ground = col.place_free(self, self.x, self.y + reach) ? 0 : 1;
}

void entity_vertical_physics(sys_entity& self) {
    if (self.is_ground == 0)
        airborne(self);
    else
        on_ground(self);
    // The count waits while the actor is hurt. The stock goes on the tick after the time reaches
    // 0, so it still holds during the last counted tick.
    if (self.hit_b_recover_time == 0)
        self.hit_b_recover_stock = 0;
    else if (self.e_motion_delay < 0)
        self.hit_b_recover_time -= 1;
}

void entity_horizontal_step(sys_entity& self) {
    if (self.sspeed == 0 && self.sspeed_fix == 0) return;
    const eng::Collision& col = collision();
    const Real s = self.sspeed + self.sspeed_fix;
    // The height one step may climb or drop. With a grade of 1, a step of 4 allows 4 px and a step
    // of 0.5 still allows 1.
    const Real limit = self.vertical_grade * std::max<Real>(1, std::abs(s));
    self.vertical_limit = limit;
    if (col.place_free(self, self.x + s, self.y)) {
        self.x += s;
        if (self.wspeed == 0 && self.e_gravity == 0) {
            // Down a slope as far as the limit; a deeper drop is a ledge,
            // and the fall starts on the next tick.
            const Real old_y = self.y;
            col.move_contact_solid(self, kDown, std::ceil(limit));
            const bool floor = !col.place_free(self, self.x, self.y + 1);
            if (!floor || self.y - old_y >= limit) self.y = old_y;
        }
    } else if (col.place_free(self, self.x + s, self.y - limit)) {
        // The step is taken at the raised height and the actor is then lowered onto the surface:
        // with a limit of 4, a rise of 2 px ends 2 px up.
        self.x += s;
        self.y -= limit;
        col.move_contact_solid(self, kDown, limit);
    } else {
        self.sspeed = 0;
        self.sspeed_fix = 0;
    }

    const eng::BBox b = self.bbox();
    const auto room_width = static_cast<Real>(eng::rt().rooms.state().width);
    if (b.left < 0)
        self.x -= b.left;
    else if (b.right > room_width)
        self.x -= b.right - room_width;

    const Real friction = self.e_physics[2];
    // Stops at 0 instead of swinging past it: with friction 0.5, a speed of 3 becomes 2.5 and one
    // of 0.4 becomes 0.
    if (std::abs(self.sspeed) > friction)
        self.sspeed -= self.sspeed > 0 ? friction : -friction;
    else
        self.sspeed = 0;
    self.sspeed_fix = 0;
}

void entity_hit_stop_hold(sys_entity& self) {
    // Makes up for the 1 that entity_countdowns takes off later in the same tick.
    if (self.e_motion_delay > 0) self.e_motion_delay += 1;
    if (self.e_ai_time > 0) self.e_ai_time += 1;
    self.hold_rates();
}

void entity_platform_release(sys_entity& self) {
    if (self.local_passsolid == eng::kNoone) return;
    // Looked up again by id, since the platform may have gone since the ground test.
    if (auto* platform = eng::rt().world.get<block_jt_0>(self.local_passsolid))
        platform->solid = false;
}

}  // namespace vm
