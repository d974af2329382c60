/*
 * Builds actors and rebuilds them as another type. Creation makes the instance, fills its record
 * from the data tables by type, adds equipment and skills for a player, then calculates the
 * status, copies the idle look onto the instance and starts the idle motion. The table fill takes
 * the drawn instance and the record separately, since a holder need not be a sys_entity. Reloading
 * repeats most of the fill on a living actor and replaces its layer objects. The order matters
 * throughout: later steps use the level, layers and learned skills that earlier ones left in the
 * record.
 */
#include "game/actors/actor_create.h"

#include <cstddef>
#include <optional>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/actor_skills.h"
#include "game/actors/armour_aura.h"
#include "game/actors/equipment_layer.h"
#include "game/assets/sprites_actors.h"
#include "game/core/global2.h"
#include "game/data/entity_ai.h"
#include "game/data/entity_drop.h"
#include "game/data/entity_flags.h"
#include "game/data/entity_inputs.h"
#include "game/data/entity_physics.h"
#include "game/data/entity_sound.h"
#include "game/data/entity_status.h"
#include "game/data/entity_tuning.h"
#include "game/data/equip_bonus.h"
#include "game/data/equip_layer.h"
#include "game/data/item_reads.h"
#include "game/data/motion_init.h"

namespace vm {

namespace {

constexpr int kShadowMaskWidth = 72;
constexpr int kArmourAuraFromGrade = 3;
constexpr int kArmourSlot = 1;

// Passive skills whose level the buff rows keep beside their cooldowns.
struct PassiveRow {
    int buff;
    int skill;
};
constexpr PassiveRow kPassiveRows[] = {
    {kBuffEndure, 53}, {kBuffRefineMana, 54}, {kBuffManaBurst, 55}, {kBuffPreservation, 56}};

// Sprite names are looked up in the run's catalogue, where the actor art is
// registered at start-up.
void sprite_init(eng::Instance& holder, EntityRecord& self, int type) {
    // Without a runtime there is no catalogue to ask, so the fill falls back on a lookup that
    // needs none.
    if (eng::has_rt())
        re_entity_sprite_init(type, self, EngineArtLookup(eng::rt().assets));
    else
        re_entity_sprite_init(type, self, ActorArtLookup{});
    eng::World* world = holder.world();
    for (int slot = kLayerBack; slot <= kLayerFront; ++slot) {
        eng::InstId id = eng::kNoone;
        // A holder outside a world gets no layer objects. Its slots are still written, so no stale
        // id remains in them.
        if (world != nullptr && self.wants_layer_object(slot)) {
            eng::Instance* layer =
                slot == kLayerBack
                    ? static_cast<eng::Instance*>(world->create<e_layer_b_obj>(holder.x, holder.y))
                    : world->create<e_layer_f_obj>(holder.x, holder.y);
            id = layer->id();
        }
        self.e_layer_id[static_cast<std::size_t>(slot)] = id;
    }
}

void type_init(eng::Instance& holder, EntityRecord& self, int type) {
    re_entity_type_init(self, type);
    // Collision reads the instance's flag, drawing the instance's colour.
    holder.solid = self.EntityTables::solid;
    // The qualified name picks the record's own copy of the field, which is separate from the
    // instance's field of the same name.
    holder.image_blend = self.EntityTables::image_blend;
}

// Copies the maximum HP and SP, in columns 0 and 2, to the current values in columns 1 and 3. It
// has to follow the status tables, or the actor would start with outdated amounts.
void fill_hp_sp(EntityRecord& self) {
    self.e_status_1[1] = self.e_status_1[0];
    self.e_status_1[3] = self.e_status_1[2];
}

// A reload needs this before sprite_init, which overwrites the slots without destroying what they
// named and would leave the old layers in the world.
void destroy_layers(sys_entity& self) {
    for (eng::InstId& id : self.e_layer_id) {
        if (id > 0) eng::rt().world.destroy(id);
        id = eng::kNoone;
    }
}

// The inventory row in an equipment slot; a slot naming a row the inventory
// does not hold counts as empty.
std::optional<EquippedItem> equipped(int slot) {
    return item_reads().equipped(slot);
}

int refine_level(const std::string& stats) {
    return static_cast<int>(item_reads().refine_level(stats));
}

Real bonus(const sys_entity& e, std::size_t slot, int column) {
    return e.e_status_item[slot][static_cast<std::size_t>(column)];
}

// Needs the layers made by sprite_init, because the weapon's grade is copied to them as well. With
// no weapon equipped, the sprites and grade from the type fill stay.
void equip_weapon(sys_entity& e, int type) {
    const std::optional<EquippedItem> weapon = equipped(static_cast<int>(kWeaponSlot));
    if (!weapon) return;
    e.item_grade[0] = refine_level(weapon->stats);
    const int insprite = item_reads().item_art(weapon->item_id);
    re_pc_equip_sprite(&e, type, insprite, EngineArtLookup(eng::rt().assets));
    for (eng::InstId id : e.e_layer_id)
        if (auto* layer = eng::rt().world.get<layer_parent_obj>(id))
            layer->grade_effect = e.item_grade[0];
}

void equip_armour(sys_entity& e) {
    const std::optional<EquippedItem> armour = equipped(kArmourSlot);
    if (!armour) return;
    e.item_grade[1] = refine_level(armour->stats);
    // The grade is stored even when it is too low for an aura: grade 2 is only recorded, grade 3
    // also creates the effect.
    if (e.item_grade[1] < kArmourAuraFromGrade) return;
    auto* aura = eng::rt().world.create<eff_armor_grade>(e.x, e.y);
    aura->creater_id = e.id();
    aura->grade_item = e.item_grade[1];
    // The owner and grade are set first so that the event can read them.
    aura->event_user(0);
}

// The book's passives and this character's own skills, each raised by the
// trait levels of the equipment that names it.
void learn_book_skills(sys_entity& e, int type) {
    const global2& g = g2();
    for (int m = 0; m < g.max_learn_skill && m < kMaxLearnSkill; ++m) {
        const SkillBookRow& row = g.p_learn_skill[static_cast<std::size_t>(m)];
        const int s = row[1];
        // An empty book row holds -1, which must not reach the skill table as a row number.
        if (s == -1) continue;
        const int kind = g.db_skill.num(s, SkillCol::skill_kind);
        // Passives are taken whoever owns them, while action and active skills must belong to this
        // character type.
        const bool own = (kind == kSkillKindAction || kind == kSkillKindActive) &&
                         g.db_skill.num(s, SkillCol::skill_owner) == type;
        if (kind != kSkillKindPassive && !own) continue;
        Real traits = 0;
        for (std::size_t n = 0; n < kEquipBonusSlots; ++n) {
            const Real trait = bonus(e, n, kBonusTraitSkill);
            // Trait levels add up over the equipment slots. A book level of 2 with two items
            // naming the skill for 1 and 3 levels gives 2 + 4 = 6. The sum is cut to a whole
            // number only after the loop.
            if (trait > 0 && trait == s) traits += bonus(e, n, kBonusTraitLevels);
        }
        entity_skill_add(e, s, row[2] + static_cast<int>(traits), row[3]);
    }
}

void learn_engraved_skills(sys_entity& e) {
    for (std::size_t n = 0; n < kEquipBonusSlots; ++n) {
        const Real engraved = bonus(e, n, kBonusEngravedSkill);
        if (item_reads().equip_index(static_cast<int>(n)) == -1 || engraved <= 0) continue;
        const int s = static_cast<int>(engraved);
        // An engraving grants the skill at level 0 and only if it is not known yet. Running this
        // after the book keeps it from replacing a level learned there.
        if (re_entity_learn_skill_check(e, s, 0) == 0) entity_skill_add(e, s, 0, 0);
    }
}

void player_extras(sys_entity& e, int type) {
    g2().player_id = e.id();
    e.view_info = 1;
    re_pc_item_calc(e);
    equip_weapon(e, type);
    equip_armour(e);
    learn_book_skills(e, type);
    learn_engraved_skills(e);
    // Comes after both learning steps, so the stored levels include what the book, the traits and
    // the engravings gave.
    for (const PassiveRow& p : kPassiveRows)
        e.e_buff[static_cast<std::size_t>(p.buff)][1] = re_entity_learn_skill_check(e, p.skill, 1);
}

}  // namespace

eng::InstId re_entity_create(eng::Real x, eng::Real y, int type, int team, int is_player,
                             eng::Real depth) {
    auto* e = eng::rt().world.create<sys_entity>(x, y);
    e->e_id = type;
    e->t_id = team;
    e->is_player = is_player;
    e->depth = depth;
    // The type fill comes before the player's extras, which build on its skill lists and layers.
    // The status calculation waits for both branches, so it sees the equipment already in place.
    re_entity_init(*e, type);
    if (is_player == 1)
        player_extras(*e, type);
    else
        e->e_ai_time = 2;  // the first AI decision two ticks on
    re_entity_status_calc(*e);
    re_entity_confirm(*e);
    re_e_motion(*e, motion::kIdle, 1, 1, 0);
    e->event_user(1);
    return e->id();
}

void re_entity_init(eng::Instance& holder, EntityRecord& self, int type) {
    // The inputs are read once, so the tables filled below all work from the same values.
    const EntityInputs in = entity_inputs_current();
    re_entity_physics_init(self, type);
    type_init(holder, self, type);
    sprite_init(holder, self, type);
    re_entity_sound_init(self, type);
    re_entity_ai_init(self, type);
    re_entity_status_etc_init(self, type, in);
    re_entity_status_0_init(self, type, in);
    re_entity_status_1_init(self, type, in);
    re_entity_status_2_init(self, type);
    re_entity_status_3_init(self, type, in);
    re_entity_element_init(self, type);
    re_entity_grow_status_init(self, type, in);
    re_entity_mob_calc(self, self.e_status_0[1][1]);
    re_entity_status_item_init(self, type);
    re_entity_drop_init(self, type);
    re_entity_status_bonus_init(self);
    re_entity_learn_skill_init(self, type);
    re_entity_equip_skill_init(self, type);
    fill_hp_sp(self);
}

// A sys_entity is both the instance and the record, so it is passed for both.
void re_entity_init(sys_entity& self, int type) {
    re_entity_init(self, self, type);
}

// Unlike the first fill, this leaves out the learned skills and the re_entity_status_etc_init
// step. It neither confirms the look nor restarts a motion, and HP and SP end up full again.
void re_entity_reload(sys_entity& self, int type, int level_override) {
    destroy_layers(self);
    const EntityInputs in = entity_inputs_current();
    re_entity_physics_init(self, type);
    type_init(self, self, type);
    sprite_init(self, self, type);
    re_entity_sound_init(self, type);
    re_entity_status_0_init(self, type, in);
    // Replaces the level before the tables that follow are filled. An override of 12 makes the
    // level 12, while 0 or less keeps the one just loaded.
    if (level_override >= 1) self.e_status_0[1][1] = level_override;
    re_entity_status_1_init(self, type, in);
    re_entity_status_2_init(self, type);
    re_entity_status_3_init(self, type, in);
    re_entity_element_init(self, type);
    re_entity_grow_status_init(self, type, in);
    re_entity_mob_calc(self, self.e_status_0[1][1]);
    re_entity_status_item_init(self, type);
    re_entity_drop_init(self, type);
    re_entity_status_bonus_init(self);
    re_entity_equip_skill_init(self, type);
    re_entity_ai_init(self, type);
    fill_hp_sp(self);
}

// Carries the idle row and mask from the record to the instance, so the sprite tables must be
// filled first.
void re_entity_confirm(sys_entity& self) {
    const MotionRow& idle = self.e_sprite.row(motion::kIdle);
    self.sprite_index = idle.sprite;
    self.mask_index = self.e_mask;
    self.image_speed_orig = idle.speed;
    self.image_index = 0;
    if (const eng::SpriteInfo* mask = eng::rt().assets.sprite(self.e_mask))
        self.shadow_width = static_cast<Real>(mask->width) / kShadowMaskWidth;
    if (entity_flag(self, kFlagSuperArmor) == 1) {
        self.e_buff[kBuffSuperArmor][0] = 1;
        self.e_buff[kBuffSuperArmor][4] = 1;
    }
    const Real facing = entity_flag(self, kFlagFixedFacing);
    // Only 1 and -1 force a facing; with any other flag value the current direction stays.
    if (facing == 1 || facing == -1) self.e_direction = facing;
}

void re_entity_mob_calc(EntityRecord& /*self*/, eng::Real /*level*/) {}

}  // namespace vm
