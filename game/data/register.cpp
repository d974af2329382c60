/*
 * Ties the skill chunk's save and load functions to its tag and routes the weapon sprite hook to
 * its function.
 */
#include "game/data/register.h"

#include "game/core/registry.h"
#include "game/data/equip_layer.h"
#include "game/data/skill_chunk.h"

namespace vm {

void data_register(GameRegistry& reg) {
    reg.save_chunk(SaveChunk::skill, "SK00", x_save_chunk_SKILL, x_load_chunk_SK00);
    reg.hooks().re_pc_get_weapon_spr = [](std::string_view code) { re_pc_get_weapon_spr(code); };
}

}  // namespace vm
