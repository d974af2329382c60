/*
 * Takes one snapshot of the world outside the actor for the type inits to work from. Character
 * values come from the value store at the block offset held in global2, derived ones from the item
 * reads, and names from the text table. The offset and the current character slot are read
 * separately, so both must be up to date before the call.
 */
#include "game/data/entity_inputs.h"

#include <cstddef>

#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/data/item_reads.h"
#include "game/text/languages.h"

namespace vm {

EntityInputs entity_inputs_current() {
    const global2& g = g2();
    const int block = g.sv_char_offset;
    EntityInputs in;
    in.current_char = sv_get(sv_char);
    const int level = sv_get(block + cb_level);
    in.char_level = level;
    const ItemReads& items = item_reads();
    in.char_next_exp = items.next_exp(level);
    in.char_exp = sv_get(block + cb_exp);
    // The order STR, VIT, DEX, INT matters: re_entity_grow_status_init copies the array whole and
    // the stat getters index it 0 to 3.
    in.stat_spent = {
        static_cast<Real>(sv_get(block + cb_str)), static_cast<Real>(sv_get(block + cb_vit)),
        static_cast<Real>(sv_get(block + cb_dex)), static_cast<Real>(sv_get(block + cb_int))};
    const int atk = sv_get(block + cb_special);
    // The defence upgrade level sits in the cell right after the attack one.
    const int def = sv_get(block + cb_special + 1);
    in.atk_upgrade = atk;
    in.def_upgrade = def;
    in.atk_upgrade_bonus = items.spstat_value(atk, 10);
    in.def_upgrade_bonus = items.spstat_value(def, 10);
    in.stage_lv = g.stage_lv;
    in.stage_difficulty = g.stage_difficulty;

    // A slot naming a row the inventory does not hold counts as empty.
    if (const auto weapon = items.equipped(0)) {
        // With no weapon these three fields keep their defaults: false, 0 and 0.
        in.weapon_equipped = true;
        in.weapon_level = weapon->level;
        in.weapon_refine = items.refine_level(weapon->stats);
    }

    const __localize& text = loc();
    for (int i = 0; i < static_cast<int>(in.char_names.size()); ++i) {
        in.char_names[static_cast<std::size_t>(i)] = text.LANG_CHAR_NAME[i];
    }
    // The array sizes set the loop bounds, so the text table needs at least 37 monster names.
    // entity_monster_name_index asks for 34 at most.
    for (int i = 0; i < static_cast<int>(in.monster_names.size()); ++i) {
        in.monster_names[static_cast<std::size_t>(i)] = text.LANG_MONSTER[i];
    }
    return in;
}

}  // namespace vm
