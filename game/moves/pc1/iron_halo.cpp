// Iron Halo (skill 28): a ring of spinning knives called up round the
// character (pro_ironhalo) for 600 ticks, striking every 20; the learned
// level raises how many each strike reaches. The move makes no box of its
// own, and nothing in it depends on the facing.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/controller.h"
#include "game/actors/projectiles/iron_halo.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/moves/move_book.h"
#include "game/moves/move_table.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc1/pc1_moves.h"

namespace vm {

namespace {

constexpr int kIronHalo = 40;
constexpr int kSkill = 28;

constexpr int kEffectCastFlash = 1002;
constexpr int kSoundCodeCast = 202;

void cast_flash(sys_entity& e) {
    re_effect_call(&e, kEffectCastFlash, 2, e.x, e.x, e.y, e.y);
    re_sound_control(&e, kSoundCodeCast, 1, 1);
}

constexpr auto kTimes = steady_times<14>();
constexpr std::array<MoveMoment, 14> kMoments = {
    [](sys_entity& e) {  // 0
        show_sprite(e, kIronHalo);
        e.e_skill_cast[0] = skill_level(e, kSkill);
        e.timeline_speed_orig += attack_speed_bonus(e);
        frame(e, 0);
        cast_flash(e);
    },
    [](sys_entity& e) { frame(e, 1); },  // 1
    [](sys_entity& e) { frame(e, 2); },  // 2
    [](sys_entity& e) { frame(e, 3); },  // 3
    [](sys_entity& e) { frame(e, 4); },  // 4
    [](sys_entity& e) {                  // 5
        frame(e, 5);
        cast_flash(e);
    },
    [](sys_entity& e) {  // 6: the halo
        create_iron_halo(e, static_cast<int>(e.e_skill_cast[0]));
    },
    [](sys_entity& e) {  // 7
        frame(e, 7);
        speed_phase(e, kIronHalo);
    },
    [](sys_entity& e) { frame(e, 8); },   // 8
    [](sys_entity& e) { frame(e, 9); },   // 9
    [](sys_entity& e) { frame(e, 10); },  // 10
    [](sys_entity& e) { frame(e, 11); },  // 11
    [](sys_entity& e) { frame(e, 12); },  // 12
    [](sys_entity& e) {                   // 13
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc1_iron_halo(MoveBook& book) {
    book.fill("tl_pc_1_5_s_4_0", kTimes, kMoments);
}

}  // namespace vm
