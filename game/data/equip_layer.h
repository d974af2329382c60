#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/assets/sprite_names.h"
#include "game/assets/sprites_actors.h"
#include "game/data/motion_table.h"

namespace vm {

// Fills `e_layer` of an actor of type 0 or 1040 (code in field 2) or type 1
// (field 3) with the layers of weapon art `insprite`; other types are left
// alone. Answers 0 for a missing actor (nullptr), else 1.
int re_pc_equip_sprite(ActorSprites* actor, int entity_type, int insprite, const SpriteLookup& art);
int re_pc_0_equip_sprite_db(ActorSprites* actor, int entity_type, int insprite,
                            const SpriteLookup& art);
int re_pc_1_equip_sprite_db(ActorSprites* actor, int entity_type, int insprite,
                            const SpriteLookup& art);

// Rewrites the preview row of `character` in `equip_spr_w` (the menu
// previews of `global2`, [character][0 back, 1 front]) for motion `code`.
// `equipped_insprite` is the in-sprite id of the equipped weapon's item row,
// nullopt when no weapon is equipped. A character without a row in
// `equip_spr_w` changes nothing.
void re_pc_get_weapon_spr(std::string_view code, int character,
                          std::optional<int> equipped_insprite,
                          std::span<std::array<int, 2>> equip_spr_w, const SpriteLookup& art);
// The same for the current character (value store slot 5) and the weapon it
// wears (`__database`), into `global2.equip_spr_w`, with the run's art.
void re_pc_get_weapon_spr(std::string_view code);

}  // namespace vm
