/*
 * Shows timed buffs on a target. The base step counts down on the HUD clock and, once time has run
 * out, sets a rising speed for flow_type 0; the attack-up visual replaces that step with its own,
 * which counts on the game clock and bursts particles inside its target's box.
 */
#include "game/effects/buff_visuals.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/effect_particle.h"

namespace vm {

namespace {

constexpr int kAttackUpParticle = 71;
constexpr eng::Real kRiseSpeed = -3;
constexpr eng::Real kRiseFriction = 0.15;

}  // namespace

parent_buff::parent_buff() {
    image_speed = 0;
}

void parent_buff::on_step() {
    if (time > 0) time -= delta_hud_current;
    if (time <= 0 && flow_type == 0) {
        wspeed = kRiseSpeed;
        wspeed_friction = kRiseFriction;
    }
}

buff_atk::buff_atk() {
    buff_id = 0;
}

// Zero passes the multiple-of-three test too, so a living target gets one last particle before the
// next step removes the visual.
void buff_atk::end() {
    time = 0;
}

void buff_atk::on_step() {
    const eng::Instance* target = eng::rt().world.get(target_id);
    if (target != nullptr && std::fmod(time, 3) == 0) {
        const eng::BBox b = target->bbox();
        re_effect_particle(kAttackUpParticle, 0, 1, b.left, b.right, b.top, b.bottom,
                           kRegionEllipse, kSpreadEven);
    }
    if (target == nullptr) {
        instance_destroy();
        return;
    }
    time -= delta_current;
    if (time <= 0) instance_destroy();
}

}  // namespace vm
