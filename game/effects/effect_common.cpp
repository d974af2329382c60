/*
 * Holds the small helpers effect objects share for aging, following, picking and freezing. A maker
 * measures an offset once with follow_link, and effect_follow then re-applies it. The helpers that
 * look up another instance answer empty or false without a runtime.
 */
#include "game/effects/effect_common.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

// The absolute value keeps opacity and scale from going negative past 180: a 2, p 210 gives |2 ·
// -0.5| = 1.
eng::Real curve_s(eng::Real a, eng::Real p) {
    return std::fabs(a * eng::dsin(p));
}

eng::Real curve_c(eng::Real a, eng::Real p) {
    return std::fabs(a * eng::dcos(p));
}

bool effect_phase(eng::Instance& self, eng::Real& phase, eng::Real speed, eng::Real end) {
    phase += speed * delta_current;
    // Reaching the end exactly still counts as alive: 85 + 5 gives 90 and stays, the next 5
    // removes it.
    if (phase <= end) return false;
    self.instance_destroy();
    return true;
}

bool effect_follow(eng::Instance& self, eng::InstId followed, eng::Real x_offset,
                   eng::Real y_offset) {
    if (followed == eng::kNoone || !eng::has_rt()) return false;
    const eng::Instance* f = eng::rt().world.get(followed);
    if (f == nullptr) return false;
    self.x = f->x + x_offset;
    self.y = f->y + y_offset;
    return true;
}

FollowLink follow_link(eng::InstId followed, eng::Real x, eng::Real y) {
    if (followed == eng::kNoone || !eng::has_rt()) return {};
    const eng::Instance* f = eng::rt().world.get(followed);
    if (f == nullptr) return {};
    // Subtracting here matches the addition in effect_follow: a request at x 130 on an instance at
    // 100 stores 30, and puts the effect at 140 once that instance is at 110.
    return {followed, x - f->x, y - f->y};
}

eng::Rng& effect_rng() {
    return eng::rt().particles.rng();
}

int effect_sprite(const char* name) {
    return eng::has_rt() ? eng::rt().assets.find_sprite(name) : -1;
}

EffectActorReads& effect_actor_reads() {
    static EffectActorReads reads;
    return reads;
}

bool frozen_by_creator(eng::InstId creator) {
    const auto& stopped = effect_actor_reads().in_hit_stop;
    if (!stopped || creator == eng::kNoone || !eng::has_rt()) return false;
    const eng::Instance* c = eng::rt().world.get(creator);
    return c != nullptr && stopped(*c);
}

}  // namespace vm
