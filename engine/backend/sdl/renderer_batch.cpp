/*
 * Gathers 2D triangles on the CPU and sends them to OpenGL in few draw calls. A draw goes through
 * use(), then push_quad() or push_tri() append its transformed vertices to the open batch; a draw
 * of another kind makes place() move that batch into a waiting run, joining an earlier run where
 * the picture stays the same. draw_runs() uploads the waiting runs together and issues a call for
 * each. The batch, its box, the runs and the current destination are shared state, so use() has to
 * come before the pushes, and flush() before work that needs the pixels drawn.
 */
#include "engine/backend/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/backend/sdl/internal/render_common.h"

namespace eng::sdl {
using namespace render;

// A destination without a surface means the window, framebuffer 0, whose height then serves for
// the flip below.
void GlRenderer::bind_dest(const Dest& d) {
    const Surface* s = surface(d.surface);
    const int h = s != nullptr ? s->h : win_h_;
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, s != nullptr ? s->fbo : 0);
    // Ports count y down from the top while GL counts up from the bottom, hence the flip: at
    // height 600, a port at y 20 that is 200 high starts at 600 - 20 - 200 = 380.
    gl_.glViewport(d.port[0], h - d.port[1] - d.port[3], d.port[2], d.port[3]);
}

// A live target other than the pass's own is drawn to whole, one unit to a pixel. Otherwise,
// including when the target no longer exists, the draw goes to the pass's destination with its
// view and port.
GlRenderer::Dest GlRenderer::dest_for(const DrawState& st) const {
    if (st.target >= 0 && st.target != pass_target_ && target_exists(st.target)) {
        const Surface& s = targets_[static_cast<std::size_t>(st.target)];
        Dest d;
        d.surface = st.target;
        d.view = {0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
        d.port = {0, 0, s.w, s.h};
        return d;
    }
    return pass_dest_;
}

// The transform is not compared, since vertices are already transformed when they enter the batch.
// A caller must come here before pushing vertices, because this may close the open batch and start
// another.
void GlRenderer::use(GLuint tex, const DrawState& st) {
    // A draw of the page, program, blend and target of the one before it
    // joins its batch: they take their place among the runs together.
    if (!batch_.empty() && tex == bound_tex_ && st.shader == batch_state_.shader &&
        st.target == batch_state_.target && same_blend(st, batch_state_))
        return;
    // The old batch is placed while bound_tex_ and batch_state_ still describe it, as place()
    // reads both.
    place();
    const Dest d = dest_for(st);
    // Waiting runs carry no destination of their own and are drawn to dest_, so they must go out
    // before it is replaced.
    if (!(d == dest_)) flush();
    bound_tex_ = tex;
    batch_state_ = st;
    dest_ = d;
}

namespace {
// Runs kept waiting at most; a draw looks back over them for its own kind.
constexpr std::size_t kMaxRuns = 48;

// The blend equation is set in every case because GL keeps it between draws: a normal draw after a
// subtracting one would otherwise still subtract.
void set_blend(const Gl& gl, const DrawState& st) {
    switch (st.blend) {
        case BlendMode::normal:
            gl.glBlendEquation(GL_FUNC_ADD);
            // Alpha has its own factors so that coverage builds up in a target: 0.5 drawn over 0.5
            // gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
            gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                   GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::add:
            gl.glBlendEquation(GL_FUNC_ADD);
            // The zero and one factors for alpha leave the destination's alpha as it was; only
            // colour is added.
            gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::subtract:
            // Reversed, this takes the source from the destination: dst - src * alpha. The alpha
            // factors again keep the destination's alpha.
            gl.glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
            gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::factors:
            gl.glBlendEquation(GL_FUNC_ADD);
            gl.glBlendFuncSeparate(gl_factor(st.blend_src), gl_factor(st.blend_dst),
                                   gl_factor(st.blend_src), gl_factor(st.blend_dst));
            break;
    }
}
}  // namespace

// Moves the open batch into a run and leaves the batch empty. Draws may be taken out of order to
// join a run further back, but only past runs whose boxes they do not overlap, so the result looks
// as if drawn in order.
void GlRenderer::place() {
    if (batch_.empty()) return;
    const float left = batch_box_[0], top = batch_box_[1], right = batch_box_[2],
                bottom = batch_box_[3];
    // The draws that share runs across pages and blends: the normal and
    // additive ones of the plain shader, or of one that draws as it does,
    // and of the colour blend, its values in the vertices.
    const Program& program = program_for(batch_state_.shader);
    // Other blends need GL blend state of their own and other shaders need their own program, so
    // those batches go to runs of a single page, state and set of uniforms.
    const bool shared =
        (batch_state_.blend == BlendMode::normal || batch_state_.blend == BlendMode::add) &&
        (program.plain || program.blend_uniform >= 0);
    // Stays zero for the plain shader, for a uniform not yet given a value and for components it
    // lacks.
    std::array<std::uint8_t, 4> blend{};
    if (shared && program.blend_uniform >= 0)
        if (const auto it = uniform_values_.find({batch_state_.shader, program.blend_uniform});
            it != uniform_values_.end())
            for (std::size_t i = 0; i < 4 && i < it->second.size(); ++i)
                blend[i] = byte(it->second[i]);
    // The page the draw takes in the run, or -1 when the run is of another kind.
    const int shader = batch_state_.shader;
    // Marks which set of uniform values an unshared batch was drawn with. Two batches of one
    // shader with different marks must not merge, as a run is drawn with one set.
    unsigned uniform_change = 0;
    if (!shared)
        if (const auto it = uniform_changes_.find(shader); it != uniform_changes_.end())
            uniform_change = it->second;
    // For a shared run this gives the slot that already holds the page, else the next free slot,
    // equal to r.pages, which the caller must then fill. An unshared run has the one slot 0.
    auto page_in = [&](const Run& r) -> int {
        if (r.shared != shared) return -1;
        if (!shared)
            return r.tex[0] == bound_tex_ && same_blend(r.state, batch_state_) &&
                           r.state.shader == shader && r.uniform_change == uniform_change
                       ? 0
                       : -1;
        for (int i = 0; i < r.pages; ++i)
            if (r.tex[static_cast<std::size_t>(i)] == bound_tex_) return i;
        return r.pages < run_pages_ ? r.pages : -1;
    };
    // The latest run of the same kind that nothing drawn after it overlaps.
    Run* into = nullptr;
    int page = 0;
    // Searches from the newest run back. With runs A, B and a batch of A's kind, the batch joins A
    // if it lies clear of B; if it overlaps B, the search ends there and a new run is opened.
    for (std::size_t i = live_runs_; i-- > 0;) {
        Run& r = runs_[i];
        // Kind is tested before overlap because a batch may overlap the run it joins: its
        // triangles go after those already in it, so they still draw on top.
        if ((page = page_in(r)) >= 0) {
            into = &r;
            break;
        }
        // The comparisons are strict, so boxes that merely share an edge do not count as
        // overlapping.
        if (r.left < right && left < r.right && r.top < bottom && top < r.bottom) break;
    }
    if (into == nullptr) {
        // Drawing the full list here keeps the order, since this batch is not in it yet and dest_
        // is still the one it belongs to.
        if (live_runs_ == kMaxRuns) draw_runs();
        // Runs past live_runs_ are kept and used again, so their vectors hold on to their memory.
        // That is why each field is set afresh below.
        if (live_runs_ == runs_.size()) runs_.emplace_back();
        into = &runs_[live_runs_++];
        into->tex[0] = bound_tex_;
        into->pages = 1;
        into->shared = shared;
        into->normal = into->add = into->colour_blend = false;
        into->state = batch_state_;
        into->uniform_change = uniform_change;
        // The values are copied because the run is drawn later, when uniform_values_ may have
        // moved on. A uniform with no value gets an empty vector, which draw_run() skips.
        into->uniforms.resize(shared ? 0 : program_for(shader).uniforms.size());
        for (std::size_t i = 0; i < into->uniforms.size(); ++i) {
            const auto it = uniform_values_.find({shader, static_cast<int>(i)});
            if (it != uniform_values_.end())
                into->uniforms[i] = it->second;
            else
                into->uniforms[i].clear();
        }
        into->vertices.clear();
        into->indices.clear();
        into->quads = true;
        into->left = left, into->right = right, into->top = top, into->bottom = bottom;
        page = 0;
    } else {
        into->left = std::min(into->left, left), into->right = std::max(into->right, right);
        into->top = std::min(into->top, top), into->bottom = std::max(into->bottom, bottom);
    }
    // True only when page_in() offered a free slot; a new run already has its page in slot 0.
    if (page == into->pages) into->tex[static_cast<std::size_t>(into->pages++)] = bound_tex_;
    const bool add = batch_state_.blend == BlendMode::add;
    (add ? into->add : into->normal) = true;
    // A blend of zero amount does not count, so such a run can still take the lean program.
    if (blend[3] != 0) into->colour_blend = true;
    // The vertices come with page 0, normal and no colour blend.
    if (page != 0 || add || blend != std::array<std::uint8_t, 4>{})
        for (BVertex& v : batch_) {
            v.page = static_cast<std::uint8_t>(page), v.add = add ? 1 : 0;
            v.blend_r = blend[0], v.blend_g = blend[1], v.blend_b = blend[2], v.blend_a = blend[3];
        }
    // Batch indices count from the batch's own start, so they move up by the vertices already in
    // the run: after 8 vertices, 0, 1, 2 become 8, 9, 10.
    const auto base = static_cast<std::uint32_t>(into->vertices.size());
    // A run of quads alone stores no indices. When loose triangles join it, those of its earlier
    // quads are written out first: 8 vertices give 12 indices.
    if (into->quads && !batch_quads_) {
        quad_indices(0, base, &into->indices);
        into->quads = false;
    }
    if (!into->quads) {
        if (batch_quads_)
            quad_indices(base, static_cast<std::uint32_t>(batch_.size()), &into->indices);
        else
            for (const std::uint32_t i : batch_indices_) into->indices.push_back(base + i);
    }
    // A run of this batch alone takes its vertices as they are.
    if (into->vertices.empty())
        into->vertices.swap(batch_);
    else
        into->vertices.insert(into->vertices.end(), batch_.begin(), batch_.end());
    clear_batch();
}

// The box is left as it is, because cover() starts it again at the first vertex of the next batch.
void GlRenderer::clear_batch() {
    batch_.clear();
    batch_indices_.clear();
    batch_quads_ = true;
}

// Must be called before its vertex is pushed: an empty batch is the sign to start the box at this
// point rather than stretch the old one.
void GlRenderer::cover(float x, float y) {
    if (batch_.empty()) {
        batch_box_ = {x, y, x, y};
        return;
    }
    batch_box_[0] = std::min(batch_box_[0], x), batch_box_[1] = std::min(batch_box_[1], y);
    batch_box_[2] = std::max(batch_box_[2], x), batch_box_[3] = std::max(batch_box_[3], y);
}

// The open batch is placed first, so that it is drawn along with the runs before it.
void GlRenderer::flush() {
    place();
    draw_runs();
}

// Draws the waiting runs from oldest to newest and empties the list. Before the renderer is ready
// they are dropped.
void GlRenderer::draw_runs() {
    if (live_runs_ == 0 || !ready_) {
        live_runs_ = 0;
        return;
    }
    bind_dest(dest_);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Runs of quads alone are drawn by the standing quad indices from their
    // vertices as they are, run after run; otherwise each run's indices are
    // moved past the runs before it (or, not drawn by index, its vertices
    // laid out in their order).
    bool quads = indexed_;
    std::size_t vertices = 0;
    for (std::size_t i = 0; i < live_runs_; ++i) {
        quads = quads && runs_[i].quads;
        vertices += runs_[i].vertices.size();
    }
    // One index buffer fits any mix of such runs, since their vertices lie end to end and the
    // pattern goes on across them. Runs of 8 and 4 vertices use indices 0 to 11, then 12 to 17.
    if (quads) {
        if (live_runs_ == 1) {
            gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices * sizeof(BVertex)),
                             runs_[0].vertices.data(), GL_STREAM_DRAW);
        } else {
            // Passing no data reserves room for the total, and the runs are then copied in one
            // behind the other without first being joined in memory.
            gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices * sizeof(BVertex)),
                             nullptr, GL_STREAM_DRAW);
            std::size_t at = 0;
            for (std::size_t i = 0; i < live_runs_; ++i) {
                const std::vector<BVertex>& v = runs_[i].vertices;
                gl_.glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(at * sizeof(BVertex)),
                                    static_cast<GLsizeiptr>(v.size() * sizeof(BVertex)), v.data());
                at += v.size();
            }
        }
        bind_quad_indices(vertices / 4);
    } else {
        upload_.clear();
        upload_indices_.clear();
        for (std::size_t i = 0; i < live_runs_; ++i) {
            const Run& run = runs_[i];
            const auto base = static_cast<std::uint32_t>(upload_.size());
            if (indexed_) {
                if (run.quads)
                    quad_indices(base, static_cast<std::uint32_t>(run.vertices.size()),
                                 &upload_indices_);
                else
                    for (const std::uint32_t v : run.indices) upload_indices_.push_back(base + v);
                upload_.insert(upload_.end(), run.vertices.begin(), run.vertices.end());
            } else if (run.quads) {
                // Without indices a quad's 4 vertices are written as 6, in the order its indices
                // would name them, so the counts worked out below hold either way.
                for (std::size_t q = 0; q + 3 < run.vertices.size(); q += 4)
                    for (const std::size_t k : {0, 1, 2, 0, 2, 3})
                        upload_.push_back(run.vertices[q + k]);
            } else {
                for (const std::uint32_t v : run.indices) upload_.push_back(run.vertices[v]);
            }
        }
        gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(BVertex)),
                         upload_.data(), GL_STREAM_DRAW);
        if (indexed_) {
            gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
            gl_.glBufferData(
                GL_ELEMENT_ARRAY_BUFFER,
                static_cast<GLsizeiptr>(upload_indices_.size() * sizeof(std::uint32_t)),
                upload_indices_.data(), GL_STREAM_DRAW);
        }
    }
    // The pointers refer to the buffer bound to GL_ARRAY_BUFFER at this moment, so vbo_ must still
    // be bound. The attribute numbers must match those the programs use.
    for (GLuint a = 0; a < 5; ++a) gl_.glEnableVertexAttribArray(a);
    gl_.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(BVertex),
                              reinterpret_cast<void*>(0));
    gl_.glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BVertex),
                              reinterpret_cast<void*>(offsetof(BVertex, u)));
    gl_.glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BVertex),
                              reinterpret_cast<void*>(offsetof(BVertex, r)));
    // Not normalised, so the page number and add flag reach the shader as whole numbers, unlike
    // the colour bytes, which become 0 to 1. The two are read as a pair, so add must directly
    // follow page in BVertex.
    gl_.glVertexAttribPointer(3, 2, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(BVertex),
                              reinterpret_cast<void*>(offsetof(BVertex, page)));
    gl_.glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BVertex),
                              reinterpret_cast<void*>(offsetof(BVertex, blend_r)));
    GLint first = 0;
    for (std::size_t i = 0; i < live_runs_; ++i) {
        const Run& run = runs_[i];
        const auto count =
            static_cast<GLsizei>(run.quads ? run.vertices.size() / 4 * 6 : run.indices.size());
        if (runs_[i].shared)
            draw_shared_run(i, first, count);
        else
            draw_run(i, first, count);
        // Moves on even when draw_run() skips its run, as that run's data still takes up its place
        // in the buffer.
        first += count;
    }
    live_runs_ = 0;
}

