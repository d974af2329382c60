/*
 * Carries the player's state from room to room on one object. set_up builds fresh tables with full
 * HP and SP, capture copies the leaving actor's values at each room end, and restore writes them
 * onto the next map's actor. Boosts arrive as bits of the global buff_status, and restore turns
 * them into buffs or into flags that last for the run. Both capture and restore reach the actor
 * through the global player_id and do nothing when it names no actor.
 */
#include "game/stage/carry_over.h"

#include <cstddef>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/pet.h"
#include "game/core/global2.h"
#include "game/data/entity_status.h"
#include "game/data/equip_bonus.h"
#include "game/stage/score.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/stage_ui/hud_refresh.h"
#include "game/stage_ui/stage_interface.h"
#include "game/text/languages.h"

namespace vm {

namespace {

using eng::Real;

// Indices into e_status_1. Values are copied index by index between this object and the actor, so
// both must share one layout.
constexpr std::size_t kHpMax = 0;
constexpr std::size_t kHp = 1;
constexpr std::size_t kSpMax = 2;
constexpr std::size_t kSp = 3;
constexpr std::size_t kFury = 5;

constexpr std::size_t kBonusKillExperience = 21;
constexpr Real kExperienceBoost = 0.5;

constexpr int kBoostMessage = 2;
constexpr eng::Colour kBoostGreen = 65280;
constexpr Real kWholeRun = 999999;
constexpr Real kBoostLevel = 5;

// The boosts bought on the stage info window, in the order they apply.
enum class Boost { attack, defence, ally, experience };
struct BoostRow {
    int bit;
    Boost boost;
    int text;  // LANG_ITEM_DEC
    int icon;
};
// Each boost has its own bit, so one number can hold several: 18 is attack (2) and experience
// (16). The order of the rows is the order of the messages.
constexpr BoostRow kBoosts[] = {
    {2, Boost::attack, 5, 86},
    {4, Boost::defence, 6, 85},
    {8, Boost::ally, 8, 94},
    {16, Boost::experience, 7, 88},
};

// A wisp is pet type 99 + its element.
constexpr int kWispTypeBase = 99;

sys_entity* player_actor() {
    return eng::rt().world.get<sys_entity>(g2().player_id);
}

std::string boost_text(const BoostRow& b) {
    const __localize& t = loc();
    const std::string& item = t.LANG_ITEM_DEC[b.text];
    if (b.boost == Boost::ally) return item + "(" + t.LANG_UNLIMIT + ")";
    return item + " " + t.LANG_BUFF + "(" + t.LANG_UNLIMIT + ")";
}

// The wisp row travels with the table, but the wisp itself ended with its
// room: the restored row calls it back for the rest of its time.
void recall_wisp(sys_entity& player) {
    const auto& row = player.e_buff[kBuffWisp];
    if (row[0] <= 0) return;
    // Element 3 gives pet type 102. A value outside 1 to 6 gives type 0, and the call is still
    // made.
    const int type = row[1] >= 1 && row[1] <= 6 ? kWispTypeBase + static_cast<int>(row[1]) : 0;
    re_pet_create(player.id(), player.id(), type);
}

}  // namespace

void sys_pc_info_obj::on_create() {
    event_user(2);
}

void sys_pc_info_obj::on_room_end() {
    event_user(1);
}

void sys_pc_info_obj::on_destroy() {
    global2& g = g2();
    g.bounty_is_spawn = 0;
    g.ally_is_spawn = 0;
    g.buff_status = 0;
}

// The order matters: the buff and type tables come first, then the equipment's bonuses, then the
// derived stats. HP and SP are filled from their maxima after that, as earlier they would copy
// values not yet worked out.
void sys_pc_info_obj::set_up() {
    re_entity_buff_init(e_buff);
    re_entity_init(*this, *this, 0);
    // Only an actor wears its weapon layers.
    for (eng::InstId& layer : e_layer_id) {
        if (layer > 0) eng::rt().world.destroy(layer);
        layer = eng::kNoone;
    }
    re_pc_item_calc(*this);
    re_entity_status_calc(*this);
    e_skill_time.fill(-1);
    pc_skill_switch = 0;
    global2& g = g2();
    g.bounty_is_spawn = 0;
    g.ally_is_spawn = 0;
    re_score_init();
    re_sys_game_start();
    e_status_1[kHp] = e_status_1[kHpMax];
    e_status_1[kSp] = e_status_1[kSpMax];
    exp_buff = 0;
    call_item = 0;
    call_item_char = -1;
    call_item_wgrade = 0;
    call_item_agrade = 0;
}

void sys_pc_info_obj::capture() {
    const sys_entity* player = player_actor();
    // Without a player actor the values of the last capture stay as they were.
    if (player == nullptr) return;
    e_status_1[kHp] = player->e_status_1[kHp];
    e_status_1[kSp] = player->e_status_1[kSp];
    e_status_1[kFury] = player->e_status_1[kFury];
    e_skill_time = player->e_skill_time;
    e_buff = player->e_buff;
    // Super armour and fever belong to the map they ran in.
    e_buff[kBuffSuperArmor].fill(-1);
    e_buff[kBuffFever].fill(-1);
    pc_skill_switch = player->pc_skill_switch;
}

void sys_pc_info_obj::restore() {
    sys_entity* player = player_actor();
    if (player == nullptr) return;
    player->e_status_1[kHp] = e_status_1[kHp];
    player->e_status_1[kSp] = e_status_1[kSp];
    player->e_status_1[kFury] = e_status_1[kFury];
    player->e_buff = e_buff;
    player->e_skill_time = e_skill_time;
    player->pc_skill_switch = pc_skill_switch;
    // This test and recall_wisp read the actor's buff table, so both must come after the copy
    // above.
    if (player->e_buff[kBuffLightBringer][0] >= 0) light_bringer_arm(*player);
    recall_wisp(*player);
    re_hud_refresh();
    if (auto* hud = eng::rt().world.get<sys_interface>(g2().sys_interface_id)) {
        // Done after the refresh, so that each pair starts the map equal, at the restored values.
        hud->hp_p = hud->hp;
        hud->sp_p = hud->sp;
    }
    // Must follow the copy of e_buff, which would otherwise overwrite the attack and defence buffs
    // given here.
    apply_boosts(player->id());
    // Comes after apply_boosts, which may have just set exp_buff. capture does not take
    // e_status_item along, so each new actor needs the bonus again; every restore adds another
    // 0.5, so it should run once per actor.
    if (exp_buff == 1) player->e_status_item[kWeaponSlot][kBonusKillExperience] += kExperienceBoost;
}

void sys_pc_info_obj::apply_boosts(eng::InstId player) {
    global2& g = g2();
    for (const BoostRow& b : kBoosts) {
        if ((g.buff_status & b.bit) == 0) continue;
        // Clearing the bit applies a bought boost once. On later maps attack and defence come back
        // through the captured buff table, and ally and experience through call_item and exp_buff.
        g.buff_status &= ~b.bit;
        switch (b.boost) {
            case Boost::attack:
                re_entity_buff(player, kBuffAttackUp, 1, kWholeRun, kBoostLevel, -1, -1, -1);
                break;
            case Boost::defence:
                re_entity_buff(player, kBuffDefenceUp, 1, kWholeRun, kBoostLevel, -1, -1, -1);
                break;
            case Boost::ally:
                call_item = 1;
                break;
            case Boost::experience:
                exp_buff = 1;
                break;
        }
        re_hud_game_msg(kBoostMessage, boost_text(b), kBoostGreen, b.icon);
    }
}

}  // namespace vm
