// Flaming Lence (skill 27): a flame sigil swung round the character, a
// damage-free blast pushing the enemies ahead back, and a flame circle
// opened 125 px ahead (pro_flame_control) that spits 6 + L lances forward.

#include <array>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/actors/projectiles/flame_control.h"
#include "game/actors/strikes/flame_flash.h"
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

constexpr int kFlamingLence = 39;
constexpr int kSkill = 27;

constexpr int kEffectCastFlash = 1022;
constexpr int kSoundCodeCast = 203;
constexpr int kSoundCallSigil = 110;
constexpr int kSoundCodeVoice = 1112;
constexpr int kSoundCodeStep = 1106;
constexpr int kFlameSparks = 51;
constexpr int kFlameEmbers = 52;
constexpr int kFlameSmoke = 53;

// Lances: 6 and one more per level.
constexpr Real kLances = 6;

constexpr ZoomSettings kSigilZoom = {.hold = 2, .factor = 1.05, .in = 1, .out = 15};
constexpr ZoomSettings kReleaseZoom = {.hold = 30, .factor = 0.9, .in = 10, .out = 5};

// The blast ahead: five pushed forward and staggered, no damage, no number.
constexpr BoxSettings kPush = {.xoffset = 80,
                               .yoffset = 0,
                               .xscale = 100,
                               .yscale = 100,
                               .shape = 1,
                               .time = 5,
                               .target_max = 5,
                               .team = kTeamOthers,
                               .damage = 0,
                               .priority = 3,
                               .x_knock = 10,
                               .x_knock_dir = 1,
                               .motion = 10,
                               .target_stiff = 0,
                               .effect = -1,
                               .sound = -1,
                               .shake_y = -1,
                               .number = 0};

// The sigil while j_temp still holds it (a hurt may have taken it).
pro_flame_start* sigil(const sys_entity& e) {
    return eng::rt().world.get<pro_flame_start>(e.j_temp);
}

// Moves the sigil to (dx, dy) from the actor, dx ahead of it.
void place_sigil(const sys_entity& e, Real dx, Real dy) {
    if (pro_flame_start* s = sigil(e)) {
        s->x = e.x + dx * facing(e);
        s->y = e.y + dy;
    }
}

void release(sys_entity& e) {
    frame(e, 4);
    if (pro_flame_start* s = sigil(e)) eng::rt().world.destroy(s->id());
    zoom_camera(e, kReleaseZoom);
    riding_box(e, kPush);
    // The circle takes the lance count the move worked out at its start.
    pro_flame_control& circle =
        create_flame_control(e, static_cast<int>(e.e_skill_cast[0] - kLances));
    box_burst(circle, kFlameSparks, 5);
    box_burst(circle, kFlameEmbers, 5);
    box_burst(circle, kFlameSmoke, 5);
    slide_by(e, 0.5);
}

constexpr auto kTimes = steady_times<10>();
constexpr std::array<MoveMoment, 10> kMoments = {
    [](sys_entity& e) {  // 0
        show_sprite(e, kFlamingLence);
        e.e_skill_cast[0] = kLances + skill_level(e, kSkill);
        slide(e, -2);
        frame(e, 0);
        re_effect_call(&e, kEffectCastFlash, 1, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) {  // 1: the sigil
        frame(e, 0);
        re_sound_call(&e, kSoundCallSigil);
        zoom_camera(e, kSigilZoom);
        re_sound_control(&e, kSoundCodeVoice, 1, 1);
        e.j_temp = create_flame_flash(e).id();
    },
    [](sys_entity& e) {  // 2
        frame(e, 1);
        place_sigil(e, 25, -80);
        slide(e, -3);
    },
    [](sys_entity& e) {  // 3: swung behind
        frame(e, 2);
        place_sigil(e, -50, -10);
    },
    [](sys_entity& e) {  // 4: and ahead with a step
        frame(e, 3);
        slide(e, 6);
        place_sigil(e, 100, -10);
        re_sound_control(&e, kSoundCodeStep, 1, 1);
    },
    [](sys_entity& e) { release(e); },  // 5
    [](sys_entity& e) {                 // 6
        frame(e, 5);
        speed_phase(e, kFlamingLence);
    },
    [](sys_entity& e) { frame(e, 6); },  // 7
    [](sys_entity& e) { frame(e, 7); },  // 8
    [](sys_entity& e) {                  // 9
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc1_flaming_lence(MoveBook& book) {
    book.fill("tl_pc_1_5_s_3_1", kTimes, kMoments);
}

}  // namespace vm
