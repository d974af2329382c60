#include "game/data/entity_inputs.h"

#include <cstddef>

#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/options.h"
#include "game/items/progression.h"
#include "game/text/languages.h"

namespace vm {

EntityInputs entity_inputs_current() {
    const global2& g = g2();
    const int block = g.sv_char_offset;
    EntityInputs in;
    in.current_char = sv_get(sv_char);
    const int level = sv_get(block + cb_level);
    in.char_level = level;
    in.char_next_exp = re_get_next_exp(level);
    in.char_exp = sv_get(block + cb_exp);
    in.stat_spent = {
        static_cast<Real>(sv_get(block + cb_str)), static_cast<Real>(sv_get(block + cb_vit)),
        static_cast<Real>(sv_get(block + cb_dex)), static_cast<Real>(sv_get(block + cb_int))};
    const int atk = sv_get(block + cb_special);
    const int def = sv_get(block + cb_special + 1);
    in.atk_upgrade = atk;
    in.def_upgrade = def;
    in.atk_upgrade_bonus = re_pc_get_spstat_value(atk, 10);
    in.def_upgrade_bonus = re_pc_get_spstat_value(def, 10);
    in.stage_lv = g.stage_lv;
    in.stage_difficulty = g.stage_difficulty;

    // A slot naming a row the inventory does not hold counts as empty.
    const __database& db = database();
    const int row = db.equip_index[0];
    const auto r = static_cast<std::size_t>(row);
    if (row > -1 && row < db.invencount && r < db.inven_level.size() && r < db.inven_stats.size()) {
        in.weapon_equipped = true;
        in.weapon_level = db.inven_level[r];
        in.weapon_refine = option_number(re_item_option_get_orig(db.inven_stats[r], "1", 1));
    }

    const __localize& text = loc();
    for (int i = 0; i < static_cast<int>(in.char_names.size()); ++i) {
        in.char_names[static_cast<std::size_t>(i)] = text.LANG_CHAR_NAME[i];
    }
    for (int i = 0; i < static_cast<int>(in.monster_names.size()); ++i) {
        in.monster_names[static_cast<std::size_t>(i)] = text.LANG_MONSTER[i];
    }
    return in;
}

}  // namespace vm
