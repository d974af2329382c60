#include "game/assets/shaders.h"

namespace vm {

namespace {

// A texel of the flex texture pushes the lookup by its red (across) and
// green (down) minus the neutral 128, at most 1/32 of the screen; its alpha
// scales the push, so a clear flex texture changes nothing either. The
// neutral grey reads back as exactly 128/255 from an 8-bit target.
constexpr const char* kScreenFlexSource = R"(
uniform sampler2D u_vFlexTexture;
void main() {
    vec4 flex = texture2D(u_vFlexTexture, v_uv);
    vec2 push = (flex.rg - vec2(128.0 / 255.0)) * flex.a / 16.0;
    gl_FragColor = texture2D(u_tex, v_uv + push) * v_col;
}
)";

}  // namespace

void register_shaders(eng::Assets& into) {
    into.define_shader({kShaderColour, "shader_color", {"uBlend"}, {}, {}});
    into.define_shader({kShaderBypass, "shader_bypass", {}, {}, {}});
    into.define_shader({kShaderScroller, "sha_scroller", {"u_vBegin", "u_vEnd"}, {}, {}});
    into.define_shader(
        {kShaderScreenFlex, "sha_ScreenFlex", {}, {"u_vFlexTexture"}, kScreenFlexSource});
}

}  // namespace vm
