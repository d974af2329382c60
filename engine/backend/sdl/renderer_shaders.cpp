#include "engine/backend/sdl/renderer.h"

#include <algorithm>
#include <array>

#include "engine/backend/sdl/internal/render_common.h"
#include "engine/core/log.h"

namespace eng::sdl {
using namespace render;

namespace {

const char* kVertex = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_col;
uniform mat4 u_proj;
varying vec2 v_uv;
varying vec4 v_col;
varying vec2 v_ndc;
void main() {
    v_uv = a_uv;
    v_col = a_col;
    gl_Position = u_proj * vec4(a_pos, 0.0, 1.0);
    v_ndc = gl_Position.xy;
}
)";

const char* kFragmentHead = R"(
uniform sampler2D u_tex;
varying vec2 v_uv;
varying vec4 v_col;
varying vec2 v_ndc;
)";

// Our own shader sources for the shaders the game names without a source of
// its own.
const char* fragment_body(int kind) {
    switch (kind) {
        case 1:  // colour blend: uBlend = (r, g, b, amount), the sprite's own alpha kept
            return R"(
uniform vec4 uBlend;
void main() {
    vec4 t = texture2D(u_tex, v_uv) * v_col;
    gl_FragColor = vec4(mix(t.rgb, clamp(uBlend.rgb, 0.0, 1.0), clamp(uBlend.a, 0.0, 1.0)), t.a);
}
)";
        case 2:  // clip: drawn only inside begin (lower left) .. end (upper right), in NDC
            return R"(
uniform vec2 u_vBegin;
uniform vec2 u_vEnd;
void main() {
    if (v_ndc.x < u_vBegin.x || v_ndc.x > u_vEnd.x || v_ndc.y < u_vBegin.y || v_ndc.y > u_vEnd.y)
        discard;
    gl_FragColor = texture2D(u_tex, v_uv) * v_col;
}
)";
        default:
            return R"(
void main() {
    gl_FragColor = texture2D(u_tex, v_uv) * v_col;
}
)";
    }
}

// The shared runs' programs: each vertex names which of the run's pages it
// samples and whether it is additive. A run holding one blend draws its
// colour as the plain program does; a run holding both draws with the
// premultiplied function (one, one minus source alpha): the colour is
// multiplied by its alpha here, rounded to the target's 8 bits as the
// blender rounds it, and an additive draw's alpha is 0, so it adds. The
// normal draws of such a run may differ from the blender's own rounding by
// one step of 255.
const char* kSharedVertex = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_col;
attribute vec2 a_page;
attribute vec4 a_blend;
uniform mat4 u_proj;
varying vec2 v_uv;
varying vec4 v_col;
varying vec2 v_page;
varying vec4 v_blend;
void main() {
    v_uv = a_uv;
    v_col = a_col;
    v_page = a_page;
    v_blend = a_blend;
    gl_Position = u_proj * vec4(a_pos, 0.0, 1.0);
}
)";

// A run of one page and one blend with no colour blend among its draws
// needs neither the page nor the blend values: drawn with these, a software
// rasteriser sets up and interpolates half the values per triangle and pixel.
const char* kLeanVertex = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_col;
uniform mat4 u_proj;
varying vec2 v_uv;
varying vec4 v_col;
void main() {
    v_uv = a_uv;
    v_col = a_col;
    gl_Position = u_proj * vec4(a_pos, 0.0, 1.0);
}
)";
const char* kLeanFragment = R"(uniform sampler2D u_page0;
varying vec2 v_uv;
varying vec4 v_col;
void main() {
    gl_FragColor = texture2D(u_page0, v_uv) * v_col;
}
)";

// Samples the vertex's page among `pages`, then colours; premultiplied
// for a run that mixes its blends. No pages: the lean program.
std::string shared_fragment(int pages, bool premultiplied) {
    if (pages == 0) return kLeanFragment;
    std::string s;
    for (int i = 0; i < pages; ++i) s += "uniform sampler2D u_page" + std::to_string(i) + ";\n";
    s += R"(varying vec2 v_uv;
varying vec4 v_col;
varying vec2 v_page;
varying vec4 v_blend;
void main() {
    vec4 t;
)";
    for (int i = 0; i + 1 < pages; ++i)
        s += "    " + std::string(i > 0 ? "else " : "") + "if (v_page.x < " + std::to_string(i) +
             ".5) t = texture2D(u_page" + std::to_string(i) + ", v_uv);\n";
    s += std::string("    ") + (pages > 1 ? "else " : "") + "t = texture2D(u_page" +
         std::to_string(pages - 1) + ", v_uv);\n";
    // As the colour-blend program does: towards the colour, the alpha kept
    // (an amount of 0 leaves the colour as it is).
    s += "    t *= v_col;\n    t.rgb = mix(t.rgb, v_blend.rgb, v_blend.a);\n";
    if (premultiplied)
        s += R"(    vec4 q = floor(clamp(t, 0.0, 1.0) * 255.0 + 0.5);
    t = vec4(floor(q.rgb * q.a / 255.0 + 0.5) / 255.0, q.a / 255.0 * (1.0 - v_page.y));
)";
    return s + "    gl_FragColor = t;\n}\n";
}

}  // namespace

