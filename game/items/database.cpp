#include "game/items/database.h"

#include <memory>
#include <optional>

#include "engine/runtime/runtime.h"
#include "engine/world/world.h"
#include "game/core/rooms.h"
#include "game/items/inventory.h"
#include "game/items/item_table.h"
#include "game/items/item_texts.h"
#include "game/items/shop_stock.h"

namespace vm {

namespace {
// The record database() answers; cleared when that instance ends.
__database* current = nullptr;
// The record of a run without a world (unit tests of a single subsystem).
std::unique_ptr<__database>& standalone() {
    static std::unique_ptr<__database> record;
    return record;
}
// Texts the next creation takes instead of the text table's.
std::optional<ItemTexts>& creation_texts() {
    static std::optional<ItemTexts> texts;
    return texts;
}
}  // namespace

__database::__database() {
    persistent = true;
}

__database::~__database() {
    if (current == this) current = nullptr;
}

void __database::on_create() {
    const auto& given = creation_texts();
    item_table_fill(*this, given ? *given : item_texts_from_text_table());
    // The shop and the inventory answer database(): this record must be the
    // one it finds before the fixed part is built.
    current = this;
    // Also without a run, where the record is no instance of a world.
    fixed_stock();
}

void __database::fixed_stock() {
    shop_fixed_stock();
}

void __database::random_stock() {
    shop_random_stock();
}

void __database::on_room_start() {
    if (eng::has_rt() && eng::rt().rooms.current() == kRoomShop) shop_reprice();
}

void x_database_init() {
    if (eng::has_rt()) {
        auto& world = eng::rt().world;
        world.destroy_type(eng::type_of<__database>());
        // The creation handler has run to its end when create returns.
        current = world.create<__database>(0, 0);
    } else {
        standalone().reset();
        standalone() = std::make_unique<__database>();
        current = standalone().get();
        current->on_create();
    }
}

void x_database_init(const ItemTexts& texts) {
    creation_texts() = texts;
    x_database_init();
    creation_texts().reset();
}

__database& database() {
    if (current == nullptr || !current->alive()) x_database_init();
    return *current;
}

}  // namespace vm
