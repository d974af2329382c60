/*
 * Drives an actor mainly by pressing the keys of its virtual controller. re_entity_ai runs the
 * skill rows, then a decision by state (idle, wander, chase) or by the after-attack pause, then
 * the chase countdown. Two counters pace this: re_entity_ai_clock spaces the decisions, and
 * re_entity_ai_timer runs e_ai_time down, redraws an idle or wandering state at 0 and may search
 * for a target. Decisions refill e_ai_time once it is 0 or less; the run and jump chances count
 * only while it equals 1. enemy_near carries the target from the search to the chase.
 */
#include "game/actors/actor_ai.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/blocks.h"
#include "game/core/global2.h"
#include "game/data/entity_flags.h"
#include "game/effects/effect_objects.h"

namespace vm {

namespace {

// AI types (e_ai[0][0]).
constexpr Real kAiNone = -1;
// The one type for which re_entity_ai_timer starts a search.
constexpr Real kAiSeeks = 2;

// AI states (e_ai_stand).
constexpr Real kIdle = 0;
constexpr Real kWander = 1;
constexpr Real kChase = 2;

// After-attack behaviours (e_ai_db_atk_b_type).
constexpr Real kAfterStand = -1;
constexpr Real kAfterWander = 0;
constexpr Real kAfterCloseIn = 1;
constexpr Real kAfterKeepAway = 2;

// e_stand values the AI tests.
constexpr Real kWalking = 1;
constexpr Real kRunning = 2;
constexpr Real kAirborne = 3;
constexpr Real kHurt = 4;
constexpr Real kActing = 5;

constexpr Real kDecisionMin = 60;
constexpr Real kDecisionMax = 120;
// Chance settings are compared with a draw up to this value, so a setting of 30 passes about 30
// times in 100.
constexpr Real kKeyRange = 100;
// How far past its speed the actor probes for a floor ahead, and for the
// floor that a jump toward a higher target would leave; both probes look the
// same depth below the step height.
constexpr Real kFloorProbe = 32;
constexpr Real kHighTargetProbe = 64;
constexpr Real kFloorProbeDrop = 32;
constexpr Real kNoTargetPriority = 100000000;
constexpr Real kAlertAbove = 20;
constexpr Real kRunRatio = 2;

constexpr int kAfterimageSquash = 3;
constexpr int kAfterimageColourBlend = 3;
constexpr Real kAfterimageFade = 0.05;

constexpr Real kDown = 270;
constexpr Real kUp = 90;

const eng::Collision& collision() {
    return eng::rt().collision;
}

bool on(Real flag) {
    return flag >= 1;
}

Real ai_type(const sys_entity& e) {
    return e.e_ai[0][0];
}

bool may_jump(const sys_entity& e) {
    return on(e.e_ai[0][2]);
}

Real move_speed(const sys_entity& e) {
    return e.e_status_3[5];
}

Real hp(const sys_entity& e) {
    return e.e_status_1[1];
}

// Looked up on every use because the link can outlive the actor it names; callers have to handle
// null.
sys_entity* target(const sys_entity& e) {
    return e.enemy_near == eng::kNoone ? nullptr : eng::rt().world.get<sys_entity>(e.enemy_near);
}

Real decision_time() {
    return static_cast<Real>(eng::game_rng().irandom_range(kDecisionMin, kDecisionMax));
}

// --- the controller, as the AI presses it -------------------------------------

// -1 left, 1 right; the other direction is let go.
void press(sys_entity& e, Real dir) {
    e.key_input_left = dir < 0 ? 1 : 0;
    e.key_input_right = dir < 0 ? 0 : 1;
}

void release_walk(sys_entity& e) {
    e.key_input_left = 0;
    e.key_input_right = 0;
}

void release_jump(sys_entity& e) {
    e.key_input_jump = 0;
    e.key_input_jump_pressed = 0;
}

void jump(sys_entity& e) {
    e.key_input_jump = 1;
    e.key_input_jump_pressed = 1;
}

// Right when the target lies right of the actor, else left: a target at the
// same x is left.
Real toward(const sys_entity& e, const sys_entity& t) {
    return e.x < t.x ? 1 : -1;
}

void face(sys_entity& e, const sys_entity& t) {
    e.e_direction = toward(e, t);
}

void random_facing(sys_entity& e) {
    if (entity_flag(e, kFlagFixedFacing) == 0) e.e_direction = eng::game_rng().choose({-1.0, 1.0});
}

// Both callers test for kWalking first, so the run motion is started once and not restarted while
// the actor is already running.
void run(sys_entity& e) {
    e.e_stand = kRunning;
    re_e_motion(e, motion::kRun, move_speed(e), 1, 1);
    e.ratio_sspeed = kRunRatio;
}

// --- what the actor sees --------------------------------------------------

// The side's floor probe: the mask past this tick's signed speed and below
// the step height finds nothing solid.
bool no_floor_ahead(const sys_entity& e, Real side, Real reach) {
    // With side 1, a speed of 3, a reach of 32 and a vertical_limit of 8, the mask is tested at x
    // + 35 and y + 40. A floor a little lower than the actor's own therefore still counts as
    // floor.
    const Real s = e.sspeed + e.sspeed_fix;
    return collision().place_free(e, e.x + side * (s + reach),
                                  e.y + e.vertical_limit + kFloorProbeDrop);
}

// A wall higher than a step where this tick's move would go.
bool blocked_ahead(const sys_entity& e) {
    // The speed is added to xprevious, not x, so a move already made this tick is not counted
    // twice. Raising the mask by vertical_limit keeps low steps out: with a limit of 8, a 6 pixel
    // step does not block but a 20 pixel wall does.
    const Real s = e.sspeed + e.sspeed_fix;
    return !collision().place_free(e, e.xprevious + s, e.y - e.vertical_limit);
}

// From top point to top point; platforms block only where asked, so a chase
// goes on seeing through what hides a target from the search.
bool sight_blocked(sys_entity& e, const sys_entity& t, bool platforms_block) {
    const eng::Collision& col = collision();
    // The line joins the tops of both boxes, so a wall that stays below it does not hide the
    // target.
    const Real y1 = e.bbox_top();
    const Real y2 = t.bbox_top();
    bool blocked =
        col.collision_line(e.x, y1, t.x, y2, eng::type_of<block_0>(), true, &e) != nullptr;
    if (!blocked && platforms_block)
        blocked =
            col.collision_line(e.x, y1, t.x, y2, eng::type_of<block_jt_0>(), true, &e) != nullptr;
    e.linecheck = blocked ? 1 : 0;
    return blocked;
}

// --- the patrol box -------------------------------------------------------

bool left_of_box(const sys_entity& e) {
    // With patrol_x 500 and e_ai_patrol_x 100 this holds below x 400; the edge itself is still
    // inside.
    return e.patrol_x - e.e_ai_patrol_x > e.x;
}

bool right_of_box(const sys_entity& e) {
    return e.patrol_x + e.e_ai_patrol_x < e.x;
}

// Only the edge on the given side is tested, so an actor outside the box that already walks back
// is not turned round again.
bool outside_box_on(const sys_entity& e, Real side) {
    return side < 0 ? left_of_box(e) : right_of_box(e);
}

bool outside_box_vertically(const sys_entity& e) {
    return e.patrol_y - e.e_ai_patrol_y > e.y || e.patrol_y + e.e_ai_patrol_y < e.y;
}

// The centre follows the patrol target; answers whether the target exists.
bool follow_patrol_target(sys_entity& e) {
    // A target that no longer exists is forgotten, but the box stays on at the last centre copied.
    // While it exists, patrolling is forced on.
    if (e.e_ai_patrol_target == eng::kNoone) return false;
    const eng::Instance* t = eng::rt().world.get(e.e_ai_patrol_target);
    if (t == nullptr) {
        e.e_ai_patrol_target = eng::kNoone;
        return false;
    }
    e.e_ai_patrol = 1;
    e.patrol_x = t->x;
    e.patrol_y = t->y;
    return true;
}

// Back to the patrol centre, settled on whatever floor lies below it (never
// searched deeper than the room) or lifted out of what it stands in.
void return_to_patrol_centre(sys_entity& e) {
    const eng::Collision& col = collision();
    const auto room_height = static_cast<Real>(eng::rt().rooms.state().height);
    // The position is set first because the free test and both settling moves work from the
    // centre.
    e.x = e.patrol_x;
    e.y = e.patrol_y;
    if (col.place_free(e, e.x, e.y))
        col.move_contact_solid(e, kDown, room_height);
    else
        col.move_outside_solid(e, kUp, room_height);
    if (auto* image = re_effect_afterimage_call(
            e, e.x, e.y, kAfterimageSquash, 0, e.image_xscale * e.e_direction, e.image_yscale,
            kAfterimageFade, e.image_angle, eng::kWhite, kAfterimageColourBlend, 0, eng::kNoone, 0))
        image->depth = e.depth - 1;
}

// Counted in decisions: a check every e_ai_patrol_return of them, while a
// target is known.
void patrol_return(sys_entity& e) {
    if (e.e_ai_patrol_return <= 0) return;
    sys_entity* t = target(e);
    if (t == nullptr) return;
    // The counter starts at -1, so the first decision with a known target checks at once. After
    // that, a setting of 120 checks on every 120th such decision; chase refills the counter
    // whenever it has a target.
    e.patrol_r_time -= 1;
    if (e.patrol_r_time > 0) return;
    const bool hidden = sight_blocked(e, *t, true);
    // Being hidden is enough to send the actor back, but being outside counts only when it is out
    // of the box both sideways and vertically.
    const bool outside = (left_of_box(e) || right_of_box(e)) && outside_box_vertically(e);
    if (hidden || outside) return_to_patrol_centre(e);
    e.patrol_r_time = e.e_ai_patrol_return;
}

// --- the decision's cases ------------------------------------------------

void after_attack(sys_entity& e) {
    // Built from the original value each time, so the factors never pile up: 2 * 1.5 * 0.5 gives
    // 1.5. While chase_time is 0 or more, chase_countdown runs later in the same call and replaces
    // this speed.
    e.e_physics[5] = e.e_physics_orig[5] * move_speed(e) * e.e_ai_db_atk_b_speed;
    if (may_jump(e) && e.e_ai_time == 1 && e.e_ai_random_key < e.e_ai_db_atk_b_jump_rand) jump(e);
    sys_entity* t = target(e);
    const Real kind = e.e_ai_db_atk_b_type;
    if (kind == kAfterStand) {
        if (e.e_ai_time <= 0) e.e_ai_time = decision_time();
        release_walk(e);
        release_jump(e);
        if (t != nullptr) face(e, *t);
        return;
    }
    if (kind == kAfterWander) {
        if (e.e_ai_time <= 0) {
            e.e_ai_time = decision_time();
            e.e_direction = eng::game_rng().choose({-1.0, 1.0});
        }
        press(e, e.e_direction);
        if (no_floor_ahead(e, e.e_direction, kFloorProbe)) {
            e.e_direction = -e.e_direction;
            press(e, e.e_direction);
        }
        return;
    }
    // Without a target, or with another kind, the keys stay as they were.
    if (t == nullptr || (kind != kAfterCloseIn && kind != kAfterKeepAway)) return;
    Real dir = 0;
    if (kind == kAfterCloseIn) {
        if (e.e_ai_time <= 0) e.e_ai_time = decision_time();
        // Inside the attack range neither test holds, so the actor stops and faces the target.
        // With x 100 and a range of 40, a target at 150 is approached and one at 130 is not.
        if (e.x + e.e_ai_atk_range_x < t->x)
            dir = 1;
        else if (e.x - e.e_ai_atk_range_x > t->x)
            dir = -1;
    } else {
        if (e.e_ai_time <= 0) {
            e.e_ai_time = decision_time();
            // Drawn only together with a new decision time, so the distance to keep does not
            // jitter from tick to tick. With 80 drawn, a target 50 pixels away is backed off from
            // and one 100 away is just faced.
            e.e_ai_range_temp =
                static_cast<Real>(eng::game_rng().irandom_range(e.e_ai_atk_range_x, e.e_ai[1][0]));
        }
        const bool close = std::abs(t->x - e.x) < e.e_ai_range_temp;
        if (close && e.x < t->x)
            dir = -1;
        else if (close && t->x < e.x)
            dir = 1;
    }
    if (dir != 0) {
        press(e, dir);
        if (may_jump(e) && blocked_ahead(e)) jump(e);
    } else {
        release_walk(e);
        release_jump(e);
        face(e, *t);
    }
}

void idle(sys_entity& e) {
    // Only the state changes here; this call still ends standing, and walking after the target
    // begins with the next decision.
    if (follow_patrol_target(e) && (left_of_box(e) || right_of_box(e))) e.e_ai_stand = kWander;
    patrol_return(e);
    if (e.e_ai_time <= 0) {
        random_facing(e);
        e.e_ai_time = decision_time();
    }
    release_walk(e);
}

void wander(sys_entity& e) {
    if (e.e_stand == kWalking && on(e.e_ai_run)) {
        if (e.distance > e.e_ai_run_range) {
            if (e.e_ai_time == 1 && e.e_ai_random_key < e.e_ai_run_rand) run(e);
        } else {
            // When the distance is within e_ai_run_range, which includes the 0 left when no target
            // is known, only straying far from the patrol centre starts a run. A box of 100 and a
            // run range of 200 allow 300 pixels to either side.
            const Real reach = e.e_ai_patrol_x + e.e_ai_run_range;
            if (e.x < e.patrol_x - reach || e.x > e.patrol_x + reach) run(e);
        }
    }
    follow_patrol_target(e);
    patrol_return(e);
    if (e.e_ai_time <= 0) {
        random_facing(e);
        e.e_ai_time = decision_time();
    }
    const Real side = e.e_direction < 0 ? -1 : 1;
    press(e, side);
    bool turn = false;
    if (on(e.e_ai_patrol)) {
        if (outside_box_on(e, side)) {
            e.e_direction = -side;
            press(e, -side);
        }
        if (may_jump(e)) {
            if (blocked_ahead(e)) jump(e);
        } else {
            // side still holds the direction from before the turn above, so turning again sets the
            // same -side instead of flipping back. Actors that may jump skip this floor test while
            // patrolling.
            turn = no_floor_ahead(e, side, kFloorProbe) || outside_box_on(e, side);
        }
    } else {
        turn = no_floor_ahead(e, side, kFloorProbe);
    }
    if (turn) {
        e.e_direction = -side;
        press(e, -side);
    }
}

void chase(sys_entity& e) {
    sys_entity* t = target(e);
    if (t == nullptr) {
        e.e_ai_stand = kIdle;
        return;
    }
    if (e.e_ai_patrol_return > 0) e.patrol_r_time = e.e_ai_patrol_return;
    if (e.e_ai_time <= 0) e.e_ai_time = decision_time();
    e.chase_range_x = e.e_ai[2][1];
    e.chase_range_y = e.e_ai[2][2];
    const Real dx = std::abs(t->x - e.x);
    const Real dy = std::abs(t->y - e.y);
    // Out of range or out of sight, the keys stay pressed and chase_time is not refilled. The
    // actor keeps heading where it last went until the countdown ends the chase.
    if (dx >= e.chase_range_x || dy >= e.chase_range_y || sight_blocked(e, *t, false)) return;

    e.atk_range_x = dx;
    e.atk_range_y = dy;
    // A dead target sets 0, which makes chase_countdown end the chase in this same call.
    e.chase_time = hp(*t) > 0 ? e.e_ai[2][0] : 0;
    const bool chance = e.e_ai_time == 1;
    if (e.e_stand == kWalking && on(e.e_ai_run) && e.atk_range_x > e.e_ai_run_range && chance &&
        e.e_ai_random_key < e.e_ai_run_rand)
        run(e);
    const Real dir = toward(e, *t);
    // Both ranges must hold. The early return also keeps the jump tests below from undoing the
    // released jump key.
    if (e.atk_range_x <= e.e_ai_atk_range_x && e.atk_range_y <= e.e_ai_atk_range_y) {
        release_jump(e);
        press(e, dir);
        e.key_input_attack_pressed = 1;
        return;
    }
    e.key_input_attack_pressed = 0;
    press(e, dir);
    if (may_jump(e)) {
        if (blocked_ahead(e)) jump(e);
        if (t->y < e.y && no_floor_ahead(e, -1, kHighTargetProbe) &&
            no_floor_ahead(e, 1, kHighTargetProbe))
            jump(e);
    }
    // This chance stands outside may_jump, so it applies to actors without that setting too.
    if (chance && e.e_ai_random_key < e.e_ai[4][0]) jump(e);
}

void decide(sys_entity& e) {
    // With a delay of 4 the next decision waits for four calls of re_entity_ai_clock, and the keys
    // pressed now stay down meanwhile. A delay of 0 decides on every call.
    if (e.e_ai_clac_delay > 0) e.e_ai_clock_time = e.e_ai_clac_delay;
    // The after-attack pause goes before the state. It and the chase also run while the actor is
    // acting, which idle and wander do not.
    if (e.e_ai_atk_b_time > 0) {
        after_attack(e);
    } else if (e.e_ai_stand == kIdle) {
        if (e.e_stand != kActing) idle(e);
    } else if (e.e_ai_stand == kWander) {
        if (e.e_stand != kActing) wander(e);
    } else if (e.e_ai_stand == kChase) {
        chase(e);
    }
}

// The chase speed holds while a chase runs; the after-attack pause stops its
// countdown.
void chase_countdown(sys_entity& e) {
    if (e.chase_time < 0) return;
    const Real walk = e.e_physics_orig[5] * move_speed(e);
    e.e_physics[5] = walk * e.e_ai[2][3];
    // At 0 everything the chase set is put back, including the walking speed. The decrement below
    // then takes the counter to -1, so this runs once unless an after-attack pause holds it at 0.
    if (e.chase_time == 0) {
        e.key_input_attack_pressed = 0;
        release_walk(e);
        release_jump(e);
        e.e_ai_stand = kIdle;
        e.e_physics[5] = walk;
        e.enemy_near = eng::kNoone;
        e.distance = 0;
        e.atk_range_x = 0;
        e.atk_range_y = 0;
    }
    if (e.e_ai_atk_b_time == 0) e.chase_time -= 1;
}

// The state bit of a skill row's mask; the in-between states have none.
int stand_bit(Real stand) {
    // Standing gives 1, running (2) gives 4 and acting (5) gives 32; 2.5 gives 0, which matches no
    // mask.
    const Real whole = std::floor(stand);
    if (whole != stand || stand < 0 || stand > kActing) return 0;
    return 1 << static_cast<int>(whole);
}

void skill_rows(sys_entity& e) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(e.e_ai_skill_count) && i < kAiSkillRows;
         ++i) {
        Real& wait = e.e_ai_skill_time[i];
        // The call that brings the wait to 0 still skips the row, so a wait of 60 lets it try
        // again on the 61st call.
        if (wait != 0) {
            wait -= 1;
            continue;
        }
        const auto& row = e.e_ai_skill[i];
        const auto mask = static_cast<int>(row[1]);
        if (e.e_ai_random_key > row[4] || (mask & stand_bit(e.e_stand)) == 0) continue;
        // Refreshed only when a target exists; otherwise the last value stays, and search and
        // chase_countdown set it to 0 when they drop the target.
        if (const sys_entity* t = target(e)) e.distance = eng::point_distance(e.x, e.y, t->x, t->y);
        const auto within = [&](Real bound) {
            // A bound of 0 means no limit, while a distance of 0 counts as unknown and fails any
            // other bound. With bounds 120 and 0, a distance of 90 passes.
            return bound == 0 || (e.distance != 0 && e.distance <= bound);
        };
        if (!within(row[2]) || !within(row[3])) continue;
        const auto slot = static_cast<std::size_t>(row[0]);
        // A slot number past the last slot presses nothing, yet the row's wait still starts.
        if (slot < kSkillSlotCount) {
            e.*kSkillUsePressed[slot] = 1;
            e.*kSkillUseHeld[slot] = 1;
        }
        wait = row[5];
    }
}

