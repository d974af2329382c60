// Moment Slash (skill 18), character 0's: an upward cut throws the enemies
// in front into the air, then a step in and a burst of simultaneous strikes
// over one wide circle above and ahead, two strikes and one more per learned
// level plus a heavy last one, under a dark flash. The strikes are riding
// boxes of their own, so each keeps its own hit list and an enemy under the
// circle takes them all in the same tick.

#include <array>

#include "engine/core/rng.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/screen_flash.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kMomentSlash = 38;
constexpr int kSkill = 18;

// The heavy last strike is not in this number: level 1 counts 2 + 1 = 3 strikes, and burst adds
// the heavy one as a fourth.
constexpr int kStrikesBase = 2;
constexpr int kLauncherTargetsBase = 8;
constexpr int kEffectCastFlash = 1002;
constexpr int kEffectHitMark = 12;
constexpr int kSoundCodeCast = 202;
constexpr int kSoundCodeCut = 10018;
constexpr int kSoundCallVoice = 1004;
constexpr int kSoundCodeStep = 10019;
constexpr int kSoundCallStep = 1003;
constexpr int kSoundCallBurst = 103;
constexpr Real kArmorTime = 300;
constexpr Real kMarkReach = 90;
constexpr Real kMarkAhead = 30;
// The dark flash draws in the world, over the scene and under the HUD.
constexpr Real kFlashDepth = 10;

constexpr ZoomSettings kCutZoom = {.hold = 60, .factor = 0.9, .in = 5, .out = 60};
constexpr ZoomSettings kBurstZoom = {.hold = 30, .factor = 1.2, .in = 5, .out = 15};

constexpr TrailSettings kCutTrail = {.dx = 30,
                                     .dy = -10,
                                     .tilt_x = 20,
                                     .tilt_y = 40,
                                     .angle = 340,
                                     .xscale = -1.4,
                                     .yscale = 1.4,
                                     .speed = 7.5,
                                     .pace = TrailPace::fixed,
                                     .sweep = 270,
                                     .direction = 1,
                                     .colour = 0,
                                     .top_layer = 252,
                                     .bright = 4038143,
                                     .dark = 1710802};

// A target on the ground is thrown up with 18 and one already in the air with 14. No target_max is
// set here because it depends on the skill level; moment 4 fills it in on a copy.
constexpr BoxSettings kLauncher = {.xoffset = 35,
                                   .yoffset = -20,
                                   .xscale = 150,
                                   .yscale = 170,
                                   .shape = 1,
                                   .angle = 35,
                                   .time = 2,
                                   .team = kTeamOthers,
                                   .damage = 0.54,
                                   .priority = 3,
                                   .x_knock = 1,
                                   .y_knock = 18,
                                   .y_knock_air = 14,
                                   .motion = 10,
                                   .target_stiff = 10,
                                   .creater_stiff = 8,
                                   .effect = 6,
                                   .sound = 102,
                                   .shake_y = 14};

constexpr BoxSettings strike(Real damage) {
    // The light and the heavy strike differ in damage alone. Effect and sound are -1 here, and
    // burst makes the hit marks and one shared sound itself. At level 1 an enemy that takes them
    // all gets 3 * 0.58 + 1.56 = 3.30, at level 5 it gets 7 * 0.58 + 1.56 = 5.62.
    return {.xoffset = 30,
            .yoffset = -70,
            .xscale = 180,
            .yscale = 180,
            .shape = 1,
            .angle = -35,
            .time = 5,
            .target_max = 8,
            .team = kTeamOthers,
            .damage = damage,
            .priority = 3,
            .x_knock = 6,
            .y_knock = 10,
            .motion = 24,
            .target_stiff = 32,
            .creater_stiff = 24,
            .effect = -1,
            .sound = -1,
            .shake_y = 20};
}
constexpr BoxSettings kStrike = strike(0.58);
constexpr BoxSettings kLastStrike = strike(1.56);

