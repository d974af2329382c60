#pragma once

#include <type_traits>

#include "engine/core/types.h"

namespace vm {

class sys_entity;
class eff_trail_slash;
class slash_upper_effect_obj;

// The words the moments of every move are written in. A move states its
// values for facing right; facing left mirrors them (x offsets, horizontal
// speeds, angles and trail directions change sign) unless the move gives the
// left value itself.

// --- values by facing ---------------------------------------------------------

// The actor's facing: 1 right, -1 left.
eng::Real facing(const sys_entity& e);

// A value that mirrors with the facing: written for facing right, its left
// value is the negated one unless given: `-62` is -62 / 62, `{-40, 60}`
// is -40 facing right and 60 facing left. Knock directions and side filters
// are Mirror values too: 1 stands for the facing, -1 for the actor's back.
struct Mirror {
    eng::Real right = 0;
    eng::Real left = 0;
    constexpr Mirror() = default;
    constexpr Mirror(eng::Real v) : right(v), left(-v) {}  // NOLINT: a plain value mirrors
    constexpr Mirror(eng::Real r, eng::Real l) : right(r), left(l) {}
};
// A value that does not mirror unless a left value is given: `6` is 6 in
// both facings, `{9, 8}` 9 facing right and 8 facing left (the hit effects
// whose streaks lean forward or back).
struct Sided {
    eng::Real right = 0;
    eng::Real left = 0;
    constexpr Sided() = default;
    constexpr Sided(eng::Real v) : right(v), left(v) {}  // NOLINT: the same in both facings
    constexpr Sided(eng::Real r, eng::Real l) : right(r), left(l) {}
};
eng::Real at_facing(const sys_entity& e, const Mirror& v);
eng::Real at_facing(const sys_entity& e, const Sided& v);

// A field of a move's settings that it may leave out: unset leaves the field as it
// is (a new box keeps its default, a re-armed one its value).
template <class V>
struct Opt {
    V value{};
    bool set = false;
    constexpr Opt() = default;
    template <class... A>
    requires(sizeof...(A) > 0 && std::is_constructible_v<V, A...>) constexpr Opt(A... a)
        : value(a...), set(true) {}  // NOLINT: `.field = 5` sets it
};

// Turning by the held direction: left makes the facing -1, else right 1,
// else it stays.
void turn_by_held(sys_entity& e);

// --- frames, slides and rates ----------------------------------------------

// The sprite of motion m's row (a blank row shows the blank sprite, a keep
// row keeps the sprite), and the same at frame k. A move sets every frame
// itself; showing another motion's sprite leaves the weapon layers as they
// are (re_e_equip_motion changes them).
void show_sprite(sys_entity& e, int motion);
void show(sys_entity& e, int motion, int frame);
void frame(sys_entity& e, int k);
// sspeed = v forward (v < 0 backward); slide_by multiplies sspeed, so a
// slide fades by the logic tick's friction. hop: wspeed = -v (up).
void slide(sys_entity& e, eng::Real v);
void slide_by(sys_entity& e, eng::Real factor);
void hop(sys_entity& e, eng::Real v);
// The rate back to motion m's base rate, dropping the factor the move was
// started at: the wind-up and strike run at attack speed, the recovery not.
void speed_phase(sys_entity& e, int motion);
// Sets the running timeline's position; the runner ends the frame's moments
// there. A jump to the time of the moment making it runs that moment again
// in the next frame: a hold loop. Moves jump to times of their own table.
void jump_to(sys_entity& e, eng::Real time);

// --- input and windows -------------------------------------------------------

// Which attack input a window takes: a latched press only, or also the
// attack held with auto fire.
enum class Press { fresh, or_auto };
bool attack_press(const sys_entity& e, Press p);
// A direction pressed within the last 20 game ticks: the double-tap token
// holds one of the two direction keys.
bool recent_direction(const sys_entity& e);
bool learned(const sys_entity& e, int skill);
// The attack speed above its base value (12 x (1 + bonus) is a dash that
// quickens with it).
eng::Real attack_speed_bonus(const sys_entity& e);
// The next move of a combo: motion m at attack speed, reset and remembered,
// acting (e_stand 5). Starting it ends the running move.
void combo_to(sys_entity& e, int motion);
// A combo window moment: combo_to(m) when the press is there. Answers
// whether the next move started.
bool combo_window(sys_entity& e, Press p, int motion);

// In the air, a jump back to wait_time (a moment standing there runs again
// next frame); on the ground a jump on to ground_time. Answers whether the
// actor is on the ground.
bool wait_for_ground(sys_entity& e, eng::Real wait_time, eng::Real ground_time);

// --- endings -------------------------------------------------------------

// e_stand 0.5 and the timeline reset: the logic tick starts standing on the
// ground, or the pose that fits in the air.
void settle(sys_entity& e);
// Hand-overs: the landing (e_stand 3.5, motion 4), which in the air the logic
// tick turns at once into the rising or fall-start pose; the run-stop skid
// (e_stand 2.5, motion 8), which slides on by the friction.
void to_landing(sys_entity& e);
void to_skid(sys_entity& e);
// The run is over: no double tap pending, the walking top speed.
void clear_run(sys_entity& e);

// --- locomotion every character shares --------------------------------------

// The jump start's take-off: a jump key let go makes a short hop, a held one
// keeps half the horizontal speed; airborne, jumping at temp_max_jump, a puff
// at the feet. The sounds are the character's own.
void take_off(sys_entity& e);
// A moment of the run-stop skid: one dust particle in two at the feet, around
// the sprite's origin (not mirrored), while visible; settling once the speed
// is 0.
void skid_step(sys_entity& e);
// The back step's start: the interrupted move's effect and trail dropped,
// turned by the held direction, a dash backward from the new facing at 16 x
// (1 + the move-speed bonus), a hop, the presses dropped and a long blur.
// The sounds are the character's own.
void back_step_off(sys_entity& e);
// The back step's end once it is on the ground: the presses dropped and the
// timeline reset, the landing.
void back_step_land(sys_entity& e);

// --- character 2's wisp ------------------------------------------------------

// The wisp shot every attack of character 2 fires in its wind-up: one shot
// from its wisp at the nearest foe ahead while the wisp buff runs and the
// wisp exists, nothing otherwise.
void wisp_shot(sys_entity& e);

// --- super armor -------------------------------------------------------------

// Super armor for `time` ticks (buff row 3): full stops every hit; half lets
// a hit from the front through at 0.4 of its damage without stopping the
// move, and one from behind breaks it. With overwrite 0 a running row stays
// as it is; `none` gives nothing. A type that always has super armor refuses
// both, and the end too.
enum class Armor { none, full, half };
void super_armor(sys_entity& e, Armor a, eng::Real time, int overwrite);
void end_super_armor(sys_entity& e);

// --- effects ---------------------------------------------------------------

bool grounded(const sys_entity& e);
// The drawn sprite's x origin (0 without a sprite).
eng::Real sprite_xoffset(const sys_entity& e);

// How a trail's phase speed scales: by the attack speed (the rule), by one
// plus the attack-speed bonus, or not at all.
enum class TrailPace { attack_speed, attack_bonus, fixed };
// A weapon trail, stated for facing right (dx and the direction mirror).
// Its colour is the weapon's element unless the settings name a slash colour id.
struct TrailSettings {
    eng::Real dx = 0;
    eng::Real dy = 0;
    eng::Real tilt_x = 0;
    eng::Real tilt_y = 0;
    eng::Real angle = 0;
    eng::Real xscale = 1;
    eng::Real yscale = 1;
    eng::Real speed = 0;
    TrailPace pace = TrailPace::attack_speed;
    eng::Real sweep = 360;
    eng::Real direction = 1;
    Opt<int> colour = {};
    // Set after the call, in place of what the colour gave: the middle and
    // top layers' sprites, their bright colour and the under-layer's dark one.
    Opt<int> middle_layer = {};
    Opt<int> top_layer = {};
    Opt<eng::Colour> bright = {};
    Opt<eng::Colour> dark = {};
};
// Makes the trail following the actor and keeps it in j_temp.
eff_trail_slash* weapon_trail(sys_entity& e, const TrailSettings& t);
// The move's weapon trail (j_temp) while it lasts, else nullptr.
eff_trail_slash* kept_trail(const sys_entity& e);

// A slash streak riding on the actor at (dx, dy) from its origin, dx ahead
// of it, shooting along `dir` (given for both facings) ever faster while it
// shrinks and fades; its rates and acceleration are times the attack speed,
// its colours the weapon's element.
struct StreakSettings {
    eng::Real dx = 0;
    eng::Real dy = 0;
    Mirror dir = {};
    eng::Real xscale = 1;
    eng::Real yscale = 1;
    eng::Real xscale_speed = 0;
    eng::Real yscale_speed = 0;
    eng::Real alpha_speed = 0;
    eng::Real acceleration = 0;
};
slash_upper_effect_obj& streak(sys_entity& e, const StreakSettings& s);

// A burst of dust particles (type 0) along the feet from x1 to x2, and the
// same over the actor's box widened by `reach` on both sides.
void ground_puff(const sys_entity& e, int count, eng::Real x1, eng::Real x2);
void feet_puff(const sys_entity& e, int count, eng::Real reach = 0);
// The puff of a stamp or a landing: from 45 px behind x to 25 px past the
// drawn sprite's origin, the origin not mirrored.
void stamp_puff(const sys_entity& e, int count);
// The puff around the drawn sprite's origin, 10 px past it on either side,
// the same in both facings.
void origin_puff(const sys_entity& e, int count);
// A dust puff (nothing at the lowest quality) at x on the feet drifting to
// `side`; the settings give the width, the height range and the phase speed,
// the puff draws its reach, opacity, height curve and depth at random (the
// opacity and the height curve from the ranges given, 0.5..1 and 0.5..1.2
// unless a move names others).
struct DustSettings {
    eng::Real xscale = 1;
    eng::Real yscale_min = 0.8;
    eng::Real yscale_max = 1.2;
    eng::Real speed = 4;
    eng::Real alpha_min = 0.5;
    eng::Real alpha_max = 1;
    eng::Real curve_min = 0.5;
    eng::Real curve_max = 1.2;
};
// The standard puff, as most moves throw it up: the defaults.
inline constexpr DustSettings kStandardDust{};
void dust_puff(sys_entity& e, eng::Real x, eng::Real side, const DustSettings& d);
// Where along the feet a dust puff starts: a random offset from one edge of
// the box in [from, to] px, measured forward (mirrored for facing left).
struct EdgeSpan {
    eng::Real from = 0;
    eng::Real to = 0;
};
// The puff at the back edge of the box drifting backward, or at the front
// edge drifting forward; by default from 25 px outside to 50 px inside.
void dust_behind(sys_entity& e, const DustSettings& d, EdgeSpan span = {-25, 50});
void dust_ahead(sys_entity& e, const DustSettings& d, EdgeSpan span = {-50, 25});
// Puffs on both sides whatever the facing: `per_edge` at the right edge
// drifting right, then as many at the left edge drifting left, the span
// measured outward from each edge.
void dust_both_edges(sys_entity& e, const DustSettings& d, EdgeSpan outward, int per_edge);

// Destroys the move's weapon trail (j_temp), its effect instance (i_temp),
// or both.
void drop_trail(sys_entity& e);
void drop_effect(sys_entity& e);
void drop_move_effects(sys_entity& e);

// --- sounds ------------------------------------------------------------------

// A sound code played once when the actor is near the view, at a pitch
// drawn in lo..hi when it started (none while sound is off or far away).
void sound_at_pitch(const sys_entity& e, int code, eng::Real lo, eng::Real hi);

// --- skill moves ---------------------------------------------------------------

// The learned level of the skill, which a skill move reads at its first
// moment: 0 when first bought, one more per upgrade up to 3, and above that
// from the equipment that names the skill (0 when not learned).
int skill_level(const sys_entity& e, int skill);
// Whether any of the six skill keys is held: a skill that lasts while its
// key is held goes on under any of them, not only the one that cast it.
bool skill_key_held(const sys_entity& e);

// Half super armor (buff 3 at level 1) for `time` ticks, not written while
// a super armor runs: a hit from the front is taken at `damage` of its
// damage without a hurt reaction, one from behind breaks it. `mark` is kept
// as its second value.
void half_super_armor(sys_entity& e, eng::Real time, eng::Real damage, eng::Real mark);

// A held camera zoom on the actor by `factor`, reached over `in` HUD ticks,
// held `hold` ticks and let go over `out`, counted only while the actor is on
// screen; asked only when the actor is the one the stage interface controls,
// so the same move run by any other actor leaves the camera alone.
struct ZoomSettings {
    eng::Real hold = 2;
    eng::Real factor = 1;
    eng::Real in = 1;
    eng::Real out = 15;
};
void zoom_camera(const sys_entity& e, const ZoomSettings& z);

// Aims a shared battle particle type before a burst: its direction range,
// and with a gravity its pull toward `gravity_direction`. Every user aims
// the types it bursts itself.
void aim_particles(int type, eng::Real from, eng::Real to, eng::Real gravity = 0,
                   eng::Real gravity_direction = 0);
// A burst of `count` particles of a battle particle type at a point (round
// region, gaussian spread; -n is one particle with a chance of 1 in n).
void particle_burst(int type, int count, eng::Real x, eng::Real y);

// A point ahead of the box: its front edge (bbox_right facing right,
// bbox_left facing left) moved forward by a random distance in from..to.
eng::Real ahead_of_box(const sys_entity& e, eng::Real from, eng::Real to);

// A slash streak the actor leaves at (x, y): it follows nothing and keeps
// the rates given whatever the attack speed, its size is `scale` x the
// object's own, its two colours are given (image_blend_1 the wide glow drawn
// first, image_blend_2 the streak over it), and what the settings
// leave out keeps the object's default (it shoots up along 90 degrees,
// 4 px per frame faster every game tick, and shrinks and fades at 0.075,
// 0.09 and 0.12 per tick). `acceleration` is that gain, negative forward.
struct StandingStreak {
    eng::Real scale = 1;
    Opt<eng::Real> xscale_speed = {};
    Opt<eng::Real> yscale_speed = {};
    Opt<eng::Real> alpha_speed = {};
    Opt<eng::Real> dir = {};
    Opt<eng::Real> acceleration = {};
    eng::Colour blend_1 = 0;
    eng::Colour blend_2 = 0;
};
slash_upper_effect_obj& standing_streak(sys_entity& e, eng::Real x, eng::Real y,
                                        const StandingStreak& s);

}  // namespace vm