// Maps the view to clip space with y pointing down. For a view at 100, 50 sized 200 by 100, x 100
// to 300 becomes -1 to 1 and y 50 to 150 becomes 1 to -1. A zero size is taken as 1 to avoid
// dividing by it.
void GlRenderer::set_projection(const Program& p) {
    const float vx = dest_.view[0], vy = dest_.view[1];
    const float vw = dest_.view[2] != 0 ? dest_.view[2] : 1,
                vh = dest_.view[3] != 0 ? dest_.view[3] : 1;
    const float proj[16] = {
        2 / vw, 0, 0, 0, 0, -2 / vh, 0, 0, 0, 0, 1, 0, -1 - 2 * vx / vw, 1 + 2 * vy / vh, 0, 1};
    gl_.glUniformMatrix4fv(p.proj, 1, GL_FALSE, proj);
}

// Compares a call with the one before it to count state changes; the first call has nothing to
// compare with. Premultiplied calls share one blend setting, so their draw state is not looked at.
void GlRenderer::count_call(const DrawState& st, bool premultiplied, const GLuint* tex, int pages) {
    if (draw_calls_ > 0) {
        if (premultiplied != drawn_premultiplied_ ||
            (!premultiplied && !same_blend(st, drawn_state_)))
            ++blend_changes_;
        if (pages != drawn_pages_ || !std::equal(tex, tex + pages, drawn_tex_.begin()))
            ++texture_changes_;
    }
    drawn_state_ = st;
    drawn_premultiplied_ = premultiplied;
    std::copy(tex, tex + pages, drawn_tex_.begin());
    drawn_pages_ = pages;
    ++draw_calls_;
}

