#include "game/items/database.h"

namespace vm {
namespace {
std::unique_ptr<Database>& record() {
    static std::unique_ptr<Database> db = std::make_unique<Database>();
    return db;
}
}  // namespace

Database& database() { return *record(); }

void x_database_init() { record() = std::make_unique<Database>(); }

}  // namespace vm
