/*
 * Looks low_mode up in a fixed table and copies that row's two particle limits and map effect
 * switch into the shared record.
 */
#include "game/core/quality.h"

#include <array>

#include "engine/core/log.h"
#include "game/core/global2.h"

namespace vm {

namespace {

struct QualityPreset final {
    int max_particle_size;
    int max_particle_hit_size;
    int map_effect;
    const char* line;
};
constexpr std::array<QualityPreset, 3> kQualityPresets = {{
    {32, 16, 0, "PERLOW SET"},
    {64, 32, 1, "PERMIDDLE SET"},
    {128, 64, 1, "PERHIGH SET"},
}};

}  // namespace

bool quality_preset_apply(int low_mode) {
    // Checked before the cast and before any write: with three rows 3 is refused, and so is -1,
    // which the cast would turn into a huge index.
    if (low_mode < 0 || low_mode >= static_cast<int>(kQualityPresets.size())) return false;
    const QualityPreset& q = kQualityPresets[static_cast<std::size_t>(low_mode)];
    global2& g = g2();
    g.max_particle_size = q.max_particle_size;
    g.max_particle_hit_size = q.max_particle_hit_size;
    g.map_effect = q.map_effect;
    eng::log_debug(q.line);
    return true;
}

}  // namespace vm