void GlRenderer::draw_shared_run(std::size_t r, GLint first, GLsizei count) {
    const Run& run = runs_[r];
    const bool mixed = run.normal && run.add;
    // The simplest case, one page with one blend and no colour blend, has a program of its own at
    // the end of shared_. The others go in pairs by page count: 3 pages with both blends is (3 -
    // 1) * 2 + 1 = 5.
    const bool lean = run.pages == 1 && !mixed && !run.colour_blend;
    const Program& p =
        shared_[lean ? shared_.size() - 1
                     : static_cast<std::size_t>((run.pages - 1) * 2 + (mixed ? 1 : 0))];
    gl_.glUseProgram(p.id);
    set_projection(p);
    for (int i = 0; i < run.pages; ++i) {
        gl_.glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
        gl_.glBindTexture(GL_TEXTURE_2D, run.tex[static_cast<std::size_t>(i)]);
    }
    gl_.glActiveTexture(GL_TEXTURE0);
    DrawState st = run.state;
    st.blend = run.add ? BlendMode::add : BlendMode::normal;
    if (mixed) {
        gl_.glBlendEquation(GL_FUNC_ADD);
        // The source is not multiplied by its alpha here, so the program must supply colours
        // already multiplied. A fragment of alpha 0 then adds to the destination and one with
        // alpha covers it, which lets both blends share a call.
        gl_.glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        set_blend(gl_, st);
    }
    draw_triangles(first, count);
    count_call(st, mixed, run.tex.data(), run.pages);
}

