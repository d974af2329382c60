/*
 * Spends one stored potion to restore health or mana. The kind picks a row of kPotions, which
 * supplies the status cells, heal name, effect, mastery skill and gauge refresh, so both kinds
 * share one path. The refusals all come before the first side effect, so an answer of 0 leaves the
 * actor and the store unchanged.
 */
#include "game/items/potion.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "game/actors/actor.h"
#include "game/actors/actor_heal.h"
#include "game/actors/actor_skills.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/effects/effect_call.h"
#include "game/stage_ui/hud_refresh.h"

namespace vm {

namespace {

constexpr int kSoundCallDrink = 10001;
constexpr int kSoundCallPotion = 20000;
constexpr eng::Real kFlashTicks = 5;
constexpr eng::Real kHealBase = 0.3;
constexpr eng::Real kHealPerMastery = 0.02;

struct PotionKind {
    int max_cell;  // of e_status_1; the value is the next cell
    const char* heal;
    int effect;
    int mastery;  // the passive skill that strengthens it
    void (*refresh)();
};

constexpr std::array<PotionKind, 2> kPotions = {{
    {0, "hp", kEffectHpRecovery, 50, re_hud_refresh_hp},
    {2, "sp", kEffectSpRecovery, 51, re_hud_refresh_sp},
}};

}  // namespace

int re_item_use(sys_entity& self, int kind) {
    if (kind < 0 || kind >= static_cast<int>(kPotions.size())) return 0;
    const PotionKind& p = kPotions[static_cast<std::size_t>(kind)];
    // Each character has a block of ten slots: character 2's mana potions are counted at sv_potion
    // + 21.
    const int slot = sv_potion + 10 * sv_get(sv_char) + kind;
    if (sv_get(slot) <= 0) return 0;
    const auto cell = static_cast<std::size_t>(p.max_cell);
    const eng::Real max = self.e_status_1[cell];
    if (self.e_status_1[cell + 1] >= max) return 0;

    self.e_light_flash = kFlashTicks;
    re_sound_call(&self, kSoundCallDrink);
    re_sound_call(&self, kSoundCallPotion);
    const eng::BBox b = self.bbox();
    re_effect_call(&self, p.effect, 1, b.left, b.right, b.top, b.bottom);
    const int mastery = re_entity_learn_skill_check(self, p.mastery, 1);
    // With a maximum of 255 and a mastery of 3 this is 255 x 0.36 = 91.8, so 91.
    re_entity_heal(self.id(), p.heal, std::floor(max * (kHealBase + kHealPerMastery * mastery)), 1);
    p.refresh();
    sv_add(slot, -1);
    return 1;
}

}  // namespace vm
