#pragma once

#include "engine/world/instance.h"

namespace vm {

// The wave manager of a story map, made by the stage map controller; a story
// map is recognised by it. Its waves, gates and the map's end come with the
// spawn points.
class sys_wave_maneger final : public eng::Instance {
  public:
    // The map's kills so far that count for its waves (actors without a
    // summoner), raised by each actor's cleanup.
    int kill_count = 0;
};

}  // namespace vm
