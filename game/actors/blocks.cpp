/*
 * Both constructors set the same undrawn block sprite; only block_parent makes itself solid.
 */
#include "game/actors/blocks.h"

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

}  // namespace vm
