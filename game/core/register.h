#pragma once

namespace vm {

class GameRegistry;

// The core's object types (the global record, the clocks, the gamepad poller,
// the session, the fades and the loading room), its rooms, its save chunks
// and its HUD tick entry; the text table's font slots go to the record.
void core_register(GameRegistry& reg);

}  // namespace vm