void GlRenderer::draw_run(std::size_t r, GLint first, GLsizei count) {
    const Run& run = runs_[r];
    const DrawState& st = run.state;
    Program& p = drawn_program(st.shader);
    if (p.id == 0) return;
    gl_.glUseProgram(p.id);
    set_projection(p);
    gl_.glUniform1i(p.tex, 0);
    const int shader = st.shader;
    // Uniforms go by position in the program's list. A negative location is skipped, and so is a
    // value that does not have 1 to 4 components, which leaves what the program held before.
    for (std::size_t i = 0; i < p.uniforms.size() && i < run.uniforms.size(); ++i) {
        const std::vector<float>& v = run.uniforms[i];
        if (p.uniforms[i] < 0) continue;
        switch (v.size()) {
            case 1:
                gl_.glUniform1fv(p.uniforms[i], 1, v.data());
                break;
            case 2:
                gl_.glUniform2fv(p.uniforms[i], 1, v.data());
                break;
            case 3:
                gl_.glUniform3fv(p.uniforms[i], 1, v.data());
                break;
            case 4:
                gl_.glUniform4fv(p.uniforms[i], 1, v.data());
                break;
            default:
                break;
        }
    }
    // Unlike the uniforms, sampler sources are looked up as the run is drawn. Sampler i takes
    // texture unit i + 1, since unit 0 belongs to the run's page; a source that is not found binds
    // texture 0.
    for (std::size_t i = 0; i < p.samplers.size(); ++i) {
        const auto it = sampler_textures_.find({shader, static_cast<int>(i)});
        if (p.samplers[i] < 0 || it == sampler_textures_.end()) continue;
        GLuint t = 0;
        if (it->second.kind == TextureRef::Kind::target) {
            if (const Surface* s = surface(it->second.id)) t = s->tex;
        } else if (it->second.kind == TextureRef::Kind::sprite) {
            const auto& fr = sprite_frames(it->second.id, true);
            const auto f = static_cast<std::size_t>(it->second.frame);
            if (f < fr.size() && fr[f].page >= 0)
                t = pages_[static_cast<std::size_t>(fr[f].page)].tex;
        }
        gl_.glActiveTexture(GL_TEXTURE1 + static_cast<GLenum>(i));
        gl_.glBindTexture(GL_TEXTURE_2D, t);
        gl_.glUniform1i(p.samplers[i], 1 + static_cast<GLint>(i));
    }
    // The loop above leaves another unit active, so unit 0 is chosen again before the page is
    // bound.
    gl_.glActiveTexture(GL_TEXTURE0);
    gl_.glBindTexture(GL_TEXTURE_2D, run.tex[0]);
    set_blend(gl_, st);
    draw_triangles(first, count);
    count_call(st, false, run.tex.data(), 1);
}

