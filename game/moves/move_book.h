#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/types.h"
#include "engine/world/timeline.h"
#include "game/moves/timeline_registry.h"

namespace vm {

class sys_entity;

// One moment of a move: a script run on the actor that owns the timeline.
// Moments are plain functions (captureless lambdas in a move's table).
using MoveMoment = void (*)(sys_entity&);

// The moments of the move timelines, gathered while the move sets register.
// Each move file fills its own timelines, by the registry's names, from two
// tables kept side by side: the moments in order and their step times
// (moment k runs at times[k]), so the times can be tuned without touching
// what the moments do.
class MoveBook final {
  public:
    // A name the registry lacks, a timeline filled twice, tables of two
    // lengths or times that do not rise stop the program: the move sets are
    // wrong, not their input.
    void fill(std::string_view timeline, std::span<const eng::Real> times,
              std::span<const MoveMoment> moments);

    // The engine's moments of timeline `number` (empty until filled); a
    // moment run on an instance that is no actor does nothing.
    std::vector<eng::Moment> moments(int number) const;
    bool filled(int number) const;

  private:
    struct Filled {
        std::vector<eng::Real> times;
        std::vector<MoveMoment> moments;
    };
    std::array<Filled, kMoveTimelineCount> filled_{};
};

// Every move set fills its timelines: one list per folder (pc0, pc1, pc2,
// monsters), each naming its own families.
void fill_move_sets(MoveBook& book);

}  // namespace vm
