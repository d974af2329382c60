#pragma once

#include "game/core/save_file.h"

namespace vm {

// "SK00": every character's six slots, then the learned-skill book.
void x_save_chunk_SKILL(SaveWriter& out);
void x_load_chunk_SK00(ChunkReader& in);

}  // namespace vm