// Splits each quad into triangles 0, 1, 2 and 0, 2, 3, so its corners must run around the edge. A
// first of 4 and count of 4 gives 4, 5, 6, 4, 6, 7; vertices short of a full quad get no indices.
void GlRenderer::quad_indices(std::uint32_t first, std::uint32_t count,
                              std::vector<std::uint32_t>* out) {
    for (std::uint32_t q = first; q + 3 < first + count; q += 4)
        for (const std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) out->push_back(q + k);
}

// The contents depend on nothing but the number of quads, so they are uploaded again only when
// more are needed than before. Having 100 and needing 110 makes 150; needing 160 makes 160.
void GlRenderer::bind_quad_indices(std::size_t quads) {
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quad_ibo_);
    if (quads <= quad_ibo_quads_) return;
    // Grown by half again, so a frame a little busier than the last does
    // not make them afresh.
    quad_ibo_quads_ = std::max(quads, quad_ibo_quads_ + quad_ibo_quads_ / 2);
    // Borrowed as scratch space, which is free because the quads-only path in draw_runs() does not
    // fill it.
    upload_indices_.clear();
    quad_indices(0, static_cast<std::uint32_t>(quad_ibo_quads_ * 4), &upload_indices_);
    gl_.glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(upload_indices_.size() * sizeof(std::uint32_t)),
                     upload_indices_.data(), GL_STATIC_DRAW);
}

