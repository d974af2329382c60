// Frozen Orb (skill 23): a cast that leaves an orb of frost where the
// character stands, pulsing 4 + L times (pro_frozenorb). The move makes no
// box of its own, and nothing in it depends on the facing.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/controller.h"
#include "game/actors/projectiles/frozen_orb.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/effect_particle.h"
#include "game/moves/move_book.h"
#include "game/moves/move_table.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc1/pc1_moves.h"

namespace vm {

namespace {

using eng::Real;

// Fills one timeline with eleven evenly spaced moments, each a function that changes nothing but
// the entity, the shared screen state and the objects it spawns. Moment 0 stores a count in
// e_skill_cast[0], and cast, run as moment 3, reads it back to create the orb, so the slot must
// keep its value in between. The closing moments step through the recovery frames, and the last
// one resets the attack keys before settling the actor.
constexpr int kFrozenOrb = 35;
constexpr int kSkill = 23;

constexpr int kEffectCastFlash = 1022;
constexpr int kEffectFrost = 1015;
constexpr int kSoundCodeVoice = 1112;
constexpr int kSoundCodeCast = 203;
constexpr int kSoundCallGather = 112;
constexpr int kSoundCodeOrb = 1103;
constexpr int kOrbCore = 122;
constexpr int kOrbMist = 123;
constexpr int kOrbShards = 124;

// Pulses: 4 and one more per level.
constexpr Real kPulses = 4;
constexpr Real kCastShake = 12;
// Half the width of the mist area: with the actor at x = 500 the mist spans 400 to 600.
constexpr Real kMistReach = 100;

constexpr ZoomSettings kZoom = {.hold = 2, .factor = 1.05, .in = 1, .out = 15};

// Turns the stored count back into the bonus part before handing it on: at level 3 the slot holds
// 7, so create_frozen_orb gets 3, not 7.
void cast(sys_entity& e) {
    frame(e, 7);
    effect_over_box(e, kEffectFrost, 1);
    zoom_camera(e, kZoom);
    g2().shakescreen_y = kCastShake;
    // The orb takes the pulse count the move worked out at its start.
    create_frozen_orb(e, static_cast<int>(e.e_skill_cast[0] - kPulses));
    particle_burst(kOrbCore, 1, e.x, e.y);
    re_effect_particle(kOrbMist, 0, 5, e.x - kMistReach, e.x + kMistReach, e.y - kMistReach,
                       e.y + kMistReach, kRegionEllipse, kSpreadGaussian);
    particle_burst(kOrbShards, 2, e.x, e.y);
    re_sound_control(&e, kSoundCodeOrb, 1, 1);
}

constexpr auto kTimes = steady_times<11>();
// The lambdas capture nothing, so whatever a later moment needs has to travel in the entity.
constexpr std::array<MoveMoment, 11> kMoments = {
    [](sys_entity& e) {  // 0
        show_sprite(e, kFrozenOrb);
        e.e_skill_cast[0] = kPulses + skill_level(e, kSkill);
        re_sound_control(&e, kSoundCodeVoice, 1, 1);
        slide_by(e, 0.5);
        re_effect_call(&e, kEffectCastFlash, 1, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        frame(e, 0);
        // Added to the speed already there, not assigned, so an earlier value is kept.
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) {  // 1
        frame(e, 1);
        effect_over_box(e, kEffectFrost, 1);
        re_sound_call(&e, kSoundCallGather);
    },
    [](sys_entity& e) { frame(e, 2); },                 // 2
    [](sys_entity& e) { cast(e); },                     // 3
    [](sys_entity& e) { speed_phase(e, kFrozenOrb); },  // 4
    [](sys_entity& e) { frame(e, 8); },                 // 5
    [](sys_entity& e) { frame(e, 9); },                 // 6
    [](sys_entity& e) { frame(e, 10); },                // 7
    [](sys_entity& e) { frame(e, 11); },                // 8
    [](sys_entity& e) { frame(e, 12); },                // 9
    [](sys_entity& e) {                                 // 10
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc1_frozen_orb(MoveBook& book) {
    book.fill("tl_pc_1_5_s_1_1", kTimes, kMoments);
}

}  // namespace vm
