// Moon Splitter (skill 20): under full armor a stepping spin cut, a second
// spin, and a leaping launcher whose damage grows with the learned level;
// the move ends in the fall.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_table.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc1/pc1_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kMoonSplitter = 32;
constexpr int kFallMotion = 6;
constexpr int kSkill = 20;
// The value e_stand takes at the end of the move, when the leap hands over to the fall motion.
constexpr Real kAirborne = 3;

constexpr int kEffectCastFlash = 1002;
constexpr int kSoundCodeCast = 202;
constexpr int kSoundCallSwing = 101;
constexpr int kSoundCodeFirstSpin = 1110;
constexpr int kSoundCodeSecondSpin = 1111;
constexpr int kSoundCodeDash = 10002;
constexpr int kSoundCodeSwing = 10005;

constexpr Real kArmorTime = 300;
constexpr Real kLeap = 15;

constexpr eng::Colour kLavender = 16754368;
constexpr eng::Colour kPurple = 8988768;
constexpr int kTopLayer = 252;

// The first spin's trail quickens with the attack speed, the second's not.
constexpr TrailSettings spin_trail(Real scale, TrailPace pace) {
    // Both spins share this shape, so a change here shows in both; they differ in scale (1.3, then
    // 1.5) and in pace. The negative xscale mirrors the trail while its size stays equal on both
    // axes.
    return {.dx = 25,
            .dy = -10,
            .tilt_x = 20,
            .tilt_y = 40,
            .angle = 280,
            .xscale = -scale,
            .yscale = scale,
            .speed = 5,
            .pace = pace,
            .sweep = 360,
            .direction = 1,
            .colour = 0,
            .top_layer = kTopLayer,
            .bright = kLavender,
            .dark = kPurple};
}
constexpr TrailSettings kFirstSpin = spin_trail(1.3, TrailPace::attack_bonus);
constexpr TrailSettings kSecondSpin = spin_trail(1.5, TrailPace::fixed);

// The spin cut and the launcher share their place, tilt and size.
constexpr BoxSettings spin_box(Real damage, int effect, int sound, Real shake, Real time) {
    // Knock speeds, motion and stiffness are left out here because the two strikes differ in them;
    // spin_cut and launcher fill them in afterwards.
    return {.xoffset = 60,
            .yoffset = -10,
            .xscale = 100,
            .yscale = 160,
            .shape = 1,
            .angle = 35,
            .time = time,
            .target_max = 8,
            .team = kTeamOthers,
            .damage = damage,
            .priority = 3,
            .x_knock_dir = 1,
            .effect = effect,
            .sound = sound,
            .shake_y = shake};
}
constexpr BoxSettings spin_cut() {
    BoxSettings b = spin_box(0.5, 6, 102, 8, 10);
    b.x_knock = 6;
    b.y_knock = 9;
    b.motion = 6;
    b.target_stiff = 7;
    b.creater_stiff = 5;
    return b;
}
constexpr BoxSettings kSpinCut = spin_cut();
// The launcher's damage: attack x (1.2 + 0.28 L).
constexpr Real kLauncherDamage = 1.2;
constexpr Real kLauncherDamagePerLevel = 0.28;
// Built at run time, unlike kSpinCut, because the level is known only once the move is cast. Level
// 5 gives 1.2 + 0.28 x 5 = 2.6, about five times the spin cut's 0.5.
BoxSettings launcher(Real level) {
    BoxSettings b = spin_box(kLauncherDamage + kLauncherDamagePerLevel * level, 13, 103, 14, 12);
    b.x_knock = 4;
    b.y_knock = 12;
    b.y_knock_air = 13;
    b.motion = 7;
    b.target_stiff = 15;
    b.creater_stiff = 10;
    return b;
}

// Leaves motion_blur on: moment 4 clears it after the first spin and moment 9 after the second. A
// new caller needs its own later moment to do the same.
void spin_start(sys_entity& e, const TrailSettings& t, int sound) {
    weapon_trail(e, t);
    re_sound_control(&e, sound, 1, 1);
    e.motion_blur = 1;
}

// Fifteen times for fifteen moments; adding or removing a moment means changing both counts and
// the moment numbers that follow.
constexpr auto kTimes = steady_times<15>();
constexpr std::array<MoveMoment, 15> kMoments = {
    [](sys_entity& e) {  // 0
        show(e, kMoonSplitter, 0);
        // The level is stored at the cast and read again in moment 8, so the launcher's damage
        // follows the level the move began with. Nothing between may overwrite this slot.
        e.e_skill_cast[0] = skill_level(e, kSkill);
        drop_trail(e);
        // The armor is given 300 but is ended by hand in moment 8, just before the launcher, so it
        // covers both spins and not the leap.
        super_armor(e, Armor::full, kArmorTime, 0);
        re_effect_call(&e, kEffectCastFlash, 2, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) {  // 1: the first spin
        re_sound_call(&e, kSoundCallSwing);
        spin_start(e, kFirstSpin, kSoundCodeFirstSpin);
    },
    [](sys_entity& e) {  // 2
        frame(e, 1);
        slide(e, 10);
    },
    [](sys_entity& e) {  // 3
        frame(e, 2);
        new_box(e, kSpinCut);
    },
    [](sys_entity& e) {  // 4
        frame(e, 3);
        slide(e, 2);
        e.motion_blur = 0;
    },
    [](sys_entity& e) { frame(e, 4); },  // 5
    [](sys_entity& e) {                  // 6: the second spin
        // The second spin starts the same drawings over from frame 0. Moments 6 to 10 run through
        // frames 0 to 4 again, and moments 11 and 12 go on to 5 and 6.
        frame(e, 0);
        slide(e, 12);
        re_sound_control(&e, kSoundCodeDash, 1, 1);
        re_sound_control(&e, kSoundCodeSwing, 1, 1);
        spin_start(e, kSecondSpin, kSoundCodeSecondSpin);
    },
    [](sys_entity& e) {  // 7
        frame(e, 1);
        speed_phase(e, kMoonSplitter);
    },
    [](sys_entity& e) {  // 8: the launcher and the leap
        frame(e, 2);
        end_super_armor(e);
        // The spin cut from moment 3 is not dropped by hand; the launcher is a box of its own with
        // its own target limit of 8.
        new_box(e, launcher(e.e_skill_cast[0]));
        hop(e, kLeap);
        slide(e, 6);
    },
    [](sys_entity& e) {  // 9
        frame(e, 3);
        e.motion_blur = 0;
    },
    [](sys_entity& e) { frame(e, 4); },  // 10
    [](sys_entity& e) { frame(e, 5); },  // 11
    [](sys_entity& e) { frame(e, 6); },  // 12
    [](sys_entity& e) {                  // 13
        // wspeed is negative while rising, so this halves what is left of the leap and leaves a
        // fall alone: -6 becomes -3, while +4 stays +4.
        if (e.wspeed <= 0) e.wspeed *= 0.5;
    },
    [](sys_entity& e) {  // 14: into the fall
        re_controll_key_atkreset(e);
        // Any rise still left is removed so that the fall motion does not begin while the actor
        // moves up. A fall already under way keeps its speed.
        if (e.wspeed <= 0) e.wspeed = 0;
        e.e_stand = kAirborne;
        re_e_motion(e, kFallMotion, 1, 1, 0);
    },
};

}  // namespace

void pc1_moon_splitter(MoveBook& book) {
    book.fill("tl_pc_1_5_s_0_0", kTimes, kMoments);
}

}  // namespace vm
