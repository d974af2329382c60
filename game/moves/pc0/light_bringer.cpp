// Light Bringer (skill 19), character 0's: light gathers for four moments,
// then the sword is raised, rays burst over the head and the weapon becomes
// a sword of light. The move makes no box: it gives the light bringer buff,
// whose charges lend light damage to the character's next boxes.

#include <array>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/buff.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/effects/afterimage.h"
#include "game/effects/effect_call.h"
#include "game/effects/light_ray.h"
#include "game/moves/move_book.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kLightBringer = 39;
constexpr int kSkill = 19;

constexpr Real kChargesBase = 12;
constexpr Real kChargesPerLevel = 2;
constexpr Real kBuffLevel = 3;
constexpr Real kLightElement = 6;
constexpr Real kLightElementDamage = 0;
constexpr Real kLightValue3 = 40000;

// gather reads this array and kGatherCounts with one index, so the two must keep the same length
// and order: each call asks for 10 of type 68, then 2 of type 69 and 2 of type 70.
constexpr std::array<int, 3> kGatherTypes = {68, 69, 70};
constexpr std::array<int, 3> kGatherCounts = {10, 2, 2};
constexpr int kSoundCallVoice = 1004;
constexpr int kEffectGather = 1021;
constexpr int kSoundCodeGather = 10010;
constexpr int kSoundCallRaise = 1003;
constexpr int kSoundCodeRaise = 10021;
constexpr int kRays = 20;
constexpr Real kRaysAhead = 20;
constexpr Real kRaysAbove = 100;

constexpr ZoomSettings kGatherZoom = {.hold = 45, .factor = 1.2, .in = 5, .out = 45};
constexpr ZoomSettings kRaiseZoom = {.hold = 45, .factor = 0.9, .in = 10, .out = 5};

// The position is read afresh at each of moments 1 to 4, so the bursts follow an actor that moves
// meanwhile.
void gather(const sys_entity& e) {
    for (std::size_t k = 0; k < kGatherTypes.size(); ++k)
        particle_burst(kGatherTypes[k], kGatherCounts[k], e.x, e.y);
}

void raise_sword(sys_entity& e) {
    slide(e, 3);
    // This scales what moment 0 left, attack speed bonus included: a rate of 1 with a bonus of 0.2
    // goes from 1.2 to 1.8.
    e.timeline_speed_orig *= 1.5;
    frame(e, 1);
    auto& rng = eng::game_rng();
    // The rays share one starting point, 20 ahead on the side the actor faces and 100 above its y;
    // only their scales and speed differ.
    const Real rx = e.x + at_facing(e, Mirror(kRaysAhead));
    for (int k = 0; k < kRays; ++k) {
        auto* ray = eng::rt().world.create<eff_light_line>(rx, e.y - kRaysAbove);
        ray->blend_start = 255;
        ray->blend_mid = eng::kWhite;
        ray->blend_end = 65535;
        // Each ray takes three draws from the game's generator, 60 for the twenty, so a changed
        // count or order also changes what later draws return.
        ray->xscale_max = rng.random_range(0.6, 0.8);
        ray->yscale_max = rng.random_range(1, 3);
        ray->effect_speed = static_cast<Real>(rng.irandom_range(2, 3));
    }
    re_sound_call(&e, kSoundCallRaise);
    re_sound_control(&e, kSoundCodeRaise, 1, 1);
    re_effect_afterimage_call(e, e.x, e.y, 0, 0.05, e.image_xscale * e.e_direction, e.image_yscale,
                              0.1, e.e_angle, eng::kWhite, 3, e.depth - 1, e.id(), 1);
    // The charges are the number moment 0 stored in e_skill_cast[0]. The buff is given only here,
    // so a move broken off before moment 5 gives none.
    re_entity_buff(e.id(), kBuffLightBringer, 1, e.e_skill_cast[0], kBuffLevel, kLightElement,
                   kLightElementDamage, kLightValue3);
    zoom_camera(e, kRaiseZoom);
}

constexpr std::array<Real, 8> kTimes = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr std::array<MoveMoment, 8> kMoments = {
    [](sys_entity& e) {  // 0
        show(e, kLightBringer, 0);
        // Level 1 stores 12 + 2 * 1 = 14 charges and level 5 stores 22. The slot has to keep this
        // number until raise_sword reads it.
        e.e_skill_cast[0] = kChargesBase + kChargesPerLevel * skill_level(e, kSkill);
        slide(e, -2);
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) {  // 1: light gathers
        frame(e, 0);
        gather(e);
        re_sound_call(&e, kSoundCallVoice);
        re_effect_call(&e, kEffectGather, 1, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeGather, 1, 1);
        zoom_camera(e, kGatherZoom);
    },
    [](sys_entity& e) { gather(e); },                      // 2
    [](sys_entity& e) { gather(e); },                      // 3
    [](sys_entity& e) { gather(e); },                      // 4
    [](sys_entity& e) { raise_sword(e); },                 // 5
    [](sys_entity& e) { speed_phase(e, kLightBringer); },  // 6
    [](sys_entity& e) {                                    // 7
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

// Times and moments are matched by index, so a moment put in needs its time at the same place in
// the other array.
void pc0_light_bringer(MoveBook& book) {
    book.fill("e_player_skill_4_1_tl", kTimes, kMoments);
}

}  // namespace vm
