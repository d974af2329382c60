#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/assets/sprites_actors.h"
#include "game/data/motion_table.h"

namespace vm {

// Starting weapons' art ids, also the fallback art of the menu previews.
inline constexpr int kPc0StartWeaponArt = 10000;
inline constexpr int kPc1StartWeaponArt = 10100;

// Field of the body sprite's name, split at "_", that holds the motion code.
inline constexpr int kPc0MotionCodeField = 2;  // pc_0_<code>_spr
inline constexpr int kPc1MotionCodeField = 3;  // spr_pc_1_<code>

// Field `field` (from 0) of `name` split at "_"; the last field runs to the
// end of the name, and a name with too few fields gives "".
std::string motion_code(std::string_view name, int field);

// "w" for weapon art ids 10000-19999, else "".
std::string_view weapon_art_class(int insprite);

// spr_<pc|npc>_<type>_<code>_<class>_<insprite>_<layer>.
std::string weapon_layer_name(int entity_type, std::string_view code, std::string_view art_class,
                              int insprite, int layer);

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
