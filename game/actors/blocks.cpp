#include "game/actors/blocks.h"

#include "engine/world/object_type.h"
#include "game/assets/sprites_geometry.h"

namespace vm {

block_parent::block_parent() {
    solid = true;
    visible = false;
    sprite_index = kBlockSprite;
}

block_jt_0::block_jt_0() {
    visible = false;
    sprite_index = kBlockSprite;
}

void blocks_define_types() {
    eng::define_type<block_parent>("block_parent");
    eng::define_type<block_0, block_parent>("block_0");
    eng::define_type<block_jt_0>("block_jt_0");
}

}  // namespace vm
