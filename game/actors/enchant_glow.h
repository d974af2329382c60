#pragma once

namespace vm {

class layer_parent_obj;

// The weapon enchant's glow on a weapon layer, by element: 0 white without
// particles, 1-6 the element's colour with its battle particles (types
// 80-85); any other value leaves the layer as it was.
void re_buff_itemenchant(layer_parent_obj& layer, int element);

// The layer back to its plain state when the enchant ends.
void enchant_glow_off(layer_parent_obj& layer);

}  // namespace vm
