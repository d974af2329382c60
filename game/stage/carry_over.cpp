#include "game/stage/carry_over.h"

#include "game/core/global2.h"
#include "game/stage/score.h"

namespace vm {

void sys_pc_info_obj::on_create() {
    global2& g = g2();
    g.bounty_is_spawn = 0;
    g.ally_is_spawn = 0;
    re_score_init();
    re_sys_game_start();
}

void sys_pc_info_obj::on_destroy() {
    global2& g = g2();
    g.bounty_is_spawn = 0;
    g.ally_is_spawn = 0;
    g.buff_status = 0;
}

}  // namespace vm