// The start counts indices when drawing by index, and is turned into a byte offset; otherwise it
// counts vertices.
void GlRenderer::draw_triangles(GLint first, GLsizei count) {
    if (indexed_)
        gl_.glDrawElements(
            GL_TRIANGLES, count, GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
    else
        gl_.glDrawArrays(GL_TRIANGLES, first, count);
}

// Corners are transformed here, which lets quads with different transforms share a batch. Page,
// add flag and colour blend start at zero, and place() fills them in once the run is known.
void GlRenderer::push_quad(const std::array<float, 8>& xy, const std::array<float, 8>& uv,
                           const std::array<Colour, 4>& col, Real alpha, const Mat4& m) {
    const auto base = static_cast<std::uint32_t>(batch_.size());
    const std::uint8_t a = byte(alpha);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto p = m.apply(xy[i * 2], xy[i * 2 + 1]);
        const auto x = static_cast<float>(p[0]), y = static_cast<float>(p[1]);
        cover(x, y);
        batch_.push_back(BVertex{x, y, uv[i * 2], uv[i * 2 + 1],
                                 static_cast<std::uint8_t>(colour_red(col[i])),
                                 static_cast<std::uint8_t>(colour_green(col[i])),
                                 static_cast<std::uint8_t>(colour_blue(col[i])), a, 0, 0});
    }
    // While the batch is quads alone its indices are implied; after a loose triangle has joined,
    // they must be written out.
    if (!batch_quads_) quad_indices(base, 4, &batch_indices_);
}

