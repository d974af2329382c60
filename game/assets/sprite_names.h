#pragma once

#include <string>
#include <string_view>

namespace vm {

// How the actor art names its weapon layers: the catalogue builds the names
// of the layers it holds, the equipment layer code the names it looks for.

// Layers of a body sprite: 0 drawn behind it, 1 in front of it.
inline constexpr int kLayerBack = 0;
inline constexpr int kLayerFront = 1;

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

}  // namespace vm
