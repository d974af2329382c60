#pragma once

#include "game/stage/spawn_point.h"

namespace vm {

class sys_entity;

// The spawn point code makes: its creator makes it at the spawn position,
// fills the record and runs user event 0 (a spawn at once) or sets
// `spawn_time`. A monster of team 1 unless told otherwise; in a story map it
// counts as a first-wave point, so its actor waits and shows no flash.
class entity_dummy final : public parent_entity_creater {
  protected:
    void on_create() override;
};

// The Monster Summon epic effect's spawn at the bearer (actor_hooks()).
void re_epic_summon(const sys_entity& bearer, int level);

}  // namespace vm
