// The monsters' basic melee strike and its members: a short wind-up, mostly
// a slide back, then a lunge carrying one round box in front of the actor,
// usually under a white trail with the attack sound. One template runs every
// member; a member is its table of moments (what each does), its step
// times, its trail and its box, the scaled values marked.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/core/rng.h"
#include "game/actors/actor.h"
#include "game/core/sound.h"
#include "game/data/motion_table.h"
#include "game/moves/monsters/monster_moves.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_table.h"
#include "game/moves/move_vocabulary.h"

namespace vm {

namespace {

using eng::Real;

// run_step shows this one motion for any step with sprite set, so members differ by frame numbers
// and not by motion.
constexpr int kAttackMotion = motion::kAttack1;
// The sound call the type names as its attack sound.
constexpr int kOwnAttackSound = -2;
// The default of both sound fields. It must differ from kOwnAttackSound, because run_step tests
// for that value first and then treats anything but -1 as a sound to pass on.
constexpr int kNoSound = -1;
constexpr int kSoundCallStrike = 5000;
// Goes to re_sound_control through sound_code, while kSoundCallStrike goes to re_sound_call
// through sound_call, so the two numbers can't be swapped between the fields.
constexpr int kSoundCodeThud = 100;
constexpr int kWhiteTrail = 8;

// A speed drawn from lo..hi (0..0 draws nothing).
struct Range {
    Real lo = 0;
    Real hi = 0;
    // Only hi is tested, so a range that ends at zero or below is skipped altogether: {2, 3} is
    // drawn, while {-3, -2} would do nothing. A backward speed belongs in slide instead.
    constexpr bool drawn() const { return hi > 0; }
};

// One moment of a member. Its parts run in this order: the sprite, the
// frame, the slides, the armor given, the trail (or, for the members that
// draw it after the strike, after the armor ended), the sounds, the lunge
// and the hop, the box, the armor ended, the settle.
struct Step {
    bool sprite = false;
    int frame = -1;  // -1 keeps the frame
    // The set flag, not the value, decides whether run_step acts, so an explicit 0 still makes the
    // call while an empty field leaves the speed alone.
    Opt<Real> slide = {};
    Opt<Real> slide_by = {};
    // Passed to super_armor on each step, even when it is none. Armor given in one step and ended
    // several steps later, as in kA18, depends on those calls in between leaving it in place.
    Armor armor = Armor::none;
    Real armor_time = 0;
    int armor_overwrite = 0;
    bool trail = false;
    // Only picks the place of the trail in the step; without trail set as well it draws nothing.
    bool trail_last = false;
    int sound_code = kNoSound;
    int sound_call = kNoSound;
    // Drawn afresh each time the step runs, so two strikes of one member can differ in reach. It
    // ends in the same slide call as the slide field but later, so a step setting both would call
    // it twice, the lunge last.
    Range lunge = {};
    Range hop = {};
    bool box = false;
    // Takes effect after the box is made, so a step with both box and end_armor still has its
    // armor when it strikes. To drop the armor before the strike, end it in an earlier step, as
    // kA17 does.
    bool end_armor = false;
    bool settle = false;
};

// The name and both spans only point at their data, so the arrays behind them must live as long as
// the program; here they are constants at namespace scope. times and steps must have the same
// length, since moment k reads steps[k] with no bounds test.
struct Member {
    std::string_view timeline;
    std::span<const Real> times;
    std::span<const Step> steps;
    // x offset, tilt, start angle, x and y scale (these two scaled), phase
    // speed per attack speed, sweep and direction, for facing right.
    TrailSettings trail;
    BoxSettings box;
    // Marks which box values follow the actor's scale. It is applied when the box is made, so the
    // box fits the size the actor has at the strike.
    BoxScale scale;
};

// Arguments are positional and all of one type, so a swapped pair still compiles. The scales given
// here are for an actor of scale 1; member_trail applies the real one.
constexpr TrailSettings trail(Real dx, Real tilt, Real angle, Real xs, Real ys, Real phase,
                              Real sweep, Real direction) {
    return {.dx = dx,
            .tilt_x = tilt,
            .angle = angle,
            .xscale = xs,
            .yscale = ys,
            .speed = phase,
            .sweep = sweep,
            .direction = direction,
            .colour = kWhiteTrail};
}

// Works on a copy because the member is a constant shared by all actors that use it. With an
// image_xscale of 2, kModelTrail's x scale of -0.75 becomes -1.5; the sign written in the member
// is kept unless the actor's own scale is negative.
void member_trail(sys_entity& e, const Member& m) {
    TrailSettings t = m.trail;
    t.xscale *= e.image_xscale;
    t.yscale *= e.image_yscale;
    weapon_trail(e, t);
}

// Each call takes from the game's shared random generator. run_step draws the lunge before the
// hop, and changing that order would change the values both get from the same seed.
Real draw(const Range& r) {
    return eng::game_rng().random_range(r.lo, r.hi);
}

// Plays moment k of one member on one actor. It keeps no state between moments, so whatever must
// last, such as speed or armor, lives on the actor. A later step has to end or replace it.
void run_step(sys_entity& e, const Member& m, std::size_t k) {
    const Step& s = m.steps[k];
    // The sprite is set before the frame, so that the frame number counts within the attack motion
    // and not within the sprite shown before it.
    if (s.sprite) show_sprite(e, kAttackMotion);
    if (s.frame >= 0) frame(e, s.frame);
    if (s.slide.set) slide(e, s.slide.value);
    if (s.slide_by.set) slide_by(e, s.slide_by.value);
    super_armor(e, s.armor, s.armor_time, s.armor_overwrite);
    if (s.trail && !s.trail_last) member_trail(e, m);
    if (s.sound_code != kNoSound) re_sound_control(&e, s.sound_code, 1, 1);
    // The own-sound marker has to be caught before the general case, or -2 itself would be passed
    // on as a sound. The real number is read from the actor at this moment, so types sharing a
    // member can sound different.
    if (s.sound_call == kOwnAttackSound)
        re_sound_call(&e, static_cast<int>(e.e_sound[5]));
    else if (s.sound_call != kNoSound)
        re_sound_call(&e, s.sound_call);
    if (s.lunge.drawn()) slide(e, draw(s.lunge));
    if (s.hop.drawn()) hop(e, draw(s.hop));
    if (s.box) new_box(e, scaled_box(m.box, m.scale, e));
    if (s.end_armor) end_super_armor(e);
    // The late place for the trail, after the box and the armor's end. The early place tests the
    // opposite flag, so a step draws its trail once at most.
    if (s.trail && s.trail_last) member_trail(e, m);
    if (s.settle) settle(e);
}

// The member is a reference template argument, so it must be an object with static storage, and
// each member gets its own instance of the table code. run_step then receives it with no lookup
// while the game runs.
template <const Member& M>
void fill_member(MoveBook& book) {
    fill_table<M, run_step>(book);
}

// Moment k of every member stands at time k.
constexpr std::array<Real, 9> kTimes = steady_times<9>();
// A view of the first n entries of kTimes, so times(4) gives 0, 1, 2, 3. n must not exceed 9; a
// longer member needs a longer kTimes first.
constexpr std::span<const Real> times(std::size_t n) {
    return std::span<const Real>(kTimes).first(n);
}

// The last step of every table here, which hands the actor back through settle once the strike and
// recovery are over.
constexpr Step kSettle = {.settle = true};

// --- the model, e_entity_attack_tl (types 1002, 1020, 1050) ----------------

constexpr std::array<Step, 5> kModelSteps = {{
    {.sprite = true, .frame = 0, .slide_by = 0.5},
    {.frame = 1, .slide = -2},
    {.frame = 2, .trail = true, .sound_call = kOwnAttackSound, .lunge = {8, 12}, .box = true},
    {.slide_by = 0.5},
    kSettle,
}};
// Shared by kModel and kSuper, so a change here shows in both.
constexpr TrailSettings kModelTrail = trail(35, 40, 180, -0.75, 0.75, 12, 220, -1);

// Moment 0 shows frame 0, moment 1 slides back at -2, moment 2 lunges at 8 to 12 with the box,
// moment 3 adjusts the slide and moment 4 settles. It is the only member using kPlainBox, though
// its trail still follows the actor's scale.
constexpr Member kModel = {
    "e_entity_attack_tl",
    times(5),
    kModelSteps,
    kModelTrail,
    strike_box({.xoffset = 64,
                .yoffset = 16,
                .xscale = 64,
                .yscale = 64,
                .time = 10,
                .damage = 1,
                .x_knock = 8,
                .y_knock_air = 5,
                .motion = 7,
                .target_stiff = 5,
                .creater_stiff = 3,
                .effect = 0,
                .sound = 107,
                .shake_x = 10}),
    kPlainBox,
};

// --- e_a1_8_5_tl (1008): full armor from the wind-up to the recovery ------

constexpr std::array<Step, 7> kA18Steps = {{
    {.sprite = true, .frame = 0, .slide = -2, .armor = Armor::full, .armor_time = 300},
    {.frame = 1, .trail = true},
    {.frame = 2, .sound_call = kSoundCallStrike, .lunge = {3, 4}, .box = true},
    {.frame = 3},
    {.frame = 4},
    {.end_armor = true},
    kSettle,
}};

// The trail comes at moment 1, one moment ahead of the lunge and box. The armor is given at moment
// 0 and ended by its own step at moment 5; a move cut off earlier does not run that step.
constexpr Member kA18 = {
    "e_a1_8_5_tl",
    times(7),
    kA18Steps,
    trail(0, 20, 120, -1.6, 1.6, 8, 180, 1),
    strike_box({.xoffset = 64,
                .yoffset = -32,
                .xscale = 82,
                .yscale = 96,
                .time = 12,
                .damage = 1,
                .x_knock = 16,
                .y_knock = 16,
                .motion = 7,
                .target_stiff = 5,
                .creater_stiff = 3,
                .effect = 0,
                .sound = 107,
                .shake_y = 6}),
    kScaledBox,
};

// --- e_a1_7_5_tl (1007): half armor through the wind-up only ---------------

constexpr std::array<Step, 8> kA17Steps = {{
    {.sprite = true, .frame = 0, .armor = Armor::half, .armor_time = 300},
    {.frame = 1, .slide = -2},
    {.end_armor = true},
    {.frame = 2,
     .trail = true,
     .trail_last = true,
     .sound_call = kSoundCallStrike,
     .lunge = {6, 8},
     .box = true},
    {.frame = 3},
    {.frame = 4},
    {.frame = 5},
    kSettle,
}};

// The armor ends in a step of its own at moment 2, so it is already gone when the box appears at
// moment 3.
constexpr Member kA17 = {
    "e_a1_7_5_tl",
    times(8),
    kA17Steps,
    trail(35, 40, 180, -0.85, 0.85, 12, 220, -1),
    strike_box({.xoffset = 64,
                .xscale = 64,
                .yscale = 48,
                .time = 12,
                .damage = 1,
                .x_knock = 4,
                .y_knock_air = 5,
                .motion = 7,
                .target_stiff = 5,
                .creater_stiff = 3,
                .effect = 0,
                .sound = 107,
                .shake_y = 6}),
    kScaledBox,
};

// --- e_entity_super_attack_tl (1004): the model under half armor -----------

constexpr std::array<Step, 5> kSuperSteps = {{
    {.sprite = true, .frame = 0, .slide_by = 0.5},
    {.frame = 1, .slide = -2, .armor = Armor::half, .armor_time = 160, .armor_overwrite = 1},
    {.frame = 2,
     .trail = true,
     .trail_last = true,
     .sound_call = kSoundCallStrike,
     .lunge = {8, 12},
     .box = true,
     .end_armor = true},
    {.slide_by = 0.5},
    kSettle,
}};

// Unlike the model, the armor starts at moment 1 and ends within the strike step, after the box is
// made and before the trail is drawn. The box is also lower, has no y offset and shakes along y.
constexpr Member kSuper = {
    "e_entity_super_attack_tl",
    times(5),
    kSuperSteps,
    kModelTrail,
    strike_box({.xoffset = 64,
                .xscale = 64,
                .yscale = 48,
                .time = 10,
                .damage = 1,
                .x_knock = 8,
                .y_knock_air = 5,
                .motion = 7,
                .target_stiff = 5,
                .creater_stiff = 3,
                .effect = 0,
                .sound = 107,
                .shake_y = 14}),
    kScaledBox,
};

// --- e_a2_4_5_tl (1014): full armor until the strike, no trail -------------

constexpr std::array<Step, 8> kA24Steps = {{
    {.sprite = true, .armor = Armor::full, .armor_time = 600, .armor_overwrite = 1},
    {.frame = 1},
    {.frame = 2, .sound_call = kOwnAttackSound, .lunge = {2, 3}, .box = true, .end_armor = true},
    {.frame = 3},
    {.frame = 4},
    {.frame = 4},
    {.frame = 0},
    kSettle,
}};

// The empty trail is never read, because no step sets trail. Frame 4 stands in two steps running
// to hold that pose for another moment, and frame 0 returns before the settle.
constexpr Member kA24 = {
    "e_a2_4_5_tl",
    times(8),
    kA24Steps,
    {},
    strike_box({.xoffset = 56,
                .xscale = 36,
                .yscale = 72,
                .time = 8,
                .damage = 1,
                .x_knock = 12,
                .x_knock_air = 14,
                .y_knock = 1,
                .motion = 9,
                .target_stiff = 7,
                .creater_stiff = 6,
                .effect = 0,
                .sound = 107,
                .shake_y = 12}),
    kScaledBox,
};

// --- e_a2_0_5_tl (1010) ------------------------------------------------------

constexpr std::array<Step, 5> kA20Steps = {{
    {.sprite = true},
    {.frame = 1, .slide = -2},
    {.frame = 2,
     .trail = true,
     .trail_last = true,
     .sound_call = kOwnAttackSound,
     .lunge = {5, 7},
     .box = true},
    {.frame = 3},
    kSettle,
}};

// The one member whose damage is not 1. Its first step sets no frame, so it starts on whatever
// frame show_sprite leaves.
constexpr Member kA20 = {
    "e_a2_0_5_tl",
    times(5),
    kA20Steps,
    trail(15, 40, 180, -1, 0.85, 12, 220, 1),
    strike_box({.xoffset = 64,
                .xscale = 64,
                .yscale = 64,
                .time = 10,
                .damage = 0.75,
                .x_knock = 8,
                .x_knock_air = 3,
                .y_knock = 8,
                .y_knock_air = 8,
                .motion = 7,
                .target_stiff = 5,
                .creater_stiff = 3,
                .effect = 5,
                .sound = 102,
                .shake_y = 10}),
    kScaledBox,
};

// --- the hop strikes e_a2_6_5_tl (1016, briefly armored) and e_a2_2_5_tl
// (1012); both may end in the air and land under the logic tick ----------

constexpr std::array<Step, 5> kA26Steps = {{
    {.sprite = true, .frame = 0, .armor = Armor::half, .armor_time = 15, .armor_overwrite = 1},
    {.frame = 1},
    {.frame = 2, .lunge = {14, 16}, .hop = {5, 6}, .box = true},
    {.frame = 0},
    kSettle,
}};
// Matches kA26Steps but for the armor in the first step. The strike draws two speeds, a lunge of
// 14 to 16 and a hop of 5 to 6, so the angle of the leap varies a little.
constexpr std::array<Step, 5> kA22Steps = {{
    {.sprite = true, .frame = 0},
    {.frame = 1},
    {.frame = 2, .lunge = {14, 16}, .hop = {5, 6}, .box = true},
    {.frame = 0},
    kSettle,
}};
// Shared by both hop strikes, so an edit changes both. What differs between their boxes is the
// scale marks each member passes.
constexpr BoxSettings kHopBox = strike_box({.xoffset = 64,
                                            .yoffset = 16,
                                            .xscale = 32,
                                            .yscale = 48,
                                            .time = 10,
                                            .damage = 1,
                                            .x_knock = 12,
                                            .y_knock = 4,
                                            .y_knock_air = 5,
                                            .motion = 9,
                                            .target_stiff = 5,
                                            .creater_stiff = 3,
                                            .effect = 0,
                                            .sound = 107,
                                            .shake_x = 14});

constexpr Member kA26 = {"e_a2_6_5_tl", times(5), kA26Steps, {}, kHopBox, kScaledBox};
// Its box's y offset is plain pixels.
constexpr Member kA22 = {
    "e_a2_2_5_tl", times(5), kA22Steps, {}, kHopBox, {true, false, true, true},
};

// --- e_a3_4_5_tl (1024) -------------------------------------------------------

constexpr std::array<Step, 7> kA34Steps = {{
    {.sprite = true},
    {.frame = 1},
    {.frame = 2, .slide = -4},
    {.frame = 3,
     .trail = true,
     .trail_last = true,
     .sound_call = kOwnAttackSound,
     .lunge = {7, 9},
     .box = true},
    {.frame = 4},
    {.frame = 5},
    kSettle,
}};

// The slide back waits until moment 2, leaving one moment before the strike at 3; moments 4 and 5
// only show the recovery frames.
constexpr Member kA34 = {
    "e_a3_4_5_tl",
    times(7),
    kA34Steps,
    trail(5, 40, 180, -0.9, 0.9, 12, 220, -1),
    strike_box({.xoffset = 48,
                .xscale = 48,
                .yscale = 56,
                .time = 10,
                .damage = 1,
                .x_knock = 6,
                .x_knock_air = 8,
                .motion = 6,
                .target_stiff = 5,
                .creater_stiff = 5,
                .effect = 5,
                .sound = 102,
                .shake_y = 10}),
    kScaledBox,
};

// --- e_a3_6_5_tl (1026): half armor from the wind-up that the move never
// ends, and a long hit-stop on the strike --------------------------------

constexpr std::array<Step, 9> kA36Steps = {{
    {.sprite = true},
    {.frame = 1},
    {.frame = 2, .slide = -4},
    {.armor = Armor::half, .armor_time = 60, .armor_overwrite = 1},
    {.trail = true, .sound_call = kOwnAttackSound},
    {.frame = 3, .lunge = {11, 13}, .box = true},
    {.frame = 4},
    {.frame = 5},
    kSettle,
}};

// Armor comes at moment 3, trail and sound at 4, and the lunge with its box at 5, so the swing is
// seen and heard a moment before it can hit. With no end_armor step, the 60 given at moment 3 is
// the limit the move sets. The creater_stiff of 32 compares with 3 to 6 in the other members.
constexpr Member kA36 = {
    "e_a3_6_5_tl",
    times(9),
    kA36Steps,
    trail(10, 40, 180, -1.5, 1.5, 10, 220, -1),
    strike_box({.xoffset = 96,
                .xscale = 96,
                .yscale = 72,
                .time = 10,
                .damage = 1,
                .x_knock = 18,
                .y_knock = 4,
                .y_knock_air = 5,
                .motion = 16,
                .target_stiff = 13,
                .creater_stiff = 32,
                .effect = 0,
                .sound = 107,
                .shake_y = 6}),
    kScaledBox,
};

// --- tl_e_a4_0_5 (1030): a thud and no trail ---------------------------------

constexpr std::array<Step, 4> kA40Steps = {{
    {.sprite = true, .frame = 0},
    {.frame = 1, .slide = -4},
    {.frame = 2,
     .sound_code = kSoundCodeThud,
     .sound_call = kOwnAttackSound,
     .lunge = {6, 9},
     .box = true},
    kSettle,
}};

// The shortest member: it strikes at moment 2 and settles at 3 with no recovery frames. The strike
// uses both sound fields, and the thud is sent first.
constexpr Member kA40 = {
    "tl_e_a4_0_5",
    times(4),
    kA40Steps,
    {},
    strike_box({.xoffset = 96,
                .yoffset = 16,
                .xscale = 96,
                .yscale = 64,
                .time = 10,
                .damage = 1,
                .x_knock = 8,
                .y_knock_air = 5,
                .motion = 7,
                .target_stiff = 5,
                .creater_stiff = 3,
                .effect = 0,
                .sound = 107,
                .shake_y = 10}),
    kScaledBox,
};

// --- e_a3_0_5_tl: a whole member that no motion table names -----------------

constexpr std::array<Step, 7> kA30Steps = {{
    {.sprite = true, .slide = -2},
    {.frame = 1},
    {.frame = 2, .lunge = {2, 3}, .box = true},
    {.frame = 3},
    {.frame = 4},
    {.frame = 0},
    kSettle,
}};

// Has neither trail nor sound in its steps, so the strike shows only through its frames and its
// box.
constexpr Member kA30 = {
    "e_a3_0_5_tl",
    times(7),
    kA30Steps,
    {},
    strike_box({.xoffset = 64,
                .xscale = 64,
                .yscale = 48,
                .time = 10,
                .damage = 1,
                .x_knock = 5,
                .y_knock = 5,
                .y_knock_air = 5,
                .motion = 6,
                .target_stiff = 5,
                .creater_stiff = 3,
                .effect = 0,
                .sound = 107,
                .shake_y = 6}),
    kScaledBox,
};

}  // namespace

// A member reaches the book only through its line here; defining its tables above is not enough.
void monster_melee_attacks(MoveBook& book) {
    fill_member<kModel>(book);
    fill_member<kA18>(book);
    fill_member<kA17>(book);
    fill_member<kSuper>(book);
    fill_member<kA24>(book);
    fill_member<kA20>(book);
    fill_member<kA26>(book);
    fill_member<kA22>(book);
    fill_member<kA34>(book);
    fill_member<kA36>(book);
    fill_member<kA40>(book);
    fill_member<kA30>(book);
}

}  // namespace vm
