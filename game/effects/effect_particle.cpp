#include "game/effects/effect_particle.h"

#include <cstddef>

#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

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

}  // namespace

void re_effect_particle(int type, int emitter, int count, eng::Real x1, eng::Real x2, eng::Real y1,
                        eng::Real y2, int shape, int distribution, int /*stream*/,
                        eng::Real /*stream_time*/, int /*own_emitter*/, eng::InstId /*follow*/) {
    if (!eng::has_rt()) return;
    const global2& g = g2();
    if (g.part_system_front < 0 || emitter < 0 ||
        static_cast<std::size_t>(emitter) >= g.part_emitter_front.size() || type < 0 ||
        static_cast<std::size_t>(type) >= g.part_particle.size())
        return;
    const int part = g.part_particle[static_cast<std::size_t>(type)];
    if (part < 0) return;
    eng::Particles& p = eng::rt().particles;
    if (p.particle_count(g.part_system_front) >= g.max_particle_size) return;
    const int em = g.part_emitter_front[static_cast<std::size_t>(emitter)];
    p.emitter_region(em, x1, x2, y1, y2, region_of(shape), spread_of(distribution));
    p.emitter_burst(em, part, count);
}

}  // namespace vm
