#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"

namespace eng {

class Instance;
class World;

// One moment of a timeline: a step time and the script it runs on the
// instance that owns the timeline.
struct Moment {
    Real time = 0;
    std::function<void(Instance&)> run;
};

struct TimelineDef {
    int number = -1;
    std::string name;
    std::vector<Moment> moments;  // kept in time order
};

// The timelines of the run, by number and by name, and the runner that
// advances every instance's timeline once per frame.
//
// The runner, for an instance with timeline_running set and a known
// timeline_index, with p = timeline_position and s = timeline_speed:
//  1. a looping timeline whose p lies past its last moment starts again: p = 0;
//  2. the moments with time in [p, p + s) run in time order (s <= 0 runs none);
//  3. a moment that writes timeline_position (any write, even of the same
//     value), changes timeline_index or clears timeline_running ends the run
//     after its own remaining steps; no later moment runs this frame;
//  4. unless a moment wrote the position or changed the index, the position
//     becomes p + s.
// A moment at time t of a looping timeline whose last moment is at t runs
// once per pass; a jump to a moment's own time runs it again next frame.
class Timelines final {
  public:
    // A number or name that is taken is refused (false, a log line).
    bool define(int number, std::string_view name, std::vector<Moment> moments);
    const TimelineDef* get(int number) const;
    // -1 when absent.
    int find(std::string_view name) const;
    std::size_t size() const { return defs_.size(); }

    // Advances one instance's timeline by one frame.
    void advance(Instance& inst) const;
    // Advances every active instance's timeline, in creation order.
    void advance_all(World& world) const;

  private:
    std::vector<TimelineDef> defs_;  // indexed by number; number -1 marks a hole
};

}  // namespace eng
