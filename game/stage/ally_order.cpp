/*
 * Spawns an AI-led ally through a spawn point and equips it a frame later. The maker fills the
 * order's fields and runs user event 0; spawn copies them to an entity_dummy, triggers it and sets
 * alarm 0. set_up then searches the world for the ally by character and summoner, since no pointer
 * to it is kept, and destroys the order. The fields must therefore stay unchanged between the two
 * events.
 */
#include "game/stage/ally_order.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_skills.h"
#include "game/actors/armour_aura.h"
#include "game/actors/equipment_layer.h"
#include "game/core/value_store.h"
#include "game/stage/entity_dummy.h"

namespace vm {

namespace {

constexpr int kAllyAi = 10;
// The stand states in which an ally may cast: standing, walking, running.
constexpr eng::Real kAllyCastStates = 38;
constexpr int kArmourAuraFromGrade = 3;
// The pet power cell of the equipment bonus table.
constexpr std::size_t kPetSlot = 2;
constexpr std::size_t kPetPowerColumn = 17;

// A skill an ally knows from a level on: the actives sit in slots 0-2 with an
// AI row (distance, second distance, chance in percent, cooldown in ticks)
// and are at most level 3; the passives are learned at level 0.
struct AllySkill {
    // Below 0 marks an empty row, which fills up the five rows of a character with fewer skills.
    int skill;
    int from_level;
    int slot;  // -1 a passive
    std::array<eng::Real, 4> ai;
};

// The outer index is the character. Each character's actives must stay in slot order 0, 1, 2,
// because teach restarts its count at slot 0 and adds one for each later active.
constexpr std::array<std::array<AllySkill, 5>, 3> kAllySkills = {{
    {{{10, 0, 0, {200, 150, 10, 300}},
      {3, 5, -1, {}},
      {12, 10, 1, {200, 300, 5, 600}},
      {4, 15, -1, {}},
      {14, 20, 2, {200, 150, 2, 900}}}},
    {{{21, 0, 0, {500, 150, 10, 300}},
      {31, 5, -1, {}},
      {27, 10, 1, {800, 150, 5, 600}},
      {33, 15, -1, {}},
      {23, 20, 2, {300, 300, 2, 900}}}},
    {{{61, 0, 0, {800, 150, 10, 300}},
      {-1, 0, -1, {}},
      {63, 10, 1, {0, 0, 5, 900}},
      {-1, 0, -1, {}},
      {65, 20, 2, {75, 300, 1, 900}}}},
}};
constexpr int kMaxAllySkillLevel = 3;

void teach(sys_entity& ally, int character) {
    // A character without a table row learns nothing.
    if (character < 0 || character >= static_cast<int>(kAllySkills.size())) return;
    const int level = static_cast<int>(ally.e_status_0[1][1]);
    for (const AllySkill& s : kAllySkills[static_cast<std::size_t>(character)]) {
        if (s.skill < 0 || level < s.from_level) continue;
        if (s.slot < 0) {
            re_entity_skill_add(ally.id(), s.skill, 0, 0);
            continue;
        }
        // The skill grows with the levels since it was unlocked: character 0 at level 12 gets
        // skill 10 at min(3, 12) = 3 and skill 12 at min(3, 2) = 2, while skill 14 waits for level
        // 20.
        re_entity_skill_add(ally.id(), s.skill, std::min(kMaxAllySkillLevel, level - s.from_level),
                            0);
        const auto n = static_cast<std::size_t>(s.slot);
        ally.e_skill[n] = s.skill;
        ally.e_ai_skill[n] = {
            static_cast<eng::Real>(s.slot), kAllyCastStates, s.ai[0], s.ai[1], s.ai[2], s.ai[3]};
        // Starting again at 1 on slot 0 keeps the count right when an ally is taught a second
        // time.
        ally.e_ai_skill_count = s.slot == 0 ? 1 : ally.e_ai_skill_count + 1;
    }
}

}  // namespace

int ally_other_character() {
    const int current = sv_get(sv_char);
    std::array<int, 2> others{};
    std::size_t n = 0;
    // With character 1 current the list becomes 0 and 2. The bound on n stops the loop at two
    // entries even if the current character is none of the three.
    for (int c = 0; c <= 2 && n < others.size(); ++c)
        if (c != current) others[n++] = c;
    return others[static_cast<std::size_t>(eng::game_rng().irandom_range(0, 1))];
}

void ally_create_obj::on_create() {
    spawn_id = static_cast<int>(eng::game_rng().irandom_range(0, 2));
}

void ally_create_obj::spawn() {
    eng::World& world = eng::rt().world;
    // Cleared before it is copied to the point, so that set_up later compares the ally's summoner
    // with the same value.
    if (world.get(creater_id) == nullptr) creater_id = eng::kNoone;
    auto* point = world.create<entity_dummy>(x, y);
    point->spawn_id = spawn_id;
    point->summoner_id = creater_id;
    point->is_chaser = 1;
    point->pos_fix = 1;
    point->lv_fix = static_cast<int>(std::max<eng::Real>(1, spawn_lv));
    point->is_not_drop = kNoDropAll;
    point->team_id = t_id;
    point->ai_fix = kAllyAi;
    // Runs the point only after all its fields are filled.
    point->event_user(0);
    alarm[0] = 1;
}

void ally_create_obj::set_up() {
    eng::World& world = eng::rt().world;
    // A level below 1 counts as 1, so attack and defence are at least 10; atk_lv 2.5 gives 25.
    const eng::Real attack = 10 * std::max<eng::Real>(1, atk_lv);
    const eng::Real defence = 10 * std::max<eng::Real>(1, def_lv);
    world.for_each<sys_entity>([&](sys_entity& ally) {
        if (ally.is_player != 0 || ally.e_id != spawn_id || ally.summoner_id != creater_id) return;
        ally.e_status_3[0] = attack;
        ally.e_status_3_orig[0] = attack;
        ally.e_status_3[1] = defence;
        ally.e_status_3_orig[1] = defence;
        ally.e_ai_patrol_target = creater_id;
        ally.e_ai_patrol_return = return_time;
        teach(ally, spawn_id);
        // For atk_lv 1 the bonus is 10 + 5 = 15, for 1.5 it is 10 + 8 = 18.
        if (spawn_id == 2)
            ally.e_status_item[kPetSlot][kPetPowerColumn] +=
                10 + std::ceil(5 * std::max<eng::Real>(1, atk_lv));
        for (const eng::InstId id : ally.e_layer_id)
            if (auto* layer = world.get<layer_parent_obj>(id)) layer->grade_effect = w_grade;
        if (a_grade >= kArmourAuraFromGrade) {
            auto* aura = world.create<eff_armor_grade>(ally.x, ally.y);
            aura->creater_id = ally.id();
            aura->grade_item = a_grade;
            aura->event_user(0);
        }
    });
    instance_destroy();
}

}  // namespace vm
