#include "game/actors/buff.h"

namespace vm {

void re_entity_buff_init(BuffTable& e_buff) {
    for (auto& row : e_buff) row.fill(-1);
}

}  // namespace vm
