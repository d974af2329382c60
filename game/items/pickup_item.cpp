/*
 * Rolls, shows and hands over an equipment drop. roll fixes the level, the grade, the item and the
 * character's id and level, and look turns these into icon, colour, name and landing sound. give
 * makes the options only when the player takes the drop, but from the values fixed by roll, then
 * adds the item to the inventory. If the inventory refuses it, the pick-up drops back to the
 * ground.
 */
#include <algorithm>
#include <string>

#include "engine/collision/collision.h"
#include "engine/core/rng.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/assets/sprites_pickups.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/data/entity_drop.h"
#include "game/items/database.h"
#include "game/items/drop_choice.h"
#include "game/items/inventory.h"
#include "game/items/option_summary.h"
#include "game/items/options.h"
#include "game/items/pickups.h"
#include "game/items/stage_modes.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/text/languages.h"
#include "game/widgets/tooltip.h"

namespace vm {

namespace {

constexpr Real kWaitTicks = 60;
constexpr int kLevelLow = -2;
constexpr int kLevelHigh = 1;
constexpr int kLevelMin = 1;
constexpr int kLevelMax = 72;
constexpr int kGradeEpic = 4;
constexpr int kSoundTaken = 20002;
constexpr Real kDrawScale = 0.6;
constexpr eng::Colour kInventoryFullColour = 255;

// The grade weights of grades 0-3: a story drop, and the reroll of the modes.
constexpr std::array<Real, 4> kGradeWeights = {76, 18, 4, 2};
constexpr std::array<Real, 4> kModeGradeWeights = {84, 15, 1, 0};

// The epic chance by the character's level: up to the level, the chance.
struct EpicChance {
    int up_to_level;
    Real chance;
};
// Must stay in rising order of level, as the first row that fits wins: level 3 has chance 5, level
// 4 has 3, and level 13 falls through to kEpicChanceAbove.
constexpr std::array<EpicChance, 3> kEpicChances = {{{3, 5}, {6, 3}, {12, 2}}};
constexpr Real kEpicChanceAbove = 1;

Real epic_chance(int character_level) {
    for (const EpicChance& e : kEpicChances)
        if (character_level <= e.up_to_level) return e.chance;
    return kEpicChanceAbove;
}

int grade_roll(const std::array<Real, 4>& w) {
    return re_get_grade_per(w[0], w[1], w[2], w[3]);
}

// Weapons, armour and pets land each with their own sound.
int landing_sound(int item_id) {
    if (item_id >= 10000 && item_id <= 19999) return 20003;
    if (item_id >= 20000 && item_id <= 29999) return 20004;
    if (item_id >= 30000 && item_id <= 39999) return 204;
    return -1;
}

}  // namespace

item_item::item_item() {
    time[0] = kWaitTicks;
    time[1] = kWaitTicks;
    sspeed_friction = 0;
    has_tooltip_ = true;
    spins_ = true;
    item_xscale = kDrawScale;
    mask_index = kPickupItemMaskSprite;
}

// The order matters, as later rolls overwrite earlier ones. An epic hit replaces both grade and
// item; challenge mode then draws the grade anew, so an epic item keeps its id but not kGradeEpic.
// The level is clamped after the draw: at stage level 1 the range -1 to 2 becomes 1 to 2.
void item_item::roll() {
    auto& rng = eng::game_rng();
    rng.reseed();
    item_lv = std::clamp(g2().stage_lv + static_cast<int>(rng.irandom_range(kLevelLow, kLevelHigh)),
                         kLevelMin, kLevelMax);
    item_grade = grade_roll(kGradeWeights);
    char_id = sv_get(sv_char);
    item_id = re_clac_item_drop(char_id);
    char_lv = sv_get(g2().sv_char_offset + cb_level);
    if (entity_drop_chance(epic_chance(char_lv))) {
        item_grade = kGradeEpic;
        item_id = re_clac_epicitem_drop();
    }
    if (challenge_mode_running()) item_grade = grade_roll(kModeGradeWeights);
    event_user(2);
}

void item_item::look() {
    const __database& db = database();
    const auto row = static_cast<std::size_t>(db.item_row_or_first(item_id));
    // False when the table has no rows; the icon is then -1 and the name empty, though the tooltip
    // still shows the level.
    const bool known = row < db.item_rows.size();
    sprite_index = known ? db.item_sprite(row) : -1;
    glow_colour = re_get_grade_color(item_grade);
    const std::string name = known ? db.item_name(row) : std::string{};
    view_string = name + " " + loc().LANG_LV + eng::str::from_real(item_lv);
    view_blend = glow_colour;
    land_sound = landing_sound(item_id);
}

// The inventory is asked before the tooltip is cleared or the message and sound are played, so a
// refusal leaves the tooltip alone. Returning false keeps on_collision from marking the drop as
// taken. The options made for a refused try are thrown away.
bool item_item::give(sys_entity& /*player*/) {
    const std::string stats =
        re_item_option_generate(item_id, item_grade, char_id, char_lv, item_lv);
    if (x_inventory_add_ext(item_id, stats, item_lv, 1) == 0) {
        // Refused at the inventory's hard limit: it stays, untaken, and says
        // so once.
        if (!told_full_) {
            told_full_ = true;
            re_hud_game_msg(0, loc().LANG_POPUP_DEC[6], kInventoryFullColour, -1);
        }
        drop_back();
        return false;
    }
    re_ui_tooltip_clear(id());
    re_hud_game_msg(1, view_string, glow_colour, sprite_index);
    re_sound_control(this, kSoundTaken, 1, 1);
    return true;
}

void item_item::draw_item(eng::Gfx& g) {
    // The pillar stands at the bottom of the mask and is drawn first, so the icon lies over it.
    // Grade 0 has none, nor has a drop in flight.
    if (landed_ && m_move == 0 && item_grade >= 1) {
        static const eng::SpriteName kPillar{"eff_item_glow"};
        const int pillar = kPillar.in(eng::rt().assets);
        if (pillar >= 0) {
            g.set_blend(eng::BlendMode::add);
            g.draw_sprite_ext(pillar, 0, x, bbox_bottom(), 1, 1, 0, glow_colour, image_alpha);
            g.set_blend(eng::BlendMode::normal);
        }
    }
    parent_item::draw_item(g);
}

}  // namespace vm
