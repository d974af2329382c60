#include <array>

#include "engine/runtime/runtime.h"
#include "game/assets/sprites_pickups.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/pickups.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/text/languages.h"
#include "game/widgets/tooltip.h"

namespace vm {

namespace {

constexpr Real kWaitTicks = 60;
constexpr int kSoundTaken = 20002;
constexpr Real kDrawScale = 0.6;
constexpr eng::Colour kYellow = 65535;

// Where a consumable goes: a slot of the current character's block of
// potions (110 + 10c + offset), or a slot shared by the account.
struct ConsumableSlot {
    int item_id;
    bool per_character;
    int slot;  // the offset in the character's potions, or the slot itself
    int land_sound;
};

constexpr std::array<ConsumableSlot, 6> kConsumables = {{
    {1, true, 0, 20000},      // health potion
    {2, true, 1, 20000},      // mana potion
    {5, true, 2, 20000},      // destruction potion
    {6, true, 3, 20000},      // protection potion
    {7, false, 101, 20000},   // EXP potion
    {50, false, 100, 20007},  // enchant rune
}};

const ConsumableSlot* consumable(int item_id) {
    for (const ConsumableSlot& c : kConsumables)
        if (c.item_id == item_id) return &c;
    return nullptr;
}

}  // namespace

item_consume::item_consume() {
    time[0] = kWaitTicks;
    time[1] = kWaitTicks;
    sspeed_friction = 0;
    has_tooltip_ = true;
    spins_ = true;
    item_xscale = kDrawScale;
    mask_index = kPickupItemMaskSprite;
}

void item_consume::look() {
    item_id = static_cast<int>(value);
    const __database& db = database();
    const auto row = static_cast<std::size_t>(db.item_row_or_first(item_id));
    const bool known = row < db.item_rows.size();
    sprite_index = known ? db.item_sprite(row) : -1;
    view_string = known ? db.item_name(row) : std::string{};
    view_blend = kYellow;
    glow_colour = kYellow;
    const ConsumableSlot* c = consumable(item_id);
    land_sound = c != nullptr ? c->land_sound : -1;
}

bool item_consume::give(sys_entity& /*player*/) {
    if (const ConsumableSlot* c = consumable(item_id)) {
        const int slot = c->per_character ? sv_potion + 10 * sv_get(sv_char) + c->slot : c->slot;
        sv_add(slot, 1);
    }
    re_ui_tooltip_clear(id());
    re_hud_game_msg(1, loc().LANG_ITEM[item_id], kYellow, sprite_index);
    re_sound_control(this, kSoundTaken, 1, 1);
    return true;
}

}  // namespace vm
