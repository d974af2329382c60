/*
 * Shows what is left after a death: a blinking player sprite, and dust pieces thrown from a
 * monster. death_dust_burst() makes the pieces, gives them their speeds and counts them; each
 * piece then flies, rests and fades, and takes itself off the count when destroyed. A piece has no
 * state field: item_time equal to item_time_max means that it is still in the air.
 */
#include "game/effects/death_effects.h"

#include <cmath>
#include <cstdint>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/effect_common.h"

namespace vm {

namespace {

constexpr eng::Real kDustGravity = 0.6;
constexpr eng::Real kDustFade = 0.1;
constexpr eng::Real kDown = 270;
constexpr eng::Real kUp = 90;

}  // namespace

void eff_player_die_obj::on_step() {
    if (blink_time > 0) --blink_time;
}

void eff_player_die_obj::on_draw(eng::Gfx& g) {
    // While blinking, only the frames with an even count left show it.
    if (blink_time > 0 && blink_time % 2 != 0) return;
    g.draw_self(*this);
}

eff_deathdust::eff_deathdust() {
    image_speed = 0;
    if (eng::has_rt()) sprite_index = eng::rt().assets.find_sprite("eff_deathdust_spr");
}

void eff_deathdust::on_create() {
    auto& rng = effect_rng();
    image_index = static_cast<eng::Real>(rng.irandom(2));
    image_angle = rng.random(360);
    depth = static_cast<eng::Real>(rng.irandom_range(-2, 2));
    const eng::Real size = rng.choose({0.4, 0.7, 1.0});
    image_xscale = size;
    image_yscale = size;
    item_time_max = static_cast<eng::Real>(rng.irandom_range(10, 120));
    item_time = item_time_max;
}

// Keeps the size and sets only the sign, so calling it again doesn't flip the piece back. A speed
// of 0 faces right.
void eff_deathdust::face_motion() {
    const eng::Real size = image_xscale < 0 ? -image_xscale : image_xscale;
    image_xscale = sspeed < 0 ? -size : size;
}

void eff_deathdust::on_step() {
    // Landing takes 1 off item_time, which ends this branch for good. With a maximum of 10, the
    // landing leaves 9, nine more frames bring it to 0, and the fade starts on the next.
    if (item_time == item_time_max) {
        fly();
        return;
    }
    if (item_time > 0) {
        item_time -= 1;
        return;
    }
    image_alpha -= kDustFade;
    // Only an opacity below 0 ends the piece, so the fade takes about 11 frames at 0.1 each.
    if (image_alpha < 0) instance_destroy();
}

void eff_deathdust::fly() {
    const EffectActorReads& reads = effect_actor_reads();
    const eng::Collision& col = eng::rt().collision;
    const eng::Real px = x;
    // The probe looks ahead to where the feet will be, one pixel further when not rising, so that
    // floor directly below is found even at speed 0.
    const eng::Real py = bbox_bottom() + wspeed + (wspeed >= 0 ? 1 : 0);
    // A platform is floor only for a piece that meets it from above.
    eng::Instance* platform = nullptr;
    if (reads.platform != eng::kNoType) {
        platform = col.collision_point(px, py, reads.platform, true, this);
        // Solid only for the length of this call, so that move_contact_solid() stops at the
        // platform; the last line of the function clears it again.
        if (platform != nullptr && platform->bbox_top() >= bbox_bottom())
            platform->solid = true;
        else
            platform = nullptr;
    }
    const auto geometry_at = [&](eng::Real gx, eng::Real gy) {
        return reads.geometry != eng::kNoType &&
               col.collision_point(gx, gy, reads.geometry, true, this) != nullptr;
    };
    if (platform == nullptr && !geometry_at(px, py)) {
        wspeed += kDustGravity * delta_current;
        y += wspeed * delta_current;
        if (sspeed != 0) {
            if (geometry_at(x + sspeed, y)) sspeed = -sspeed;
            x += sspeed * delta_current;
        }
    } else {
        // Closes the gap to the surface, moving at most the distance of one tick. A piece that
        // meets geometry while rising is moved up instead, and stops there too.
        if (wspeed != 0) col.move_contact_solid(*this, wspeed >= 0 ? kDown : kUp, std::abs(wspeed));
        wspeed = 0;
        sspeed = 0;
        item_time -= 1;
    }
    if (platform != nullptr) platform->solid = false;
}

void eff_deathdust::on_outside_room() {
    instance_destroy();
}

void eff_deathdust::on_destroy() {
    --g2().death_dust_count;
}

// The count goes up here and down in on_destroy(), so a piece made in another way would lower it
// without having raised it. The cap is tested once per burst and can be overshot: with 19 live
// pieces and a maximum of 20, a burst of 5 leaves 24.
void death_dust_burst(eng::Real x, eng::Real y, eng::Real sspeed) {
    global2& g = g2();
    // One test per death, before the pieces: at the low preset the live
    // pieces are capped.
    if (g.low_mode == 0 && g.death_dust_count >= g.death_dust_max) return;
    auto& rng = effect_rng();
    const std::int64_t pieces = 2 + rng.irandom(3);
    for (std::int64_t i = 0; i < pieces; ++i) {
        auto* d = eng::rt().world.create<eff_deathdust>(x, y);
        d->wspeed = rng.random_range(-16, -6);
        d->sspeed = sspeed + static_cast<eng::Real>(rng.irandom_range(-5, 5));
        ++g.death_dust_count;
    }
}

}  // namespace vm
