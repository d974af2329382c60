#pragma once

#include <span>

#include "game/core/save_file.h"

namespace vm {

// The chunks of the global record and the value store; the skill chunk is the
// data tables' (game/data/skill_chunk.h), the inventory and shop chunks the
// items' (game/items/item_chunks.h).

// Each writer appends its whole chunk (tag, length, body) from the live state.
void x_save_chunk_OPTIONS(SaveWriter& out);
void x_save_chunk_ACCOUNT(SaveWriter& out);
void x_save_chunk_BASIC(SaveWriter& out);
void x_save_chunk_STAGE(SaveWriter& out);
void x_save_chunk_CHAR(SaveWriter& out);

// Each reader gets its chunk's body and applies fields as it reads them; at a
// field the body does not hold, it stops and keeps what it applied.
void x_load_chunk_OP00(ChunkReader& in);
void x_load_chunk_AC00(ChunkReader& in);
void x_load_chunk_BA00(ChunkReader& in);
void x_load_chunk_ST00(ChunkReader& in);
void x_load_chunk_CH00(ChunkReader& in);

// The writers of every registered chunk in file order, and the readers of the
// full and the core load.
std::span<const ChunkWriteFn> save_chunk_writers();
std::span<const ChunkReadEntry> save_chunk_readers();
std::span<const ChunkReadEntry> save_core_chunk_readers();

class GameRegistry;
void core_save_chunks_register(GameRegistry& reg);

}  // namespace vm
