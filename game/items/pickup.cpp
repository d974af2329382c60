/*
 * Moves, catches, takes and draws a pick-up, as the base that coins, buffs, consumables and
 * equipment build on. A step either fades a taken pick-up or runs its timers and then one motion:
 * flying to the player, falling or drifting. In is_get, 0 means it can be taken and 1 that it is
 * taken and fading; time[1] running out sets it to 0. The usual path is time[0] running out,
 * magnet_check setting m_move, fly closing in, and on_collision calling takes, then give.
 */
#include <algorithm>
#include <cmath>

#include "engine/collision/collision.h"
#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/blocks.h"
#include "game/assets/sprites_pickups.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/data/equip_bonus.h"
#include "game/effects/effect_objects.h"
#include "game/effects/effect_particle.h"
#include "game/items/pickups.h"
#include "game/widgets/tooltip.h"

namespace vm {

namespace {

constexpr Real kDown = 270;
constexpr Real kUp = 90;
// Behind the actors; a taken pick-up is drawn just in front of the player.
constexpr Real kPickupDepth = 10;
constexpr Real kFallGravity = 0.6;
constexpr Real kMagnetRetry = 5;
constexpr Real kSpin = 5;
constexpr int kDustParticle = 0;
constexpr int kDustCount = 4;
constexpr int kBonusMagnet = 22;
// Taken coins, equipment and consumables jump and fade; orbs and buff
// pick-ups grow and fade.
constexpr Real kTakenJump = -10;
constexpr Real kTakenFade = 0.045;
constexpr Real kTakenGrowth = 0.2;
constexpr Real kTakenGrowFade = 0.1;
constexpr Real kTooltipTime = 180;
constexpr Real kTooltipDepth = -1000;
// A growing, additive afterimage in front, following the player.
constexpr int kAfterimageGrowing = 1;
constexpr Real kAfterimageGrowth = 0.05;
constexpr Real kAfterimageFade = 0.05;
constexpr int kAfterimageAdditive = 1;
constexpr Real kAfterimageInFront = -1;
constexpr Real kShadowScale = 0.35;
constexpr Real kShadowAlpha = 0.4;

const eng::Collision& collision() {
    return eng::rt().collision;
}

sys_entity* player() {
    return eng::rt().world.get<sys_entity>(g2().player_id);
}

// Toward 0 by the slowdown; 0 once no larger than it.
Real slow_down(Real v, Real by) {
    if (std::abs(v) <= by) return 0;
    return v > 0 ? v - by : v + by;
}

}  // namespace

parent_item::parent_item() {
    depth = kPickupDepth;
    image_speed = 0;
}

// The range is scaled in place, so a second call would compound the bonus. A sum of 0.25 turns a
// range of 50 into floor(62.5) = 62.
void parent_item::magnet_bonus() {
    const sys_entity* p = player();
    if (p == nullptr) return;
    const bool any = std::any_of(p->e_status_item.begin(), p->e_status_item.end(),
                                 [](const auto& slot) { return slot[kBonusMagnet] > 0; });
    if (any) m_range = std::floor(m_range * (1 + equip_bonus_sum(p->e_status_item, kBonusMagnet)));
}

// Timers run on the hud's delta and motion on the game's, so the two can pass at different rates.
// live may destroy the pick-up, as a spent buff does, hence the test before anything moves it.
void parent_item::on_step() {
    const Real dt = delta_current;
    if (is_get == 1) {
        fade_out(dt);
        return;
    }
    count_down(delta_hud_current);
    live(dt);
    if (!alive()) return;
    if (m_move == 1)
        fly(dt);
    else if (falls_)
        fall(dt);
    else
        drift(dt);
    if (has_tooltip_) open_tooltip();
}

// A timer acts once, on the step that takes it from above 0 to 0 or less; at 0 or below it is off.
// magnet_check sets time[0] anew, and time[2] only holds back the tooltip.
void parent_item::count_down(Real dh) {
    if (time[0] > 0) {
        time[0] -= dh;
        if (time[0] <= 0) magnet_check();
    }
    if (time[1] > 0) {
        time[1] -= dh;
        if (time[1] <= 0) {
            time[1] = -1;
            is_get = 0;
        }
    }
    if (time[2] > 0) time[2] -= dh;
}

// A distance equal to m_range is still out of range. Clearing the speeds makes the flight start
// from rest, without the old throw in it.
void parent_item::magnet_check() {
    const sys_entity* p = player();
    if (p == nullptr || collision().distance_to_object(*this, *p) >= m_range) {
        time[0] = kMagnetRetry;
        return;
    }
    time[0] = -1;
    wspeed = 0;
    sspeed = 0;
    m_move = 1;
    caught();
}

// Here sspeed and wspeed are the distance of one step, with dt already in them, unlike in fall and
// drift. Past the cap both shrink by one factor, which keeps the direction: (6, 8) has length 10
// and under a cap of 5 becomes (3, 4).
void parent_item::fly(Real dt) {
    if (const sys_entity* p = player()) {
        const Real dir = eng::point_direction(x, y, p->x, p->y);
        const Real push = m_speed * dt;
        sspeed += eng::lengthdir_x(push, dir);
        wspeed += eng::lengthdir_y(push, dir);
        m_speed += m_min_speed;
        const Real length = std::hypot(sspeed, wspeed);
        const Real cap = m_max_speed * dt;
        if (length > cap) {
            sspeed *= cap / length;
            wspeed *= cap / length;
        }
    }
    x += sspeed;
    y += wspeed;
}

void parent_item::fall(Real dt) {
    if (landed_) return;
    const eng::Collision& col = collision();
    const Real move = wspeed * dt;
    // The extra pixel finds the floor under a resting item: at speed 0 the reach is 1, not 0.
    // Going up there is none, so the floor does not stop a bounce.
    const Real reach = wspeed >= 0 ? move + 1 : move;
    const eng::BBox b = bbox();
    // A jump-through platform is a floor only for what comes down on it from
    // above, and only for this test: it is never left solid. The whole strip
    // the move would cross is searched, so a fast fall cannot skip a thin one.
    eng::Instance* platform =
        reach > 0 ? col.collision_rectangle(b.left, b.bottom, b.right, b.bottom + reach,
                                            eng::type_of<block_jt_0>(), true, this)
                  : nullptr;
    // A platform that is already solid is left out, since clearing its flag afterwards would make
    // it passable. So is one whose top is above the item's bottom, which lets an item inside it
    // pass through.
    const bool lift = platform != nullptr && !platform->solid && platform->bbox_top() >= b.bottom;
    if (lift) platform->solid = true;
    const bool ground = !col.place_free(*this, x, y + reach);
    if (ground) {
        const bool falling = wspeed > 0;
        // The platform must stay solid through this move too, or it would not stop the item.
        // meet_ground comes after, as it overwrites the wspeed read here.
        col.move_contact_solid(*this, wspeed >= 0 ? kDown : kUp, std::abs(move));
        if (lift) platform->solid = false;
        meet_ground(falling);
        return;
    }
    if (lift) platform->solid = false;

    // A gravity above 0 also marks the item as in the air: on_draw leaves out the shadow and a
    // coin animates faster.
    wspeed_gravity = kFallGravity;
    wspeed += wspeed_gravity * dt;
    y += wspeed * dt;
    // Turned against the way it flies, as a thing tumbling through the air.
    if (spins_) item_angle -= kSpin * dt * (sspeed < 0 ? -1 : 1);
    if (sspeed != 0) {
        if (!col.place_free(*this, x + sspeed * dt, y)) sspeed = -sspeed;
        x += sspeed * dt;
        sspeed = slow_down(sspeed, sspeed_friction * dt);
    }
    keep_inside_room();
}

// Only a spinning thing that came down at speed is marked as landed, which ends its fall tests.
// Hitting a ceiling or resting at speed 0 just clears speed and gravity, and the floor is tested
// again next step.
void parent_item::meet_ground(bool falling) {
    wspeed = 0;
    wspeed_gravity = 0;
    if (!falling || !spins_) return;
    landed_ = true;
    const eng::BBox b = bbox();
    re_effect_particle(kDustParticle, 0, kDustCount, b.left, b.right, b.bottom, b.bottom,
                       kRegionRectangle, kSpreadEven);
    re_sound_control(this, land_sound, 0, 1);
}

void parent_item::caught() {
    item_angle = 0;
}

void parent_item::drift(Real dt) {
    y += wspeed * dt;
    wspeed = slow_down(wspeed, wspeed_friction * dt);
    x += sspeed * dt;
    sspeed = slow_down(sspeed, sspeed_friction * dt);
    keep_inside_room();
}

void parent_item::keep_inside_room() {
    const eng::BBox b = bbox();
    const auto width = static_cast<Real>(eng::rt().rooms.state().width);
    if (b.left < 0)
        x -= b.left;
    else if (b.right > width)
        x -= b.right - width;
}

void parent_item::fade_out(Real dt) {
    if (jumps_when_taken_) {
        wspeed += wspeed_gravity * dt;
        y += wspeed * dt;
        image_alpha -= kTakenFade * dt;
    } else {
        item_xscale += kTakenGrowth * dt;
        image_alpha -= kTakenGrowFade * dt;
    }
    if (image_alpha <= 0) instance_destroy();
}

// Contact is not enough: the magnet must have caught it, and the player's origin must lie within
// get_range. item_buff overrides this, having no magnet.
bool parent_item::takes(const sys_entity& p) const {
    return is_get == 0 && m_move == 1 && collision().distance_to_point(*this, p.x, p.y) < get_range;
}

// give is called last in the test because it hands out the reward and may refuse; then nothing
// below runs and is_get stays 0. Setting is_get to 1 keeps a later contact from giving twice.
void parent_item::on_collision(eng::Instance& other) {
    if (other.id() != g2().player_id || is_get != 0) return;
    auto* p = dynamic_cast<sys_entity*>(&other);
    if (p == nullptr || !takes(*p) || !give(*p)) return;
    depth = p->depth - 1;
    wspeed = 0;
    sspeed = 0;
    is_get = 1;
    if (jumps_when_taken_) {
        wspeed = kTakenJump;
        wspeed_gravity = kFallGravity;
    }
}

void parent_item::on_outside_room() {
    if (bbox_top() >= static_cast<Real>(eng::rt().rooms.state().height)) instance_destroy();
}

// Tried again each step until the delay is over and the pick-up is in view; clearing the flag then
// makes it open once.
void parent_item::open_tooltip() {
    if (time[2] > 0 || view_string.empty() || !in_view()) return;
    re_ui_tooltip(id(), x, y, g2().FONT_12, view_string, 1, 0, view_yoffset, kTooltipDepth,
                  kTooltipTime, view_blend, id());
    has_tooltip_ = false;
}

// Undoes a catch that give refused. With time[0] off the magnet does not pull at once again, and
// clearing landed_ lets it fall from where the flight ended, after moving up out of anything solid
// by at most its own height.
void parent_item::drop_back() {
    m_move = 0;
    m_speed = 0;
    time[0] = -1;
    wspeed = 0;
    sspeed = 0;
    landed_ = false;
    const eng::Collision& col = collision();
    if (!col.place_free(*this, x, y))
        col.move_outside_solid(*this, kUp, bbox_bottom() - bbox_top());
}

void parent_item::flash_player(const sys_entity& player, eng::Colour body, eng::Colour layers) {
    if (player.motion_blur == 1) return;
    const auto flash = [](const eng::Instance& source, Real xscale, eng::Colour tint,
                          eng::InstId follow) {
        re_effect_afterimage_call(source, source.x, source.y, kAfterimageGrowing, kAfterimageGrowth,
                                  xscale, source.image_yscale, kAfterimageFade, source.image_angle,
                                  tint, kAfterimageAdditive, kAfterimageInFront, follow, 0);
    };
    // The layers copy the body's pose, so they take its facing too.
    const Real xscale = player.image_xscale * player.e_direction;
    flash(player, xscale, body, player.id());
    for (const eng::InstId layer_id : player.e_layer_id) {
        if (const eng::Instance* layer = eng::rt().world.get(layer_id))
            flash(*layer, xscale, layers, player.id());
    }
}

bool parent_item::in_view() const {
    const eng::View& v = eng::rt().rooms.view();
    const eng::BBox b = bbox();
    return b.right >= v.x && b.left <= v.x + v.w && b.bottom >= v.y && b.top <= v.y + v.h;
}

void parent_item::on_draw(eng::Gfx& g) {
    if (!in_view()) return;
    // A shadow while it rests: no gravity, no magnet.
    if (falls_ && is_get != 1 && wspeed_gravity == 0 && m_move == 0) {
        static const eng::SpriteName kShadow{"shadow_spr"};
        const int shadow = kShadow.in(eng::rt().assets);
        if (shadow >= 0)
            g.draw_sprite_ext(shadow, 0, x, bbox_bottom(), kShadowScale, kShadowScale, 0,
                              eng::kBlack, kShadowAlpha * image_alpha);
    }
    draw_item(g);
}

void parent_item::draw_item(eng::Gfx& g) {
    // Equipment and consumables: the icon over the middle of the mask it
    // stands on.
    const Real cy = spins_ ? y - kItemIconSize / 2.0 : y;
    if (spins_) {
        draw_streak(g, x, cy, glow_colour, 1, 1, 0.8);
        draw_streak(g, x, cy, glow_colour, 0.5, 1.4, 0.6);
    }
    g.draw_sprite_ext(sprite_index, image_index, x, cy, item_xscale, item_xscale, item_angle,
                      image_blend, image_alpha);
}

void parent_item::draw_streak(eng::Gfx& g, Real at_x, Real at_y, eng::Colour colour, Real xscale,
                              Real yscale, Real alpha) const {
    static const eng::SpriteName kStreak{"eff_item_streak_spr"};
    const int streak = kStreak.in(eng::rt().assets);
    if (streak < 0) return;
    // Set only once the sprite is known to exist, and put back after the draw, so the icon drawn
    // next is not additive.
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(streak, 0, at_x, at_y, xscale, yscale, 0, colour, alpha * image_alpha);
    g.set_blend(eng::BlendMode::normal);
}

}  // namespace vm
