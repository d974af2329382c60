/*
 * Gives the registry each stage interface and HUD type under its name, then adds the recurring
 * work these types need. The level-up burst depends on two of the entries: one steps its particle
 * systems by hand, the other keeps the engine from stepping them as well.
 */
#include "game/stage_ui/register.h"

#include "game/core/hooks.h"
#include "game/core/registry.h"
#include "game/stage_ui/hud_arrow_guide.h"
#include "game/stage_ui/hud_banner.h"
#include "game/stage_ui/hud_combo.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/stage_ui/hud_get_item.h"
#include "game/stage_ui/hud_hpbar.h"
#include "game/stage_ui/hud_num_coin.h"
#include "game/stage_ui/hud_num_cost.h"
#include "game/stage_ui/hud_num_exp.h"
#include "game/stage_ui/hud_num_msg.h"
#include "game/stage_ui/hud_number.h"
#include "game/stage_ui/hud_refine_msg.h"
#include "game/stage_ui/hud_stage_dec.h"
#include "game/stage_ui/level_up_burst.h"
#include "game/stage_ui/stage_interface.h"

namespace vm {

void stage_ui_register(GameRegistry& reg) {
    // stage_interface() answers null for as long as this type has no id.
    reg.type<sys_interface>("sys_interface");
    reg.type<eff_lvup>("eff_lvup");
    reg.type<sys_hud_game_hmsg>("sys_hud_game_hmsg");
    reg.type<sys_hud_num>("sys_hud_num");
    reg.type<sys_hud_num_cost>("sys_hud_num_cost");
    reg.type<sys_hud_get_item>("sys_hud_get_item");
    reg.type<sys_hud_num_msg>("sys_hud_num_msg");
    reg.type<sys_hud_num_combo>("sys_hud_num_combo");
    reg.type<sys_hud_hpbar>("sys_hud_hpbar");
    reg.type<sys_hud_num_exp>("sys_hud_num_exp");
    reg.type<sys_hud_num_coin>("sys_hud_num_coin");
    reg.type<sys_hud_game_msg>("sys_hud_game_msg");
    reg.type<sys_hud_stagedec>("sys_hud_stagedec");
    reg.type<sys_hud_arrow_guide>("sys_hud_arrow_guide");
    reg.type<sys_hud_refine_msg>("sys_hud_refine_msg");

    reg.hud_tick_event<sys_interface>(HudTick::stage_interface, 1);
    // on_create turns automatic update off, so without this entry a burst would stand still. The
    // handles can be -1 here, once user event 0 has freed them.
    reg.game_tick(GameTick::level_up_bursts, [](eng::World& w) {
        w.for_each<eff_lvup>([](eff_lvup& l) {
            part_system_step(l.Sname);
            part_system_step(l.Sname2);
        });
    });
    // Repeats the setting from on_create, so that after a clock reset the tick above is still what
    // moves the bursts.
    reg.clock_reset(ClockReset::level_up_bursts, [](eng::World& w) {
        w.for_each<eff_lvup>([](eff_lvup& l) {
            part_system_automatic(l.Sname, false);
            part_system_automatic(l.Sname2, false);
        });
    });
}

}  // namespace vm
