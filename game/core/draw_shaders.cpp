/*
 * Switches drawing between the two shaders held in the global record; white_shader is
 * colour_shader with full white at full amount.
 */
#include "game/core/draw_shaders.h"

#include "game/core/global2.h"

namespace vm {

void colour_shader(eng::Gfx& g, const std::array<float, 4>& blend) {
    const global2& gl = g2();
    g.set_shader(gl.shader_color);
    g.set_uniform_f(eng::UniformId{gl.shader_color, gl.ublend}, blend);
}

void white_shader(eng::Gfx& g) {
    colour_shader(g, {1, 1, 1, 1});
}

void plain_shader(eng::Gfx& g) {
    g.set_shader(g2().shader_bypass);
}

}  // namespace vm
