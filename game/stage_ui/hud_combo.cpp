#include "game/stage_ui/hud_combo.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

void re_hud_combo_create(int kind, eng::Real add) {
    if (!eng::has_rt()) return;
    eng::World& w = eng::rt().world;
    auto* combo = w.first<sys_hud_num_combo>();
    const bool showing = combo != nullptr;
    if (!showing) combo = w.create<sys_hud_num_combo>(0, 0);
    combo->value += add;
    if (kind == 0) combo->msg[0] = 0;
    global2& g = g2();
    if (g.record != 1) return;
    g.stage_score[2][0] += 1;
    if (showing) g.stage_score[2][2] = std::max(g.stage_score[2][2], combo->value);
}

}  // namespace vm
