#include "game/assets/shaders.h"

namespace vm {

void register_shaders(eng::Assets& into) {
    into.define_shader({kShaderColour, "shader_color", {"uBlend"}, {}});
    into.define_shader({kShaderBypass, "shader_bypass", {}, {}});
    into.define_shader({kShaderScroller, "sha_scroller", {"u_vBegin", "u_vEnd"}, {}});
}

}  // namespace vm
