#pragma once

#include "engine/core/types.h"

namespace vm {

// Region shapes and distributions of a particle request, as callers number them.
inline constexpr int kRegionRectangle = 0;
inline constexpr int kRegionEllipse = 1;
inline constexpr int kSpreadEven = 0;
inline constexpr int kSpreadGaussian = 1;

// A burst of `count` particles of the battle particle type into the shared
// front system from its emitter `emitter`, over x1..x2, y1..y2 (equal bounds:
// a point); -n is one particle with a chance of 1 in n. Dropped whole while
// the front system holds max_particle_size particles or more, so one request
// may carry it past the cap by count - 1. Every request of the game bursts
// (stream 0, emitter owner 0), so the last four arguments select nothing.
void re_effect_particle(int type, int emitter, int count, eng::Real x1, eng::Real x2, eng::Real y1,
                        eng::Real y2, int shape, int distribution, int stream = 0,
                        eng::Real stream_time = -1, int own_emitter = 0,
                        eng::InstId follow = eng::kNoone);

// The same burst into the shared hit system from its emitter 0, under its own
// cap max_particle_hit_size. The effect ids below 1000 burst through it.
void re_effect_hit(int type, int count, eng::Real x1, eng::Real x2, eng::Real y1, eng::Real y2,
                   int shape, int distribution);

}  // namespace vm
