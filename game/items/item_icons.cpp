#include "game/items/item_icons.h"

#include <set>
#include <string>

#include "game/items/database.h"
#include "game/items/item_table.h"

namespace vm {

void register_item_icon_sprites(eng::Assets& into) {
    // A record of its own, outside any run, only to read the table's icons.
    __database table;
    item_table_fill(table, ItemTexts{});
    std::set<int> icons;
    for (int r = 0; r < table.itemcount; ++r)
        icons.insert(table.item_sprite(static_cast<std::size_t>(r)));
    for (int number : icons) {
        if (number < 0 || into.sprite(number) != nullptr) continue;
        eng::SpriteInfo s;
        s.number = number;
        s.name = "s_item_icon_" + std::to_string(number);
        s.width = 64;
        s.height = 64;
        s.xorigin = 32;
        s.yorigin = 32;
        into.define_sprite(std::move(s));
    }
}

}  // namespace vm