void burst(sys_entity& e) {
    // The flash may come back null; then only its two settings are skipped and the strikes go on
    // as usual.
    if (auto* flash = re_effect_flash(0, 0, 0.5, 2, e.x, e.y)) {
        flash->draw_gui = 0;
        flash->depth = kFlashDepth;
    }
    const int strikes = static_cast<int>(e.e_skill_cast[0]);
    // Slot 0 of deter_id is saved before the riding boxes are made and put back after the last
    // one, so the strikes leave it as they found it. A box made outside this pair of lines would
    // not be covered.
    const eng::InstId launcher = e.deter_id[0];
    for (int k = 0; k < strikes; ++k) riding_box(e, kStrike);
    // The heavy strike stands outside the loop, so there is exactly one whatever the level: level
    // 2 makes 4 light boxes and this one, all in the same call.
    riding_box(e, kLastStrike);
    e.deter_id[0] = launcher;
    // Ends the step in that moment 6 began with a slide of 8, so the actor stands still while the
    // strikes land.
    slide(e, 0);
    zoom_camera(e, kBurstZoom);
    auto& rng = eng::game_rng();
    const Real cx = e.x + at_facing(e, Mirror(kMarkAhead));
    // One mark for each light strike and none for the heavy one. The centre lies 30 ahead and the
    // reach is 90 either way, so marks fall from 60 behind the actor to 120 ahead of it, and up to
    // 90 above or below its y.
    for (int k = 0; k < strikes; ++k) {
        const Real mx = cx + static_cast<Real>(rng.irandom_range(-kMarkReach, kMarkReach));
        const Real my = e.y + static_cast<Real>(rng.irandom_range(-kMarkReach, kMarkReach));
        // Each coordinate is passed as both ends of its range, which pins the effect to the spot
        // drawn above.
        re_effect_call(&e, kEffectHitMark, 1, mx, mx, my, my);
    }
    re_sound_call(&e, kSoundCallBurst);
}

constexpr std::array<Real, 12> kTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<MoveMoment, 12> kMoments = {
    [](sys_entity& e) {  // 0
        show(e, kMomentSlash, 0);
        // The count is stored once and read twice, by moment 4 for the launcher's target limit and
        // by burst for the number of strikes, so nothing between may reuse the slot.
        e.e_skill_cast[0] = kStrikesBase + skill_level(e, kSkill);
        re_effect_call(&e, kEffectCastFlash, 2, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        // The armor is given a time of 300, but moment 11 ends it explicitly when the move runs to
        // its end.
        super_armor(e, Armor::full, kArmorTime, 0);
        // Added before any of the later factors, so the 1.5 of moment 6 and the 0.5 of moment 10
        // scale the bonus too.
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) { frame(e, 0); },  // 1
    [](sys_entity& e) {                  // 2: the upward cut
        frame(e, 1);
        weapon_trail(e, kCutTrail);
        re_sound_control(&e, kSoundCodeCut, 1, 1);
        re_sound_call(&e, kSoundCallVoice);
        zoom_camera(e, kCutZoom);
    },
    [](sys_entity& e) {  // 3
        frame(e, 2);
        slide(e, -4);
        speed_phase(e, kMomentSlash);
    },
    [](sys_entity& e) {  // 4: the launcher takes more targets the more strikes follow
        frame(e, 3);
        BoxSettings b = kLauncher;
        // The settings are constant, so the limit goes into a local copy. Level 2 has 4 strikes
        // and so lets the launcher take 8 + 4 = 12 targets, while each strike of the burst takes
        // at most 8.
        b.target_max = kLauncherTargetsBase + static_cast<int>(e.e_skill_cast[0]);
        new_box(e, b);
    },
    [](sys_entity& e) { frame(e, 4); },  // 5
    [](sys_entity& e) {                  // 6: the step in
        frame(e, 5);
        // Moment 10 multiplies the rate by 0.5 again, which leaves the end of the move at 1.5 *
        // 0.5 = 0.75 of the rate held before this step.
        e.timeline_speed_orig *= 1.5;
        slide(e, 8);
        re_sound_control(&e, kSoundCodeStep, 1, 1);
        re_sound_call(&e, kSoundCallStep);
    },
    [](sys_entity& e) { frame(e, 6); },  // 7
    [](sys_entity& e) {                  // 8: the burst
        frame(e, 7);
        burst(e);
    },
    [](sys_entity& e) { frame(e, 8); },                   // 9
    [](sys_entity& e) { e.timeline_speed_orig *= 0.5; },  // 10
    [](sys_entity& e) {                                   // 11
        // The armor must go before the actor settles, or it would outlast the move for the rest of
        // its time.
        end_super_armor(e);
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc0_moment_slash(MoveBook& book) {
    book.fill("e_player_skill_4_0_tl", kTimes, kMoments);
}

}  // namespace vm
