// Arrow Shower (skill 65), character 2's: a glowing arrow is held pointing
// up over the head while the camera closes in, then loosed into the sky. A
// flash shows high above, and a rain controller on the ground line 300 px
// ahead drops volleys of three arrows over a widening strip, 20 volleys and
// 5 more per learned level; the rain goes on without the move.

#include <array>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/controller.h"
#include "game/actors/strikes/arrow_shower.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/moves/move_book.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc2/pc2_cast.h"
#include "game/moves/pc2/pc2_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kArrowShower = 30;
constexpr int kSkill = 65;

constexpr int kEffectCastFlash = 1022;
constexpr int kSoundCodeCast = 203;
constexpr int kSoundCodeVoice = 1206;
constexpr int kSoundCodeBow = 1211;
constexpr int kSoundCodeLoose = 10027;

constexpr ZoomSettings kAimZoom = {.hold = 60, .factor = 1.3, .in = 30, .out = 1};
constexpr ZoomSettings kZoomBack = {.hold = 1, .factor = 1, .in = 1, .out = 1};

void ground_puff_4(sys_entity& e) {
    if (grounded(e)) feet_puff(e, 4);
}

// The charging arrow sinks toward the bow a step a moment.
void seat_arrow(sys_entity& e, int k, Real y_offset) {
    frame(e, k);
    if (auto* arrow = eng::rt().world.get<pro_elf_arrow_fake_s>(e.i_temp))
        arrow->y_offset = y_offset;
}

// Two puffs inside each edge of the box drifting outward, the left edge
// first, the same in both facings.
void edge_dust(sys_entity& e) {
    if (!grounded(e)) return;
    auto& rng = eng::game_rng();
    for (int k = 0; k < 2; ++k)
        dust_puff(e, e.bbox_left() + rng.random_range(0, 50), -1, kStandardDust);
    for (int k = 0; k < 2; ++k)
        dust_puff(e, e.bbox_right() + rng.random_range(-50, 0), 1, kStandardDust);
}

void loose(sys_entity& e) {
    frame(e, 3);
    zoom_camera(e, kZoomBack);
    edge_dust(e);
    create_arrow_shower(e, static_cast<int>(e.e_skill_cast[0]));
    re_sound_control(&e, kSoundCodeBow, 1, 1);
    re_sound_control(&e, kSoundCodeLoose, 1, 1);
    drop_effect(e);
    create_arrow_upper(e);
    speed_phase(e, kArrowShower);
}

constexpr std::array<Real, 5> kTimes = {0, 1, 2, 3, 4};
constexpr std::array<MoveMoment, 5> kMoments = {
    [](sys_entity& e) {  // 0: the arrow held up
        show_sprite(e, kArrowShower);
        e.timeline_speed_orig += attack_speed_bonus(e);
        frame(e, 0);
        slide(e, -2);
        re_effect_call(&e, kEffectCastFlash, 1, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        ground_puff_4(e);
        zoom_camera(e, kAimZoom);
        e.e_skill_cast[0] = skill_level(e, kSkill);
        white_afterimage(e);
        re_sound_control(&e, kSoundCodeVoice, 1, 1);
        e.i_temp = create_seated_arrow(e).id();
        cast_rays(e, 255, eng::kWhite, 4235519);
    },
    [](sys_entity& e) { seat_arrow(e, 1, -110); },  // 1
    [](sys_entity& e) { seat_arrow(e, 2, -100); },  // 2
    [](sys_entity& e) { loose(e); },                // 3
    [](sys_entity& e) {                             // 4
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc2_arrow_shower(MoveBook& book) {
    book.fill("tl_pc_2_5_s_2_0", kTimes, kMoments);
}

}  // namespace vm
