/*
 * Creates, finds and frees the off-screen surfaces: the numbered targets in targets_ and the
 * single application surface app_. A target's id is its index, and freed slots stay in place
 * marked dead, so ids are not reused. Anything that changes a surface here also clears
 * dest_bound_, because the framebuffer binding may no longer be the one the batch expects.
 */
#include "engine/backend/sdl/renderer.h"

#include <algorithm>
#include <string>

#include "engine/backend/sdl/internal/render_common.h"
#include "engine/core/log.h"

namespace eng::sdl {
using namespace render;

namespace {

// On success the surface is cleared to transparent; on failure both GL objects are deleted again.
// Either way framebuffer 0 is left bound, so callers must have the destination bound anew.
bool make_surface(const Gl& gl, int w, int h, GLuint* tex, GLuint* fbo) {
    gl.glGenTextures(1, tex);
    gl.glBindTexture(GL_TEXTURE_2D, *tex);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With null data the texture's contents are undefined, which is why the clear below is needed.
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.glGenFramebuffers(1, fbo);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, *fbo);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *tex, 0);
    const bool ok = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        gl.glClearColor(0, 0, 0, 0);
        gl.glClear(GL_COLOR_BUFFER_BIT);
    } else {
        gl.glDeleteFramebuffers(1, fbo);
        gl.glDeleteTextures(1, tex);
    }
    gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}
}  // namespace

int GlRenderer::target_create(int w, int h) {
    // Queued draws go out before make_surface changes the bindings.
    flush();
    Surface s;
    s.w = std::max(1, w), s.h = std::max(1, h);
    s.alive = ready_ && make_surface(gl_, s.w, s.h, &s.tex, &s.fbo);
    if (!s.alive)
        log_debug("render target " + std::to_string(w) + "x" + std::to_string(h) +
                  " cannot be made");
    // A failed target still takes a slot, so its id is valid to pass around but target_exists is
    // false and its sizes read -1. Growing the vector may invalidate pointers obtained from
    // surface().
    targets_.push_back(s);
    dest_bound_ = false;
    return static_cast<int>(targets_.size()) - 1;
}

bool GlRenderer::target_exists(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < targets_.size() &&
           targets_[static_cast<std::size_t>(id)].alive;
}

void GlRenderer::target_free(int id) {
    if (!target_exists(id)) return;
    // Queued draws may still sample this texture or draw into it, so they must finish before it is
    // deleted.
    flush();
    Surface& s = targets_[static_cast<std::size_t>(id)];
    gl_.glDeleteFramebuffers(1, &s.fbo);
    gl_.glDeleteTextures(1, &s.tex);
    s.alive = false;
    dest_bound_ = false;
}

int GlRenderer::target_width(int id) const {
    return target_exists(id) ? targets_[static_cast<std::size_t>(id)].w : -1;
}
int GlRenderer::target_height(int id) const {
    return target_exists(id) ? targets_[static_cast<std::size_t>(id)].h : -1;
}

void GlRenderer::lose_all_targets() {
    // The batch is cleared rather than flushed, since its draws may refer to surfaces about to go.
    clear_batch();
    live_runs_ = 0;
    for (auto& t : targets_)
        if (t.alive) {
            gl_.glDeleteFramebuffers(1, &t.fbo);
            gl_.glDeleteTextures(1, &t.tex);
            t.alive = false;
        }
    if (app_.alive) {
        gl_.glDeleteFramebuffers(1, &app_.fbo);
        gl_.glDeleteTextures(1, &app_.tex);
        app_.alive = false;
    }
    dest_bound_ = false;
}

// Returns null for -1, which callers take as the window, and also for dead or unknown ids.
GlRenderer::Surface* GlRenderer::surface(int id) {
    if (id == -2) return app_.alive ? &app_ : nullptr;
    if (id >= 0 && target_exists(id)) return &targets_[static_cast<std::size_t>(id)];
    return nullptr;
}

bool GlRenderer::ensure_app_surface() {
    const int w = std::max(1, display_.app_surface_w), h = std::max(1, display_.app_surface_h);
    // An unchanged size keeps the surface and its picture; a new size replaces it with a cleared
    // one.
    if (app_.alive && app_.w == w && app_.h == h) return true;
    if (app_.alive) {
        gl_.glDeleteFramebuffers(1, &app_.fbo);
        gl_.glDeleteTextures(1, &app_.tex);
    }
    app_.w = w, app_.h = h;
    app_.alive = make_surface(gl_, w, h, &app_.tex, &app_.fbo);
    dest_bound_ = false;
    return app_.alive;
}

}  // namespace eng::sdl
