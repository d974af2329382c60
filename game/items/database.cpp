#include "game/items/database.h"

#include "game/items/item_table.h"
#include "game/items/item_texts.h"

namespace vm {
namespace {
std::unique_ptr<Database>& record() {
    static std::unique_ptr<Database> db;
    return db;
}
}  // namespace

Database& database() {
    if (!record()) x_database_init();
    return *record();
}

void x_database_init(const ItemTexts& texts) {
    record().reset();
    auto db = std::make_unique<Database>();
    item_table_fill(*db, texts);
    record() = std::move(db);
}

void x_database_init() {
    x_database_init(item_texts_from_text_table());
}

}  // namespace vm