void GlRenderer::push_tri(const Vertex& a, const Vertex& b, const Vertex& c, const Mat4& m) {
    // The first loose triangle ends the quads-only form, so indices for the quads already waiting
    // are written before its own. For an empty batch this writes none.
    if (batch_quads_) {
        quad_indices(0, static_cast<std::uint32_t>(batch_.size()), &batch_indices_);
        batch_quads_ = false;
    }
    // Done before the vertices are pushed, while the batch size is still the index of the
    // triangle's first corner.
    for (std::uint32_t i = 0; i < 3; ++i)
        batch_indices_.push_back(static_cast<std::uint32_t>(batch_.size()) + i);
    for (const Vertex* v : {&a, &b, &c}) {
        const auto p = m.apply(v->x, v->y);
        cover(static_cast<float>(p[0]), static_cast<float>(p[1]));
        batch_.push_back(
            BVertex{static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(v->u),
                    static_cast<float>(v->v), static_cast<std::uint8_t>(colour_red(v->colour)),
                    static_cast<std::uint8_t>(colour_green(v->colour)),
                    static_cast<std::uint8_t>(colour_blue(v->colour)), byte(v->alpha), 0, 0});
    }
}

// Takes points in threes, leaving out one or two left over. Solid shapes sample a white texel, so
// they go through the same programs and batches as textured draws.
void GlRenderer::solid_tris(const std::vector<std::array<float, 2>>& pts, const DrawState& st,
                            Colour colour, Real alpha) {
    if (pages_.empty()) pack(nullptr);  // the first page, with its white block
    // Any shared page's white block serves; stay on the bound page when it is one.
    int page = 0;
    // Staying on the bound page lets use() continue the open batch instead of closing it over a
    // change of texture.
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].shared && pages_[i].tex == bound_tex_) page = static_cast<int>(i);
    use(pages_[static_cast<std::size_t>(page)].tex, st);
    const auto w = white_uv(page);
    for (std::size_t i = 0; i + 2 < pts.size(); i += 3) {
        const Vertex a{pts[i][0], pts[i][1], w[0], w[1], colour, alpha};
        const Vertex b{pts[i + 1][0], pts[i + 1][1], w[0], w[1], colour, alpha};
        const Vertex c{pts[i + 2][0], pts[i + 2][1], w[0], w[1], colour, alpha};
        push_tri(a, b, c, st.transform);
    }
}

// Appends two triangles, in the form solid_tris() takes, covering the line with square ends that
// stop at its end points. A line of no length adds nothing, as it has no direction to divide by.
void GlRenderer::thick_line(float x1, float y1, float x2, float y2, float w,
                            std::vector<std::array<float, 2>>& out) {
    const float dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    // Half the width, at right angles to the line: from 0, 0 to 10, 0 with width 4 the offset is
    // 0, 2, so the strip runs from y -2 to 2.
    const float nx = -dy / len * w / 2, ny = dx / len * w / 2;
    const std::array<std::array<float, 2>, 6> two{{{x1 + nx, y1 + ny},
                                                   {x2 + nx, y2 + ny},
                                                   {x2 - nx, y2 - ny},
                                                   {x1 + nx, y1 + ny},
                                                   {x2 - nx, y2 - ny},
                                                   {x1 - nx, y1 - ny}}};
    for (const auto& p : two) out.push_back(p);
}

}  // namespace eng::sdl
