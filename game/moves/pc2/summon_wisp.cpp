// Summon Wisp (skill 63), character 2's: an element from fire to light is
// drawn at random, a burst of its colours and light rays plays around the
// character and buff 23 summons a wisp of that element, which follows the
// character for 600 ticks and 100 more per learned level. While it lasts,
// every attack of the character fires a wisp shot. Casting again replaces
// the wisp with one of a newly drawn element and starts its time again.

#include <array>
#include <cstddef>

#include "engine/core/rng.h"
#include "game/actors/actor.h"
#include "game/actors/buff.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/effect_particle.h"
#include "game/moves/move_book.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc2/pc2_cast.h"
#include "game/moves/pc2/pc2_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSummonWisp = 28;
constexpr int kSkill = 63;

constexpr Real kWispTime = 600;
constexpr Real kWispTimePerLevel = 100;

constexpr int kEffectCastFlash = 1022;
constexpr int kSoundCodeCast = 203;
constexpr int kSoundCodeVoice = 1206;
constexpr int kSoundCodeSummon = 1205;
constexpr int kSoundCallSummon = 122;

struct Burst {
    int type = 0;
    int count = 0;
};
// An element's look: its particle bursts in order, its sound call and the
// three colours of its rays.
struct Element {
    std::array<Burst, 3> bursts;
    int sound = 0;
    eng::Colour start = 0;
    eng::Colour mid = 0;
    eng::Colour end = 0;
};
// By element, 1 fire, 2 water, 3 air, 4 earth, 5 dark, 6 light.
constexpr std::array<Element, 6> kElements = {{
    {{{{51, 4}, {52, 8}, {53, 4}}}, 110, 65535, 4235519, 255},
    {{{{54, 2}, {55, 4}, {56, 2}}}, 112, 16776960, 16777215, 16711680},
    {{{{62, 10}, {63, 4}}}, 114, 16711680, 16777215, 16776960},
    {{{{64, 10}, {65, 4}}}, 116, 65280, 16777215, 32768},
    {{{{66, 20}, {67, 2}}}, 118, 16711680, 16777215, 8388736},
    {{{{68, 10}, {69, 4}, {70, 4}}}, 120, 255, 16777215, 65535},
}};

void summon(sys_entity& e) {
    frame(e, 1);
    const auto element = eng::game_rng().irandom_range(1, 6);
    const Element& look = kElements[static_cast<std::size_t>(element - 1)];
    for (const Burst& b : look.bursts) {
        if (b.count == 0) continue;
        re_effect_particle(b.type, 0, b.count, e.bbox_left(), e.bbox_right(), e.bbox_top(),
                           e.bbox_bottom(), kRegionEllipse, kSpreadGaussian, 0, -1, 0, e.id());
    }
    re_sound_call(&e, look.sound);
    cast_rays(e, look.start, look.mid, look.end);
    re_entity_buff(e.id(), kBuffWisp, 1, kWispTime + kWispTimePerLevel * e.e_skill_cast[0],
                   static_cast<Real>(element), -1, -1, -1);
    re_sound_control(&e, kSoundCodeSummon, 1, 1);
    re_sound_call(&e, kSoundCallSummon);
    white_afterimage(e);
}

constexpr std::array<Real, 5> kTimes = {0, 1, 2, 3, 4};
constexpr std::array<MoveMoment, 5> kMoments = {
    [](sys_entity& e) {  // 0
        show_sprite(e, kSummonWisp);
        e.timeline_speed_orig += attack_speed_bonus(e);
        re_effect_call(&e, kEffectCastFlash, 1, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        slide(e, -2);
        frame(e, 0);
        e.e_skill_cast[0] = skill_level(e, kSkill);
        re_sound_control(&e, kSoundCodeVoice, 1, 1);
    },
    [](sys_entity& e) { slide(e, 3); },                  // 1
    [](sys_entity& e) { summon(e); },                    // 2
    [](sys_entity& e) { speed_phase(e, kSummonWisp); },  // 3
    [](sys_entity& e) {                                  // 4
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc2_summon_wisp(MoveBook& book) {
    book.fill("tl_pc_2_5_s_0_0", kTimes, kMoments);
}

}  // namespace vm
