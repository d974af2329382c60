/*
 * Takes motion codes out of body sprite names and builds weapon layer names from them.
 */
#include "game/assets/sprite_names.h"

namespace vm {

std::string motion_code(std::string_view name, int field) {
    if (field < 0) return {};
    std::size_t start = 0;
    // Each pass moves start past one "_". For "pc_0_bs_spr" and field 2 it goes 0, 3, 5; the next
    // "_" is at 7, which gives "bs".
    for (int i = 0; i < field; ++i) {
        const std::size_t cut = name.find('_', start);
        if (cut == std::string_view::npos) return {};
        start = cut + 1;
    }
    const std::size_t end = name.find('_', start);
    return std::string(name.substr(start, end == std::string_view::npos ? name.npos : end - start));
}

std::string_view weapon_art_class(int insprite) {
    return insprite >= 10000 && insprite <= 19999 ? "w" : "";
}

// An empty art_class still gets its separators, so the name then holds a double "_".
std::string weapon_layer_name(int entity_type, std::string_view code, std::string_view art_class,
                              int insprite, int layer) {
    std::string name = "spr_";
    name += entity_type <= 999 ? "pc" : "npc";
    name += '_';
    name += std::to_string(entity_type);
    name += '_';
    name += code;
    name += '_';
    name += art_class;
    name += '_';
    name += std::to_string(insprite);
    name += '_';
    name += std::to_string(layer);
    return name;
}

}  // namespace vm
