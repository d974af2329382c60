// Rising Slash (skill 10), character 0's and its double's: a dashing,
// launching upward cut under full armor that leaves a rising streak, a jump,
// and one light cut in the air per learned level (two on the way up, the
// rest one per frame from a hold loop) before the fall. Every cut makes a
// new box and leaves the earlier ones to live out their own life.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/slash_trail.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_dust.h"
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

namespace {

using eng::Real;

// The motion number, taken by show and speed_phase. It belongs to another numbering than kSkill,
// which goes to skill_level; both are plain ints, so a swap would still compile.
constexpr int kRisingSlash = 29;
constexpr int kFallMotion = 6;
constexpr int kSkill = 10;
constexpr int kAirborne = 3;

constexpr int kEffectCastFlash = 1002;
constexpr int kSoundCodeCast = 202;
constexpr int kSoundCodeCut = 10024;
constexpr int kSoundCall = 1003;
constexpr int kSoundCodeDash = 10002;
constexpr int kSoundCodeSwing = 10005;

constexpr Real kArmorTime = 300;
constexpr Real kDash = 6;
constexpr Real kJump = 15;
constexpr Real kCutShake = 10;
constexpr Real kExtraShake = 7;
constexpr Real kTrailSlowed = 4;
constexpr Real kPuffReach = 10;

constexpr eng::Colour kPaleYellow = 12383487;
constexpr eng::Colour kDarkOrange = 20675;

constexpr TrailSettings kTrail = {.dx = 25,
                                  .dy = -10,
                                  .tilt_x = 20,
                                  .tilt_y = 40,
                                  .angle = 280,
                                  .xscale = -1.4,
                                  .yscale = 1.55,
                                  .speed = 5,
                                  .pace = TrailPace::attack_bonus,
                                  .sweep = 360,
                                  .direction = 1,
                                  .colour = 0,
                                  .bright = kPaleYellow,
                                  .dark = kDarkOrange};

// The launching cut's streak, and the smaller one each extra cut leaves.
constexpr StandingStreak kCutStreak = {.xscale_speed = 0.075,
                                       .yscale_speed = 0.09,
                                       .alpha_speed = 0.12,
                                       .blend_1 = kPaleYellow,
                                       .blend_2 = kDarkOrange};
constexpr StandingStreak kExtraStreak = {.scale = 0.75,
                                         .xscale_speed = 0.06,
                                         .yscale_speed = 0.07,
                                         .alpha_speed = 0.09,
                                         .blend_1 = kPaleYellow,
                                         .blend_2 = kDarkOrange};
constexpr Real kStreakAbove = 50;
constexpr Real kStreakReachMin = 80;
constexpr Real kStreakReachMax = 120;

// Every cut: the same place, tilt and size; only the launching one lifts.
constexpr BoxSettings cut_box(Real damage, int effect, Real hurt, Real target_stiff,
                              Real creater_stiff) {
    // The parameters are what the cuts differ in. y_knock is left out of this list, so an extra
    // cut carries no lift setting and main_cut_box adds one to its own copy afterwards.
    return {.xoffset = 60,
            .yoffset = -10,
            .xscale = 100,
            .yscale = 160,
            .shape = 1,
            .angle = 35,
            .time = 10,
            .target_max = 8,
            .team = kTeamOthers,
            .damage = damage,
            .priority = 3,
            .x_knock = 4,
            .motion = hurt,
            .target_stiff = target_stiff,
            .creater_stiff = creater_stiff,
            .effect = effect,
            .sound = 102,
            .shake_y = 14};
}
// Carries 1.5 damage against 0.25 for an extra cut, so at level 4 the boxes of one use add up to
// 1.5 + 4 * 0.25 = 2.5.
constexpr BoxSettings main_cut_box() {
    BoxSettings b = cut_box(1.5, 13, 8, 14, 10);
    b.y_knock = 16;
    return b;
}
constexpr BoxSettings kMainCut = main_cut_box();
constexpr BoxSettings kExtraCutA = cut_box(0.25, 6, 5, 8, 4);
// For the hold loop: the damage and effect of kExtraCutA, but motion 12 instead of 5 and stiffness
// 10 and 10 instead of 8 and 4.
constexpr BoxSettings kExtraCutB = cut_box(0.25, 6, 12, 10, 10);

// Dust at the front edge, each puff with its own height curve.
constexpr EdgeSpan kDustSpan = {-50, 50};
constexpr std::array<DustSettings, 2> kJumpDust = {curved_dust(1, 1.5), curved_dust(1.1, 1.9)};

void puff(sys_entity& e) {
    if (grounded(e)) feet_puff(e, 4, kPuffReach);
}

// N is deduced from the array, so kHeavyDust and the two-entry kJumpDust share this code. An
// airborne actor throws no dust.
template <std::size_t N>
void front_dust(sys_entity& e, const std::array<DustSettings, N>& puffs) {
    if (!grounded(e)) return;
    for (const DustSettings& d : puffs) dust_ahead(e, d, kDustSpan);
}

void rising_streak(sys_entity& e, const StandingStreak& s) {
    standing_streak(e, ahead_of_box(e, kStreakReachMin, kStreakReachMax), e.y - kStreakAbove, s);
}

// One extra cut while any are left.
void extra_cut(sys_entity& e, const BoxSettings& box) {
    // This one guard covers sound, streak and box together, so the moments below can call without
    // knowing the level. At level 1 the cut is spent at moment 6 and the call at moment 8 returns
    // here.
    if (e.e_skill_cast[0] <= 0) return;
    re_sound_control(&e, kSoundCodeCut, 1, 1);
    rising_streak(e, kExtraStreak);
    new_box(e, box);
    e.e_skill_cast[0] -= 1;
}

// Serves both as the entry in kTimes and as the target of the jump in moment 10, so the loop keeps
// landing on its own moment if the time is ever moved.
constexpr Real kHoldTime = 10;
constexpr std::array<Real, 12> kTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kHoldTime, 11};
// Moment k belongs to kTimes[k], so the two arrays must keep the same order and length. The
// lambdas capture nothing; what one moment leaves for another lives in the actor, above all the
// cut count in e_skill_cast[0].
constexpr std::array<MoveMoment, 12> kMoments = {
    [](sys_entity& e) {  // 0
        show(e, kRisingSlash, 0);
        drop_trail(e);
        // The product is negative just when the actor moves against its facing: sspeed 5 with
        // facing -1 gives -5 and the slide is replaced. Forward speed and standing still pass
        // untouched.
        if (e.sspeed * facing(e) < 0) slide(e, -2);
        // Loads the count that extra_cut spends. At level 5, moment 6 leaves 4, moment 8 leaves 3,
        // and the loop at moment 10 makes the last three cuts.
        e.e_skill_cast[0] = skill_level(e, kSkill);
        e.motion_blur = 1;
        re_effect_call(&e, kEffectCastFlash, 2, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        super_armor(e, Armor::full, kArmorTime, 0);
        // Added to the present speed, not assigned, so a base of 1 with a bonus of 0.2 runs at
        // 1.2.
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) {  // 1
        frame(e, 1);
        puff(e);
    },
    [](sys_entity& e) {  // 2
        frame(e, 2);
        slide(e, kDash);
        re_sound_call(&e, kSoundCall);
        re_sound_control(&e, kSoundCodeDash, 1, 1);
        re_sound_control(&e, kSoundCodeSwing, 1, 1);
        weapon_trail(e, kTrail);
    },
    [](sys_entity& e) {  // 3: the launching cut
        frame(e, 3);
        puff(e);
        front_dust(e, kHeavyDust);
        re_sound_control(&e, kSoundCodeCut, 1, 1);
        rising_streak(e, kCutStreak);
        new_box(e, kMainCut);
        g2().shakescreen_y = kCutShake;
    },
    [](sys_entity& e) {  // 4
        // The trail begun at moment 2 may be gone by now, hence the null test. The 4 is written
        // straight into the trail, without the attack bonus that kTrail asks for at the start.
        if (eff_trail_slash* t = kept_trail(e)) t->effect_speed = kTrailSlowed;
        speed_phase(e, kRisingSlash);
    },
    [](sys_entity& e) {  // 5
        frame(e, 4);
        // Both dust calls test for the ground, so they come before the hop, while the actor may
        // still be standing on it.
        puff(e);
        front_dust(e, kJumpDust);
        hop(e, kJump);
        slide(e, kDash);
    },
    [](sys_entity& e) {  // 6
        frame(e, 5);
        extra_cut(e, kExtraCutA);
        // Stands outside extra_cut, so the screen shakes here whether or not a cut was left to
        // make.
        g2().shakescreen_y = kExtraShake;
        // The armor from moment 0 ends here, after the first extra cut; the later cuts and the
        // fall go without it.
        end_super_armor(e);
        e.motion_blur = 0;
    },
    [](sys_entity& e) {  // 7
        frame(e, 6);
        slide_by(e, 0.75);
    },
    [](sys_entity& e) {  // 8
        frame(e, 7);
        extra_cut(e, kExtraCutA);
        g2().shakescreen_y = kExtraShake;
        re_controll_key_atkreset(e);
    },
    [](sys_entity& e) { frame(e, 8); },  // 9
    [](sys_entity& e) {                  // 10: the rest of the cuts, one a frame
        // With three cuts left this moment runs four times: three passes cut and jump back to time
        // 10, and the fourth finds zero, makes no jump and lets the timeline go on to moment 11.
        if (e.e_skill_cast[0] > 0) {
            extra_cut(e, kExtraCutB);
            // Taken once per looped cut, so three cuts here lower wspeed by 3 on top of whatever
            // else acts on it.
            e.wspeed -= 1;
            jump_to(e, kHoldTime);
        }
        g2().shakescreen_y = kExtraShake;
    },
    [](sys_entity& e) {  // 11: into the fall
        // Drops the downward speed gathered so far, including what the loop took off, so the fall
        // starts from rest: -4 becomes 0, while a remaining 2 is kept.
        if (e.wspeed <= 0) e.wspeed = 0;
        re_controll_key_atkreset(e);
        e.e_stand = kAirborne;
        re_e_motion(e, kFallMotion, 1, 1, 0);
    },
};

}  // namespace

void pc0_rising_slash(MoveBook& book) {
    book.fill("e_player_skill_0_0_tl", kTimes, kMoments);
}

}  // namespace vm
