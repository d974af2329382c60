/*
 * Reads and writes the numbered integers in global2 behind one range check, so that other code
 * need not index sv_slot itself. x_set_character switches the current character and moves the
 * offset through which its block is found.
 */
#include "game/core/value_store.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "game/core/global2.h"
#include "game/core/hooks.h"
#include "game/text/lang_fill.h"

namespace vm {

static_assert(kLevelCap == kTipLevelCap, "the tips name the level cap");

namespace {
bool slot_ok(int slot, const char* op) {
    if (slot >= 0 && slot < kValueSlots) return true;
    eng::log_debug(std::string(op) + ": no value slot " + std::to_string(slot));
    return false;
}
}  // namespace

int sv_get(int slot) {
    if (!slot_ok(slot, "sv_get")) return 0;
    return g2().sv_slot[static_cast<std::size_t>(slot)];
}

void sv_set(int slot, int value) {
    if (!slot_ok(slot, "sv_set")) return;
    g2().sv_slot[static_cast<std::size_t>(slot)] = value;
}

void sv_add(int slot, int delta) {
    if (!slot_ok(slot, "sv_add")) return;
    // Summed in 64 bits, since the int sum could overflow before the clamp sees it.
    const std::int64_t sum = std::int64_t{sv_get(slot)} + delta;
    const std::int64_t lo = std::numeric_limits<int>::min();
    const std::int64_t hi = std::numeric_limits<int>::max();
    sv_set(slot, static_cast<int>(std::clamp(sum, lo, hi)));
}

void x_set_character(int character) {
    sv_set(sv_char, character);
    // A character of -1 is stored as it is, but the offset falls back to slot 10, the block of
    // character 0.
    g2().sv_char_offset = sv_char_block(std::max(character, 0));
    if (character >= 0 && core_hooks().x_table_to_equip) core_hooks().x_table_to_equip();
}

}  // namespace vm
