// Lightening Wave (skill 17), character 0's: a step back, lightning gathers
// around the actor, a step in and a wave of lightning sent rolling along the
// ground ahead. The move makes no box of its own: the wave strikes as it
// rolls, one strike more per learned level, and lives on after the move.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/controller.h"
#include "game/actors/projectiles/lightning_edge.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/effect_particle.h"
#include "game/moves/move_book.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_dust.h"
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kLighteningWave = 37;
constexpr int kSkill = 17;

constexpr int kEffectCast = 1022;
constexpr int kSoundCodeCast = 203;
constexpr int kSoundCodeCharge = 10015;
constexpr int kSoundCodeStep = 10016;
constexpr int kSoundCallRelease = 1002;
constexpr int kSoundCodeRelease = 10009;
constexpr std::array<int, 2> kSparks = {62, 63};
constexpr Real kChargeShake = 12;
constexpr Real kReleaseShake = 15;
// The wave starts past the drawn sprite's origin, on the ground below.
constexpr Real kWaveAhead = 32;
constexpr Real kWaveBelow = 62;

constexpr ZoomSettings kReleaseZoom = {.hold = 2, .factor = 0.9, .in = 1, .out = 15};

constexpr TrailSettings kReleaseTrail = {.dx = 50,
                                         .tilt_x = 35,
                                         .tilt_y = 25,
                                         .angle = -15,
                                         .xscale = -1.5,
                                         .yscale = 1.5,
                                         .speed = 6,
                                         .pace = TrailPace::fixed,
                                         .sweep = 380,
                                         .direction = -1,
                                         .colour = 3,
                                         .top_layer = 254};

// Sparks over the actor's box, riding on it.
void sparks(sys_entity& e, int count) {
    for (int type : kSparks)
        re_effect_particle(type, 0, count, e.bbox_left(), e.bbox_right(), e.bbox_top(),
                           e.bbox_bottom(), kRegionEllipse, kSpreadGaussian, 0, -1, 0, e.id());
}

void release(sys_entity& e) {
    frame(e, 3);
    speed_phase(e, kLighteningWave);
    re_sound_call(&e, kSoundCallRelease);
    re_sound_control(&e, kSoundCodeRelease, 1, 1);
    weapon_trail(e, kReleaseTrail);
    pro_lightning_edge& wave = create_lightning_edge(e, static_cast<int>(e.e_skill_cast[0]));
    wave.x = e.x + at_facing(e, Mirror(sprite_xoffset(e) + kWaveAhead));
    wave.y = e.y + kWaveBelow;
    g2().shakescreen_x = kReleaseShake;
    sparks(e, 10);
    zoom_camera(e, kReleaseZoom);
    heavy_dust_behind(e);
}

constexpr std::array<Real, 14> kTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr std::array<MoveMoment, 14> kMoments = {
    [](sys_entity& e) {  // 0: a small step back
        show(e, kLighteningWave, 0);
        e.e_skill_cast[0] = skill_level(e, kSkill);
        slide(e, -3);
        re_effect_call(&e, kEffectCast, 1, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) {  // 1: lightning gathers
        frame(e, 0);
        sparks(e, 10);
        re_sound_control(&e, kSoundCodeCharge, 1, 1);
        small_edge_dust(e);
        g2().shakescreen_y = kChargeShake;
    },
    [](sys_entity& e) { sparks(e, 5); },  // 2
    [](sys_entity& e) { sparks(e, 5); },  // 3
    [](sys_entity& e) { sparks(e, 2); },  // 4
    [](sys_entity& e) { frame(e, 1); },   // 5
    [](sys_entity& e) {                   // 6: a small step in
        frame(e, 2);
        slide(e, 4);
        re_sound_control(&e, kSoundCodeStep, 1, 1);
    },
    [](sys_entity& e) { release(e); },  // 7
    [](sys_entity& e) {                 // 8
        frame(e, 4);
        speed_phase(e, kLighteningWave);
    },
    [](sys_entity& e) { heavy_dust_behind(e); },  // 9
    [](sys_entity& e) { heavy_dust_behind(e); },  // 10
    [](sys_entity& e) { heavy_dust_behind(e); },  // 11
    [](sys_entity& e) { heavy_dust_behind(e); },  // 12
    [](sys_entity& e) {                           // 13
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc0_lightening_wave(MoveBook& book) {
    book.fill("e_player_skill_3_1_tl", kTimes, kMoments);
}

}  // namespace vm
