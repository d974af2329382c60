/*
 * Turns a numbered particle request into a burst from one of the shared emitters. Both public
 * functions only choose the system, its emitters and its cap; burst_capped does the checking and
 * the work. Requests that name something missing are dropped silently.
 */
#include "game/effects/effect_particle.h"

#include <cstddef>
#include <vector>

#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

// Unknown numbers fall back to a rectangle here and to an even spread in spread_of, so a bad code
// still bursts.
eng::PartRegion region_of(int shape) {
    switch (shape) {
        case kRegionEllipse:
            return eng::PartRegion::ellipse;
        case 2:
            return eng::PartRegion::diamond;
        case 3:
            return eng::PartRegion::line;
        default:
            return eng::PartRegion::rectangle;
    }
}

eng::PartDistribution spread_of(int distribution) {
    switch (distribution) {
        case kSpreadGaussian:
            return eng::PartDistribution::gaussian;
        case 2:
            return eng::PartDistribution::inverse_gaussian;
        default:
            return eng::PartDistribution::linear;
    }
}

// A burst from one of a shared system's emitters, dropped whole while the
// system holds `cap` particles or more.
void burst_capped(int system, const std::vector<int>& emitters, int cap, int type, int emitter,
                  int count, eng::Real x1, eng::Real x2, eng::Real y1, eng::Real y2, int shape,
                  int distribution) {
    const global2& g = g2();
    // These range checks must precede the lookups below, as neither the emitter nor the type index
    // is checked again.
    if (system < 0 || emitter < 0 || static_cast<std::size_t>(emitter) >= emitters.size() ||
        type < 0 || static_cast<std::size_t>(type) >= g.part_particle.size())
        return;
    // Callers pass a position in the battle table, not an engine handle. The slot holds the
    // handle, or a negative value when no type was built for it.
    const int part = g.part_particle[static_cast<std::size_t>(type)];
    if (part < 0) return;
    eng::Particles& p = eng::rt().particles;
    // The cap is tested before the burst and the count is not trimmed: with a cap of 500, a
    // request for 20 at 499 alive goes through and leaves 519, and the next is dropped.
    if (p.particle_count(system) >= cap) return;
    const int em = emitters[static_cast<std::size_t>(emitter)];
    // Emitters are shared between requests, so the region is set anew right before each burst;
    // otherwise the particles would appear where the previous request asked for them.
    p.emitter_region(em, x1, x2, y1, y2, region_of(shape), spread_of(distribution));
    p.emitter_burst(em, part, count);
}

}  // namespace

void re_effect_particle(int type, int emitter, int count, eng::Real x1, eng::Real x2, eng::Real y1,
                        eng::Real y2, int shape, int distribution, int /*stream*/,
                        eng::Real /*stream_time*/, int /*own_emitter*/, eng::InstId /*follow*/) {
    if (!eng::has_rt()) return;
    const global2& g = g2();
    burst_capped(g.part_system_front, g.part_emitter_front, g.max_particle_size, type, emitter,
                 count, x1, x2, y1, y2, shape, distribution);
}

void re_effect_hit(int type, int count, eng::Real x1, eng::Real x2, eng::Real y1, eng::Real y2,
                   int shape, int distribution) {
    if (!eng::has_rt()) return;
    const global2& g = g2();
    burst_capped(g.part_system_hit, g.part_emitter_hit, g.max_particle_hit_size, type, 0, count, x1,
                 x2, y1, y2, shape, distribution);
}

}  // namespace vm