// Every actor of another team alive inside the sight box, the nearest by
// horizontal distance first; the shared queue is left empty.
eng::InstId search_nearest(const sys_entity& e) {
    eng::PriorityQueue<eng::InstId>& queue = g2().priority;
    // This entry makes the pop answer kNoone when no actor qualifies; a real candidate's distance
    // is expected to be far smaller.
    queue.add(eng::kNoone, kNoTargetPriority);
    eng::rt().world.for_each<sys_entity>([&](sys_entity& o) {
        const Real dx = std::abs(o.x - e.x);
        // The searching actor shares its own t_id, so this test also leaves it out.
        if (o.t_id != e.t_id && hp(o) > 0 && dx < e.chase_range_x &&
            std::abs(o.y - e.y) < e.chase_range_y)
            queue.add(o.id(), dx);
    });
    const std::optional<eng::InstId> nearest = queue.pop_min();
    queue.clear();
    return nearest.value_or(eng::kNoone);
}

void search(sys_entity& e) {
    // search_nearest reads its box from these two fields, so they are set first; chase later
    // replaces them with its own range.
    e.chase_range_x = e.e_ai[1][0];
    e.chase_range_y = e.e_ai[1][1];
    e.enemy_near = search_nearest(e);
    const sys_entity* t = target(e);
    // Only the nearest candidate is tried. If it is hidden, the search ends without a target even
    // when another one is in view.
    if (t != nullptr && !sight_blocked(e, *t, true)) {
        e.chase_time = e.e_ai[2][0];
        e.e_ai_stand = kChase;
        re_entity_alert(e);
        return;
    }
    e.enemy_near = eng::kNoone;
    e.distance = 0;
}

}  // namespace

