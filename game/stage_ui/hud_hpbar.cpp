#include "game/stage_ui/hud_hpbar.h"

#include "engine/runtime/runtime.h"

namespace vm {

sys_hud_hpbar* re_hud_gage(eng::InstId actor, eng::InstId& g_id, int type, eng::Real time,
                           eng::Real value, eng::Real max, eng::Real x, eng::Real y,
                           eng::Real x_offset, eng::Real y_offset, eng::Real width,
                           eng::Real height, eng::Real depth, eng::InstId follow) {
    eng::World& w = eng::rt().world;
    auto* bar = w.get<sys_hud_hpbar>(g_id);
    if (bar == nullptr) {
        bar = w.create<sys_hud_hpbar>(x, y);
        g_id = bar->id();
    }
    bar->type = type;
    bar->val = value;
    bar->max_val = max;
    bar->width = width;
    bar->height = height;
    bar->x_offset = x_offset;
    bar->y_offset = y_offset;
    bar->depth = depth;
    bar->follow_id = follow;
    bar->target_id = actor;
    bar->time[0] = time;
    return bar;
}

}  // namespace vm
