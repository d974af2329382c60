#pragma once

namespace vm {

class GameRegistry;

// The item record, its save chunks, and what the core and the data tables
// read of it.
void items_register(GameRegistry& reg);

}  // namespace vm