void re_entity_ai(sys_entity& self) {
    // Off the deciding tick the key is 0, which would pass any positive chance, so the run and
    // jump tests check e_ai_time as well.
    self.e_ai_random_key = self.e_ai_time == 1 ? eng::game_rng().random(kKeyRange) : 0;
    // Lowered before the decision, so a pause of 1 is already over in this call.
    if (self.e_ai_atk_b_time > 0) self.e_ai_atk_b_time -= 1;
    // Runs ahead of the return below, so skill waits count down in the air, while hurt and for
    // actors of type kAiNone too.
    skill_rows(self);
    if (ai_type(self) == kAiNone || self.e_stand == kAirborne || self.e_stand == kHurt) return;
    if (self.e_ai_clock_time < 0 || self.e_ai_clac_delay == 0) decide(self);
    chase_countdown(self);
}

void re_entity_ai_clock(sys_entity& self) {
    if (self.e_ai_clock_time < 0) return;
    self.e_ai_clock_time -= 1;
    if (self.e_ai_clock_time <= 0) self.e_ai_clock_time = -1;
}

void re_entity_ai_timer(sys_entity& self) {
    if (self.e_ai_time < 0) return;
    self.e_ai_time -= 1;
    if (self.e_ai_time > 0) return;
    // A chase keeps its state and keys here and only has its timer switched off. For the other two
    // states the search comes after the random draw, since finding a target has to replace the
    // drawn state with kChase; a rising actor (wspeed below 0) does not search.
    if (self.e_ai_time == 0 && (self.e_ai_stand == kIdle || self.e_ai_stand == kWander)) {
        re_control_key_input_init(self);
        if (ai_type(self) != kAiNone) self.e_ai_stand = eng::game_rng().choose({kIdle, kWander});
        if (ai_type(self) == kAiSeeks && self.wspeed >= 0) search(self);
    }
    self.e_ai_time = -1;
}

void re_entity_alert(sys_entity& self) {
    if (eng::type_of<eff_alert>() == eng::kNoType) return;
    const Real above = self.bbox_top() - kAlertAbove;
    auto* mark = eng::rt().world.create_depth<eff_alert>(self.x, above, self.depth - 1);
    mark->follow_id = self.id();
    // Stored relative to the actor so the mark can keep its height: with y 200 and a top of 150,
    // the mark starts at 130 and the offset is -70.
    mark->offset_y = above - self.y;
}

}  // namespace vm
