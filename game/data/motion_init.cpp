/*
 * Builds an actor's motion data in layers: blank tables, shared defaults, then the type
 * initialisers, each overwriting the rows it has for the type.
 */
#include "game/data/motion_init.h"

#include "game/data/motion_monsters.h"
#include "game/data/motion_pc.h"

namespace vm {

namespace {

// The defaults every table starts from, which are also the crate's own table.
void write_defaults(ActorSprites& self) {
    self.e_mask = kCrateSprite;
    for (int m : {motion::kIdle, motion::kRising, motion::kFalling, motion::kHurt})
        self.e_sprite.set(m, {kCrateSprite, kNoTimeline, 0.1});
}

}  // namespace

void re_entity_sprite_init(int entity_type, ActorSprites& self, const SpriteLookup& art) {
    // Starting from blank tables keeps rows of an earlier type from showing through where the new
    // type writes none.
    self.e_sprite = MotionTable{};
    self.e_layer = LayerTable{};
    write_defaults(self);
    self.e_layer_id = {eng::kNoone, eng::kNoone};

    re_entity_act1_sprite_init(entity_type, self);
    re_entity_act2_sprite_init(entity_type, self);
    re_entity_act3_sprite_init(entity_type, self);
    re_entity_act4_sprite_init(entity_type, self);
    re_entity_etc_sprite_init(entity_type, self);
    re_entity_pc_sprite_init(entity_type, self, art);

    // Runs last so that the crate ends on the defaults whatever the steps above wrote.
    if (entity_type == kTypeCrate) write_defaults(self);
}

}  // namespace vm
