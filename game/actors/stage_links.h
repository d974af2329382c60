#pragma once

#include <string_view>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The stage flow's objects that the actors touch. Their types are the stage's
// and live above the actors, so the actors find them by type name and reach
// only the fields each type declares (game/core/fields.h). Until the stage
// defines a type, nothing of it is found; a field its type does not declare
// reads as 0 and takes no write.
class StageType final {
  public:
    explicit constexpr StageType(std::string_view name) : name_(name) {}
    // kNoType until a type of that name is defined; a type's id never changes
    // once it is, so the answer is kept.
    eng::TypeId id() const;
    std::string_view name() const { return name_; }

  private:
    std::string_view name_;
    mutable eng::TypeId id_ = eng::kNoType;
};

// The exit portal (fields move_check, goto_map).
inline const StageType kExitPortal{"entity_warp_point"};
// The story wave manager (alarm 0 re-evaluates the wave; field kill_count).
inline const StageType kWaveManager{"sys_wave_maneger"};
// The stage controller (game-over timers time[11] and time[8]).
inline const StageType kStageController{"sys_game"};
// The spawn points, children included.
inline const StageType kSpawnPoint{"parent_entity_creater"};
// The timed spawner (field spawn_count).
inline const StageType kDispenser{"sys_entity_dispenser"};

eng::Real stage_field(const eng::Instance& inst, std::string_view field);
void stage_field_set(eng::Instance& inst, std::string_view field, eng::Real value);

}  // namespace vm
