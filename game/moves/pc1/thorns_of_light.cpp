// Thorns of Light (skill 25): light gathered over the head, a step forward
// and a sphere of light released just ahead (pro_b_sphere) that drifts on
// and strikes round itself every 30 ticks for 150 + 50 x L ticks. The move
// makes no box of its own.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/controller.h"
#include "game/actors/projectiles/light_sphere.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/moves/move_book.h"
#include "game/moves/move_table.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc1/pc1_moves.h"

namespace vm {

namespace {

using eng::Real;

// Goes to show and speed_phase, while kSkill goes to skill_level alone; both are plain ints, so
// the compiler won't catch a swap.
constexpr int kThornsOfLight = 37;
constexpr int kSkill = 25;

constexpr int kEffectCastFlash = 1022;
constexpr int kSoundCodeCast = 203;
constexpr int kSoundCodeGather = 1104;
constexpr int kSoundCodeGlow = 10029;
constexpr int kSoundCodeStep = 1103;
constexpr int kSoundCodeRelease = 10031;
constexpr int kLightSparks = 68;
constexpr int kLightFlare = 69;
constexpr int kLightRays = 70;

constexpr Real kAbove = 50;
constexpr Real kBurstAhead = 50;

constexpr ZoomSettings kZoom = {.hold = 30, .factor = 1.2, .in = 5, .out = 15};

// Shared by the gathering at moment 5 and the release at moment 9, so a change to the counts
// alters both. It takes a bare point; any offset or facing is worked out by the caller.
void light_burst(Real x, Real y) {
    particle_burst(kLightSparks, 10, x, y);
    particle_burst(kLightFlare, 2, x, y);
    particle_burst(kLightRays, 2, x, y);
}

// One time for each entry of kMoments: adding or removing a moment means changing both 15s, and
// the index comments after it shift.
constexpr auto kTimes = steady_times<15>();
constexpr std::array<MoveMoment, 15> kMoments = {
    [](sys_entity& e) {  // 0
        show(e, kThornsOfLight, 0);
        // The level is read once here and kept in slot 0 until moment 9 hands it to the sphere, so
        // nothing in between may reuse that slot.
        e.e_skill_cast[0] = skill_level(e, kSkill);
        slide(e, -2);
        re_effect_call(&e, kEffectCastFlash, 2, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        // Added before moment 6 multiplies the same field, so the bonus is scaled too: a speed of
        // 1 with a bonus of 0.2 becomes 1.2, then 1.8.
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) {  // 1
        slide(e, -4);
        re_sound_control(&e, kSoundCodeGather, 1, 1);
        re_sound_control(&e, kSoundCodeGlow, 1, 1);
        zoom_camera(e, kZoom);
    },
    [](sys_entity& e) { frame(e, 1); },  // 2
    [](sys_entity& e) { frame(e, 2); },  // 3
    [](sys_entity& e) { frame(e, 3); },  // 4
    [](sys_entity& e) {                  // 5: light gathered over the head
        frame(e, 4);
        // Subtracted because y grows downward.
        light_burst(e.x, e.y - kAbove);
    },
    [](sys_entity& e) {  // 6: the step
        frame(e, 5);
        slide(e, 6);
        re_sound_control(&e, kSoundCodeStep, 1, 1);
        e.timeline_speed_orig *= 1.5;
    },
    [](sys_entity& e) { frame(e, 6); },  // 7
    [](sys_entity& e) { frame(e, 7); },  // 8
    [](sys_entity& e) {                  // 9: the release
        frame(e, 8);
        slide(e, -2);
        re_sound_control(&e, kSoundCodeRelease, 1, 1);
        // Facing signs the offset: with e.x at 200 and a facing of -1, the burst appears at 150.
        light_burst(e.x + kBurstAhead * facing(e), e.y);
        create_light_sphere(e, static_cast<int>(e.e_skill_cast[0]));
    },
    [](sys_entity& e) {  // 10
        frame(e, 9);
        speed_phase(e, kThornsOfLight);
    },
    [](sys_entity& e) { frame(e, 10); },  // 11
    [](sys_entity& e) { frame(e, 11); },  // 12
    [](sys_entity& e) { frame(e, 12); },  // 13
    [](sys_entity& e) {                   // 14
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc1_thorns_of_light(MoveBook& book) {
    book.fill("tl_pc_1_5_s_2_1", kTimes, kMoments);
}

}  // namespace vm
