// Writes real saves into the folder given: a first start, a full state and
// an inventory with rows of items no table has (worn items after them), each
// as the file the game writes and as its unscrambled image.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/core/save_chunks.h"
#include "game/core/save_file.h"
#include "game/items/inventory.h"
#include "game/startup/game.h"
#include "tests/game/core/save_fixture.h"

namespace {

void write(const std::filesystem::path& p, const eng::Buffer& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.bytes().data()),
              static_cast<std::streamsize>(b.bytes().size()));
}

void seed(const std::filesystem::path& dir, const std::string& name, std::uint32_t key) {
    vm::SaveWriter out;
    vm::build_save_image(out, key, vm::save_magic_for("Default"), vm::save_chunk_writers());
    if (out.failed()) {
        std::fprintf(stderr, "seed %s: %s\n", name.c_str(), out.why().c_str());
        std::exit(1);
    }
    write(dir / (name + ".dat"), out.image());
    auto plain = out.image();
    vm::x_buffer_crypt(plain, key, vm::kSaveHeaderSize, plain.size() - vm::kSaveHeaderSize);
    write(dir / (name + ".plain"), plain);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    {
        eng::Runtime run;
        vm::game_register(run);
    }
    vm::save_fixture::new_game_state();
    seed(dir, "first_start", 4711);
    vm::save_fixture::full_state();
    seed(dir, "full_state", 16777215);
    vm::save_fixture::new_game_state();
    for (const int id : {10001, 65535, 20003, 10012, 30005}) vm::x_inventory_add(id, "1:0|2:0", 1);
    vm::database().equip_table = {{{0, 2, 4}, {1, 3, -1}, {-1, -1, 4}}};
    seed(dir, "unknown_items", 99);
    return 0;
}
