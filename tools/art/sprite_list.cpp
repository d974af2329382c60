// Writes the sprite catalogue as the game registers it, as JSON, for the art
// generator (tools/art/generate_art.py): every sprite's number, name, size,
// frames, origin and box, and for each item icon the item ids that show it.
//
//     vesmire_sprite_list OUT.json
//
// The file is only rewritten when its text changes, so the art is drawn again
// only when the catalogue moved.

#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/items/database.h"
#include "game/items/item_table.h"
#include "game/startup/game.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vesmire_sprite_list OUT.json\n";
        return 2;
    }
    eng::Runtime run;
    vm::game_register(run);

    nlohmann::ordered_json out;
    nlohmann::ordered_json& sprites = out["sprites"];
    sprites = nlohmann::ordered_json::array();
    for (int n = 0; n < run.assets.sprite_slots(); ++n) {
        const eng::SpriteInfo* s = run.assets.sprite(n);
        if (s == nullptr) continue;
        sprites.push_back({{"number", s->number},
                           {"name", s->name},
                           {"width", s->width},
                           {"height", s->height},
                           {"frames", s->frames},
                           {"xorigin", s->xorigin},
                           {"yorigin", s->yorigin},
                           {"bbox", {s->bbox.left, s->bbox.top, s->bbox.right, s->bbox.bottom}}});
    }

    // The item table outside any run, only to read which items show which icon.
    vm::__database table;
    vm::item_table_fill(table, vm::ItemTexts{});
    std::map<std::string, std::vector<int>> icons;
    for (int r = 0; r < table.itemcount; ++r) {
        const eng::SpriteInfo* s =
            run.assets.sprite(table.item_sprite(static_cast<std::size_t>(r)));
        if (s != nullptr) icons[s->name].push_back(table.item_index(static_cast<std::size_t>(r)));
    }
    out["item_icons"] = icons;

    const std::string text = out.dump(1) + "\n";
    {
        std::ifstream old(argv[1], std::ios::binary);
        std::stringstream had;
        had << old.rdbuf();
        if (old && had.str() == text) return 0;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << text;
    if (!file) {
        std::cerr << "vesmire_sprite_list: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
