#pragma once

#include "game/core/save_file.h"

namespace vm {

// "IV00": equipment rows, consumable counts and inventory rows; "SH00": the
// shop rows of equipment.
void x_save_chunk_INVEN(SaveWriter& out);
void x_save_chunk_SHOP(SaveWriter& out);
void x_load_chunk_IV00(ChunkReader& in);
void x_load_chunk_SH00(ChunkReader& in);

}  // namespace vm
