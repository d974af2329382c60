// The save reader against any bytes: it must never crash, read out of bounds
// or leave an equipped row, a current character or a skill slot out of range,
// or an inventory row whose item is in no item table.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/buffer.h"
#include "engine/runtime/runtime.h"
#include "game/core/save_chunks.h"
#include "game/core/save_file.h"
#include "game/startup/game.h"
#include "tests/game/core/save_fixture.h"

namespace {

void check_state() {
    using namespace vm;
    const auto& db = database();
    for (const auto& rows : db.equip_table)
        for (const int row : rows)
            if (row != -1 && (row < 0 || row >= db.invencount)) std::abort();
    for (const int row : db.equip_index)
        if (row != -1 && (row < 0 || row >= db.invencount)) std::abort();
    for (const auto& row : db.inven_rows)
        if (db.item_row(row.inven_index) < 0) std::abort();
    if (sv_get(sv_char) < 0 || sv_get(sv_char) > 2) std::abort();
    for (const auto& slots : skill_fields().skill_table)
        for (const int id : slots)
            if (id != -1 && id != -2 && !DbSkill::is_row(id)) std::abort();
    for (const auto& row : skill_fields().p_learn_skill)
        if (row[1] != -1 && !DbSkill::is_row(row[1])) std::abort();
}

void load(const std::uint8_t* data, std::size_t size, bool plain, bool core) {
    // The debug log keeps its lines; dropping them keeps every run's
    // allocations balanced, so the leak check stays meaningful and cheap.
    eng::clear_log();
    vm::save_fixture::new_game_state();
    eng::Buffer image(std::vector<std::uint8_t>(data, data + size));
    // A plain image is scrambled with its own key first, so that the fuzzer
    // reaches the chunk readers without having to learn the scrambler.
    if (plain && size >= vm::kSaveHeaderSize)
        vm::x_buffer_crypt(image, image.peek_u32(2), vm::kSaveHeaderSize,
                           size - vm::kSaveHeaderSize);
    // The depth readers of the game with the magic of an ordinary build.
    vm::load_save_image(image, vm::save_magic_for("Default"),
                        core ? vm::save_core_chunk_readers() : vm::save_chunk_readers());
    check_state();
}

}  // namespace

// The chunk readers are the game's registration; the run it registers on is
// not needed afterwards.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    eng::Runtime run;
    vm::game_register(run);
    // Dropped rows are reported on the error stream; thousands a second
    // would only slow the search down.
    eng::set_log_error_stream(std::fopen("/dev/null", "w"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    load(data, size, false, false);
    load(data, size, true, false);
    load(data, size, true, true);
    return 0;
}
