#include "game/stage/entity_dummy.h"

namespace vm {

void entity_dummy::on_create() {
    parent_entity_creater::on_create();
    spawn_id = 1000;
    team_id = 1;
}

}  // namespace vm
