#include "game/stage_ui/hud_refresh.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/data/entity_tables.h"
#include "game/stage_ui/stage_interface.h"

namespace vm {

namespace {

sys_interface* the_interface() {
    if (!eng::has_rt() || eng::type_of<sys_interface>() == eng::kNoType) return nullptr;
    return eng::rt().world.first<sys_interface>();
}

constexpr int kHpFlashAlarm = 10;
constexpr int kSpFlashAlarm = 11;
constexpr int kGaugeFlashFrames = 5;

struct Gauge {
    eng::Real sys_interface::*fill;
    eng::Real sys_interface::*lag;
    eng::Real sys_interface::*bar_max;
    eng::Colour sys_interface::*blend;
    int flash_alarm;
    std::size_t value;  // cells of e_status_1: the value, then its maximum
    std::size_t max;
};

constexpr Gauge kHpGauge{&sys_interface::hp,
                         &sys_interface::hp_p,
                         &sys_interface::hp_bar_max,
                         &sys_interface::hp_image_blend,
                         kHpFlashAlarm,
                         1,
                         0};
constexpr Gauge kSpGauge{&sys_interface::sp,
                         &sys_interface::sp_p,
                         &sys_interface::sp_bar_max,
                         &sys_interface::sp_image_blend,
                         kSpFlashAlarm,
                         3,
                         2};

void refresh_gauge(const Gauge& g) {
    sys_interface* hud = the_interface();
    if (hud == nullptr) return;
    const auto* actor = entity_tables_of(eng::rt().world.get(hud->target_id));
    if (actor == nullptr) return;
    // A lag bar still draining from an earlier drop keeps its larger width.
    if (hud->*g.lag < hud->*g.fill) hud->*g.lag = std::max<eng::Real>(0, hud->*g.fill);
    const eng::Real max = actor->e_status_1[g.max];
    const eng::Real share = max > 0 ? actor->e_status_1[g.value] / max : 0;
    hud->*g.fill = std::max<eng::Real>(0, share * hud->*g.bar_max);
    if (hud->*g.fill != hud->*g.lag) {
        hud->alarm[static_cast<std::size_t>(g.flash_alarm)] = kGaugeFlashFrames;
        hud->*g.blend = eng::kWhite;
    }
}

}  // namespace

void re_hud_set_target(eng::InstId actor) {
    sys_interface* hud = the_interface();
    if (hud == nullptr) return;
    hud->target_id = actor;
    hud->exp_ = 0;
    re_hud_refresh_exp();
}

void re_hud_refresh_exp() {
    sys_interface* hud = the_interface();
    if (hud == nullptr) return;
    const auto* actor = entity_tables_of(eng::rt().world.get(hud->target_id));
    if (actor == nullptr) return;
    const eng::Real need = actor->e_status_0[2][0];
    // An actor at its cap needs -1: the bar stays as it is.
    if (need <= 0) return;
    hud->exp_ = actor->e_status_0[2][1] / need * hud->exp_bar_max;
}

void re_hud_refresh_item() {
    sys_interface* hud = the_interface();
    if (hud == nullptr || eng::rt().world.get(g2().interface_id) == nullptr) return;
    hud->item_0 = std::to_string(g2().consume_limit[0]);
    hud->item_1 = std::to_string(g2().consume_limit[1]);
}

void re_hud_refresh_hp() {
    refresh_gauge(kHpGauge);
}

void re_hud_refresh_sp() {
    refresh_gauge(kSpGauge);
}

void re_hud_refresh_fp() {}

}  // namespace vm