bool GlRenderer::build_program(Kind kind, const ShaderInfo* info, Program* out, std::string* error,
                               int pages, bool premultiplied) {
    const bool shared = kind == Kind::shared;
    const std::string vhead = gles_ ? "#version 100\n" : "#version 120\n";
    // The shared programs count in whole 8-bit steps up to 255 * 255: high
    // precision where the GPU has it.
    const std::string fhead =
        !gles_   ? "#version 120\n"
        : shared ? "#version 100\nprecision mediump float;\n#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
                   "precision highp float;\n#endif\n"
                 : "#version 100\nprecision mediump float;\n";
    auto compile = [&](GLenum type, const std::string& src) -> GLuint {
        const GLuint s = gl_.glCreateShader(type);
        const char* p = src.c_str();
        gl_.glShaderSource(s, 1, &p, nullptr);
        gl_.glCompileShader(s);
        GLint ok = 0;
        gl_.glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            std::array<char, 1024> log{};
            gl_.glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
            *error = std::string("shader does not compile: ") + log.data();
            gl_.glDeleteShader(s);
            return 0;
        }
        return s;
    };
    const GLuint vs = compile(GL_VERTEX_SHADER, vhead + (!shared     ? kVertex
                                                         : pages > 0 ? kSharedVertex
                                                                     : kLeanVertex));
    if (vs == 0) return false;
    const std::string body = kind == Kind::own && info != nullptr
                                 ? info->fragment
                                 : std::string(fragment_body(static_cast<int>(kind)));
    const GLuint fs =
        compile(GL_FRAGMENT_SHADER,
                fhead + (shared ? shared_fragment(pages, premultiplied) : kFragmentHead + body));
    if (fs == 0) {
        gl_.glDeleteShader(vs);
        return false;
    }
    const GLuint prog = gl_.glCreateProgram();
    gl_.glAttachShader(prog, vs);
    gl_.glAttachShader(prog, fs);
    gl_.glBindAttribLocation(prog, 0, "a_pos");
    gl_.glBindAttribLocation(prog, 1, "a_uv");
    gl_.glBindAttribLocation(prog, 2, "a_col");
    if (shared && pages > 0) gl_.glBindAttribLocation(prog, 3, "a_page");
    if (shared && pages > 0) gl_.glBindAttribLocation(prog, 4, "a_blend");
    gl_.glLinkProgram(prog);
    gl_.glDeleteShader(vs);
    gl_.glDeleteShader(fs);
    GLint ok = 0;
    gl_.glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 1024> log{};
        gl_.glGetProgramInfoLog(prog, static_cast<GLsizei>(log.size()), nullptr, log.data());
        *error = std::string("shader does not link: ") + log.data();
        gl_.glDeleteProgram(prog);
        return false;
    }
    out->id = prog;
    out->proj = gl_.glGetUniformLocation(prog, "u_proj");
    out->tex = gl_.glGetUniformLocation(prog, "u_tex");
    if (shared) {
        gl_.glUseProgram(prog);
        for (int i = 0; i < std::max(pages, 1); ++i)
            gl_.glUniform1i(gl_.glGetUniformLocation(prog, ("u_page" + std::to_string(i)).c_str()),
                            i);
    }
    if (info != nullptr) {
        out->uniforms.clear();
        out->samplers.clear();
        for (const auto& u : info->uniforms)
            out->uniforms.push_back(gl_.glGetUniformLocation(prog, u.c_str()));
        for (const auto& s : info->samplers)
            out->samplers.push_back(gl_.glGetUniformLocation(prog, s.c_str()));
    }
    return true;
}

GlRenderer::Program& GlRenderer::program_for(int shader) {
    if (shader < 0) return programs_[-1];
    if (auto it = programs_.find(shader); it != programs_.end()) return it->second;
    const ShaderInfo* info = assets_.shader(shader);
    Kind kind = Kind::pass_through;
    if (info != nullptr) {
        const bool blend_uniform = std::find(info->uniforms.begin(), info->uniforms.end(),
                                             "uBlend") != info->uniforms.end();
        if (!info->fragment.empty())
            kind = Kind::own;
        else if (info->name == "sha_scroller")
            kind = Kind::scroller;
        else if (info->name == "shader_color" || blend_uniform)
            kind = Kind::colour_blend;
    }
    Program p;
    p.kind = kind;
    p.plain = kind == Kind::pass_through;
    if (kind == Kind::colour_blend) {
        const auto at = std::find(info->uniforms.begin(), info->uniforms.end(), "uBlend");
        if (at != info->uniforms.end())
            p.blend_uniform = static_cast<int>(at - info->uniforms.begin());
    }
    p.clear_inert = kind != Kind::own;
    if (info != nullptr) {
        // Not found until the program is compiled; a run keeps a value for each.
        p.uniforms.assign(info->uniforms.size(), -1);
        p.samplers.assign(info->samplers.size(), -1);
    }
    std::string error;
    if (kind == Kind::own && !build_program(kind, info, &p, &error)) {
        log_debug("shader " + std::to_string(shader) + ": " + error + "; drawn plain");
        p = drawn_program(-1);
        p.uniforms.clear();
        p.samplers.clear();
    }
    return programs_[shader] = p;
}

GlRenderer::Program& GlRenderer::drawn_program(int shader) {
    Program& p = program_for(shader);
    if (p.id != 0 || p.failed) return p;
    std::string error;
    if (build_program(p.kind, shader < 0 ? nullptr : assets_.shader(shader), &p, &error)) return p;
    p.failed = true;
    if (shader < 0) {
        log_debug("the plain program: " + error);
        return p;
    }
    log_debug("shader " + std::to_string(shader) + ": " + error + "; drawn plain");
    const Program& plain = drawn_program(-1);
    p.id = plain.id, p.proj = plain.proj, p.tex = plain.tex;
    p.uniforms.clear();
    p.samplers.clear();
    return p;
}

}  // namespace eng::sdl
