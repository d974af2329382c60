/*
 * Builds the engine's subsystems into one run and drives them frame by frame. Each frame fixes
 * time and input first, then sends the instances through the step phases, draws, and only at the
 * very end acts on a quit, a restart or a room change. The phases share one snapshot buffer, and
 * handlers may destroy or deactivate instances at any point, so loops that call handlers test each
 * instance again just before its turn. Destroyed instances are freed only by the collect in
 * end_of_frame, which keeps the snapshots' pointers valid until then. The draw passes keep
 * depth-sorted lists between frames and repair them when needed.
 */
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace eng {
namespace {
// Live runs, oldest first; the newest is the current one.
std::vector<Runtime*>& live_runs() {
    // A local static is built on first use, so a Runtime made during static initialisation still
    // finds the list ready.
    static std::vector<Runtime*> runs;
    return runs;
}

const RuntimeOptions& default_options() {
    static const RuntimeOptions o;
    return o;
}

bool alive_active(const Instance* i) {
    return i->alive() && i->active();
}

// Whether a box overlaps the half-open area [x0, x1) x [y0, y1); a box of no
// size is a point.
bool overlaps(const BBox& b, Real x0, Real y0, Real x1, Real y1) {
    // Touching edges do not count for a box with a size: with x0 = 0, a box from -8 to 0 is out
    // and one from -8 to 1 is in. A point at x0 is in, a point at x1 is out. Each axis chooses its
    // rule alone, so a box can be a point in x and a span in y.
    const bool in_x =
        b.right > b.left ? (b.left < x1 && b.right > x0) : (b.left >= x0 && b.left < x1);
    const bool in_y =
        b.bottom > b.top ? (b.top < y1 && b.bottom > y0) : (b.top >= y0 && b.top < y1);
    return in_x && in_y;
}
}  // namespace

Runtime& rt() {
    if (live_runs().empty()) {
        std::fputs("eng::rt() called with no Runtime\n", stderr);
        std::abort();
    }
    return *live_runs().back();
}

bool has_rt() {
    return !live_runs().empty();
}

Runtime::Runtime() : Runtime(default_options()) {}

// Members are built in the order the class declares them, not the order of this list: assets must
// stay declared before recorder, gfx, collision and particles, and world before collision and
// rooms, since they receive references to them. rng is bound to the global generator, so making a
// run resets that generator for older runs still alive too.
Runtime::Runtime(const RuntimeOptions& options)
    : recorder(assets),
      gfx(assets, recorder, options.seed ^ 0xD1B54A32D192ED03ull),
      collision(world, assets),
      // A stream of its own, so the game's rolls do not depend on particle counts.
      particles(assets, options.seed ^ 0x9E3779B97F4A7C15ull),
      rooms(world),
      os(options.os),
      fs(options.data_dir, options.asset_dir),
      rng(game_rng()),
      launch_(options.launch) {
    world.set_assets(&assets);
    // The drawer holds this run's address, which stays right because a Runtime can be neither
    // copied nor moved.
    gfx.set_particle_drawer([this](Gfx& g, int ps) { particles.system_draw(ps, g); });
    // A fresh generator per run (reseed counter and entropy source too), so a
    // run replays from its options alone.
    rng = Rng(options.seed);
    clear_log();
    live_runs().push_back(this);
}

// Removes this run wherever it stands in the list, so runs may end in any order without disturbing
// which of the others is newest.
Runtime::~Runtime() {
    std::erase(live_runs(), this);
}

void Runtime::start(int room) {
    // The hook comes before rooms.first() is asked, so rooms it defines are taken into account.
    // With no first room (a negative number) nothing is entered, yet the collision index is still
    // covered.
    if (start_hook_) start_hook_(*this);
    const int first = room >= 0 ? room : rooms.first();
    if (first >= 0) rooms.enter(first);
    cover_room();
}

void Runtime::cover_room() {
    collision.cover(
        BBox{0, 0, static_cast<Real>(rooms.width()), static_cast<Real>(rooms.height())});
}

void Runtime::run(int frames) {
    // The quit test comes before each frame, so a run that has already been told to quit does no
    // frame at all.
    for (int i = 0; i < frames && !quit_requested(); ++i) frame();
}

const std::vector<Instance*>& Runtime::walk() {
    // Refills the shared buffer, so a second call while a loop over the first is still going would
    // change the list under that loop. Instances created by a handler are missing from the current
    // list and join at the next call.
    world.snapshot_into(kAll, walk_);
    return walk_;
}

void Runtime::phase(void (Instance::*handler)()) {
    for (Instance* i : walk())
        if (alive_active(i)) (i->*handler)();
}

void Runtime::run_alarms() {
    for (Instance* i : walk()) {
        // An alarm that one of this instance's alarms arms in this frame
        // ("alarm 1 in 1 frame") counts from the next frame, like any other.
        const auto armed = i->alarm;
        // Most instances have none set: passed over in one look.
        bool any = false;
        for (const int frames : armed) any = any || frames > 0;
        if (!any) continue;
        for (std::size_t a = 0; a < kAlarmCount; ++a) {
            // An alarm handler may destroy or deactivate its own instance; its remaining alarms
            // then neither count nor fire.
            if (!alive_active(i)) break;
            // Both values must be above zero. If alarm 0 sets an idle alarm 1 to 1, the copy still
            // holds no count for it, so it waits and fires next frame. If alarm 0 cancels a
            // running alarm 1, the live value stops it at once.
            if (armed[a] <= 0 || i->alarm[a] <= 0) continue;
            if (--i->alarm[a] == 0) {
                // Marked idle before the handler runs, so a handler that sets the same alarm again
                // keeps its new value. Done afterwards, this would wipe out a repeating alarm.
                i->alarm[a] = -1;
                i->run_event(EventKind::alarm, static_cast<int>(a));
            }
        }
    }
}

void Runtime::run_motion() {
    for (Instance* i : walk()) {
        if (!alive_active(i)) continue;
        if (i->friction != 0) {
            const Real speed = std::hypot(i->hspeed, i->vspeed);
            // Friction shortens the speed and keeps its direction: (3, 4) is speed 5, and friction
            // 1 leaves 4, so both parts are scaled by 0.8 to (2.4, 3.2). Friction greater than the
            // speed stops at 0 instead of reversing. The test avoids dividing by zero at rest.
            if (speed > 0) {
                const Real left = std::max<Real>(0, speed - i->friction);
                i->hspeed *= left / speed;
                i->vspeed *= left / speed;
            }
        }
        if (i->gravity != 0) {
            i->hspeed += lengthdir_x(i->gravity, i->gravity_direction);
            i->vspeed += lengthdir_y(i->gravity, i->gravity_direction);
        }
        // The move uses the speed after friction and gravity, so both already act on this frame's
        // position.
        i->x += i->hspeed;
        i->y += i->vspeed;
    }
}

void Runtime::run_outside() {
    const Real w = rooms.width(), h = rooms.height();
    for (Instance* i : walk()) {
        if (!alive_active(i)) continue;
        const BBox b = assets.bbox(*i);
        // This handler may destroy the instance, hence the second alive_active test below. The
        // view test goes on using the box measured before the handler ran.
        if (!overlaps(b, 0, 0, w, h)) i->on_outside_room();
        const View& v = rooms.view();
        if (alive_active(i) && v.visible && !overlaps(b, v.x, v.y, v.x + v.w, v.y + v.h))
            i->on_outside_view(0);
    }
}

void Runtime::run_animation() {
    for (Instance* i : walk()) {
        if (!alive_active(i)) continue;
        i->image_index += i->image_speed;
        const int n = assets.sprite_frames(i->sprite_index);
        if (n > 0 && (i->image_index >= n || i->image_index < 0)) {
            // Fractions survive the wrap: with 4 frames, 4.5 becomes 0.5. fmod keeps the sign, so
            // -0.25 stays -0.25 and needs the added 4 to become 3.75. A sprite without frames is
            // left unwrapped.
            i->image_index = std::fmod(i->image_index, static_cast<Real>(n));
            if (i->image_index < 0) i->image_index += n;
        }
    }
}

void Runtime::draw_world() {
    const RoomState& rs = rooms.state();
    const View& v = rs.view;
    DrawCmd pass;
    pass.op = DrawOp::pass_world;
    // x2 and y2 carry the view's width and height here, not its far corner.
    pass.x = v.x, pass.y = v.y, pass.x2 = v.w, pass.y2 = v.h;
    pass.left = v.port_x, pass.top = v.port_y, pass.part_w = v.port_w, pass.part_h = v.port_h;
    pass.target = v.target;
    gfx.begin_pass(pass);
    if (rs.show_background_colour) gfx.clear(rs.background_colour, 1);

    // Called twice: the rear layers are submitted before anything else in the room, the foreground
    // ones after all of it. A layer whose sprite is not defined is skipped.
    auto draw_backgrounds = [&](bool foreground) {
        for (std::size_t k = 0; k < rs.backgrounds.size(); ++k) {
            const BackgroundLayer& b = rs.backgrounds[k];
            if (!b.visible || b.foreground != foreground || assets.sprite(b.image) == nullptr)
                continue;
            DrawCmd c;
            c.op = DrawOp::background;
            c.state = gfx.state();
            c.index = static_cast<int>(k);
            c.sprite = b.image;
            c.x = b.x, c.y = b.y, c.xscale = b.xscale, c.yscale = b.yscale, c.colour = b.blend,
            c.alpha = b.alpha;
            // For a background command left and top carry the tiling flags, not a position in the
            // image.
            c.left = b.htiled ? 1 : 0, c.top = b.vtiled ? 1 : 0;
            gfx.backend().submit(std::move(c));
        }
    };
    draw_backgrounds(false);

    // Back to front: higher depth first; at one depth tile layers and other
    // drawers go behind instances, and instances keep creation order.
    auto back_to_front = [](const DrawItem& a, const DrawItem& b) {
        // The kinds are numbered so that the smaller one lies further back at equal depth: tile
        // layer, drawer, instance.
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.kind < b.kind;
    };
    std::vector<DrawItem>& items = draw_items_;
    items.clear();
    bool no_number = false;
    for (std::size_t k = 0; k < rs.tile_layers.size(); ++k)
        if (rs.tile_layers[k].visible) items.push_back({rs.tile_layers[k].depth, 0, k, nullptr});
    std::vector<DepthDrawer>& extra = depth_extra_;
    extra.clear();
    particles.auto_drawn(particle_slots_);
    for (const Particles::DrawSlot& slot : particle_slots_)
        extra.push_back(
            {slot.depth, [this, ps = slot.system](Gfx& g) { particles.system_draw(ps, g); }});
    // The hook appends behind the particle systems, so at equal depth its drawers come in front of
    // them. Items refer to extra by position, so it must not be reordered from here on.
    if (depth_drawers_) depth_drawers_(extra);
    for (std::size_t k = 0; k < extra.size(); ++k) items.push_back({extra[k].depth, 1, k, nullptr});
    // Comparisons with NaN are false, which the merge below cannot cope with; a single such depth
    // sends the whole pass to the full sort.
    for (const DrawItem& it : items) no_number = no_number || std::isnan(it.depth);
    std::vector<DrawItem>& order = draw_merged_;
    order.clear();
    if (!no_number && order_by_depth(world_order_, false)) {
        // The few layers and drawers sorted among themselves (stably, and
        // without the buffer std::stable_sort takes), then merged with the
        // kept order of the instances visible now.
        for (std::size_t k = 1; k < items.size(); ++k)
            for (std::size_t m = k; m > 0 && back_to_front(items[m], items[m - 1]); --m)
                std::swap(items[m], items[m - 1]);
        // Items go in while their depth is at least the instance's, which puts them behind it on a
        // tie. Items at 100 and 0 with instances at 50 and 0 give item 100, instance 50, item 0,
        // instance 0.
        std::size_t k = 0;
        for (Instance* i : world_order_.list) {
            if (!i->visible) continue;
            while (k < items.size() && items[k].depth >= i->depth) order.push_back(items[k++]);
            order.push_back({i->depth, 2, 0, i});
        }
        while (k < items.size()) order.push_back(items[k++]);
    } else {
        // Items first, then instances in creation order: the stable sort keeps that order among
        // entries that compare equal.
        order = items;
        world.snapshot_into(kAll, walk_);
        for (std::size_t k = 0; k < walk_.size(); ++k)
            if (walk_[k]->visible) order.push_back({walk_[k]->depth, 2, k, walk_[k]});
        std::stable_sort(order.begin(), order.end(), back_to_front);
    }
    for (const DrawItem& it : order) {
        if (it.kind == 0) {
            for (const Tile& t : rs.tile_layers[it.index].tiles)
                gfx.draw_sprite_part_ext(t.image, 0, t.left, t.top, t.width, t.height, t.x, t.y,
                                         t.xscale, t.yscale, t.blend, t.alpha);
        } else if (it.kind == 1) {
            // Calling an empty std::function throws, so a drawer without a function is passed
            // over.
            if (extra[it.index].draw) extra[it.index].draw(gfx);
        } else if (alive_active(it.inst) && it.inst->visible) {
            // Tested again although hidden instances were left out of the order: an earlier draw
            // handler may have hidden, destroyed or deactivated this one.
            it.inst->on_draw(gfx);
        }
    }
    draw_backgrounds(true);
}

bool Runtime::order_by_depth(DepthOrder& order, bool gui_drawers_only) {
    std::vector<Instance*>& list = order.list;
    // A new order starts with the all-ones population, which differs from the world's count and so
    // forces the first rebuild.
    if (order.population != world.population_changes()) {
        world.snapshot_into(kAll, list);
        if (gui_drawers_only)
            std::erase_if(
                list, [this](const Instance* i) { return gui_draw_of(i->object_index()) == 2; });
        order.population = world.population_changes();
    }
    auto before = [](const Instance* a, const Instance* b) {
        return a->depth > b->depth || (a->depth == b->depth && a->id() < b->id());
    };
    // One pass finds out whether the kept list is still in order, so a frame in which no depth
    // changed costs no sort.
    bool sorted = true;
    for (std::size_t k = 0; k < list.size(); ++k) {
        // Leaves before sorting, because std::sort needs a consistent order and NaN would break
        // it.
        if (std::isnan(list[k]->depth)) return false;
        if (k > 0 && !before(list[k - 1], list[k])) sorted = false;
    }
    // Depth and then id is a strict order, so this is the order a stable sort
    // of the creation order by depth gives.
    if (!sorted) std::sort(list.begin(), list.end(), before);
    return true;
}

void Runtime::draw_gui() {
    DrawCmd pass;
    pass.op = DrawOp::pass_gui;
    pass.x2 = gfx.gui_width(), pass.y2 = gfx.gui_height();
    gfx.begin_pass(pass);
    auto draw = [this](Instance* i) {
        if (!alive_active(i) || !i->visible) return;
        const TypeId t = i->object_index();
        const std::int8_t kind = gui_draw_of(t);
        if (kind == 2) return;
        // Learns once per type whether it has a GUI draw of its own: the flag is cleared, the
        // handler runs, and if the flag has been set meanwhile the type is recorded as 2 and
        // skipped from then on. A negative type is never recorded, so its handler is called every
        // time.
        i->plain_gui_draw_ran_ = false;
        i->on_draw_gui(gfx);
        if (kind == 0 && t >= 0) {
            if (gui_draws_.size() <= static_cast<std::size_t>(t))
                gui_draws_.resize(static_cast<std::size_t>(t) + 1, 0);
            gui_draws_[static_cast<std::size_t>(t)] = i->plain_gui_draw_ran_ ? 2 : 1;
            // The kept order drops the type at its next rebuild.
            if (i->plain_gui_draw_ran_) gui_order_.population = ~std::uint64_t{0};
        }
    };
    if (order_by_depth(gui_order_, true)) {
        for (Instance* i : gui_order_.list) draw(i);
        return;
    }
    world.snapshot_into(kAll, walk_);
    std::stable_sort(walk_.begin(), walk_.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    for (Instance* i : walk_) draw(i);
}

void Runtime::end_of_frame() {
    // Quitting comes first: a restart or room change asked for in the same frame is not carried
    // out.
    if (quit_requested()) {
        world.collect();
        return;
    }
    if (restart_) {
        // Cleared before start(), so a restart requested by the start hook is kept and happens at
        // the end of the next frame.
        restart_ = false;
        rooms.leave_for_restart();
        draw_enabled_ = true;
        // The game builds its particle systems again at start; the old ones
        // would otherwise keep drawing what they held.
        particles.forget_all();
        start();
    } else {
        // A long scripted run can tell from the log where it went.
        if (const std::optional<int> next = rooms.pending())
            log_debug("frame " + std::to_string(frames_) + ": room " + rooms.name(*next));
        rooms.apply_pending();
    }
    // Comes after the room change so that instances discarded by it are freed as well. Instance
    // pointers taken earlier in the frame may not be used past this point.
    world.collect();
    // At a room's entry the index takes the room's extent at once, not
    // piece by piece as its actors and pick-ups spread over it.
    cover_room();
}

bool Runtime::define_sound(SoundInfo info) {
    // Copied out first because info is moved from below. If assets refuses the sound, the audio
    // model never hears of it.
    const int n = info.number, group = info.group;
    const Real seconds = info.seconds;
    if (!assets.define_sound(std::move(info))) return false;
    audio.define_sound(n, group, seconds);
    return true;
}

std::int64_t Runtime::load_image(std::string_view /*address*/) {
    // Numbers start at 1 and rise by one. The caller has its number before the event can arrive,
    // so it can match the two.
    const std::int64_t id = next_request_++;
    AsyncEvent e;
    e.kind = AsyncKind::image_loaded;
    e.request = id;
    e.status = -1;
    post_async(e);
    return id;
}

void Runtime::collision_event(Instance& self, Instance& other) {
    // Checked for each event, since an earlier handler in the same phase may have removed either
    // instance. Only self's handler runs here.
    if (alive_active(&self) && alive_active(&other)) self.on_collision(other);
}

std::uint64_t Runtime::state_hash() const {
    // Each byte is folded in by xor and then multiply, so order matters: changing the order of the
    // fields or instances changes the digest. Values go in as raw bytes, so 0.0 and -0.0 give
    // different digests although they compare equal.
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    auto mix = [&h](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    auto num = [&mix](auto v) { mix(&v, sizeof v); };
    num(frames_);
    num(rooms.current());
    // Draws from a copy, leaving the run's own generator where it was.
    Rng probe = rng;
    num(probe.next_u64());
    for (const Instance* i : world.all_alive()) {
        num(i->id());
        // The type by name: a type defined later in the registration moves
        // every id after it without changing what the game does.
        const std::string& type = types().name(i->object_index());
        // The length goes in before the letters, so a name cannot run into the bytes that follow
        // it and pass for another.
        num(type.size());
        mix(type.data(), type.size());
        num(i->active());
        for (Real v : {i->x.value(), i->y.value(), i->xprevious, i->yprevious, i->depth,
                       i->image_index, i->image_speed, i->image_xscale.value(),
                       i->image_yscale.value(), i->image_angle.value(), i->image_alpha, i->hspeed,
                       i->vspeed, i->timeline_position.value(), i->timeline_speed})
            num(v);
        num(i->sprite_index.value());
        num(i->visible);
        num(i->timeline_index);
        num(i->timeline_running);
        for (int a : i->alarm) num(a);
    }
    return h;
}

Real Runtime::pointer_room_x(int touch) const {
    const View& v = rooms.view();
    const SizeI d = os.display_size();
    // With the view at x 100 and 640 wide on a display of 1280, a touch at 320 gives 100 + 320 *
    // 640 / 1280 = 260. A display without a size gives the view's left edge instead of dividing by
    // zero.
    return v.x + (d.w > 0 ? input.touch_x(touch) * v.w / d.w : 0);
}

Real Runtime::pointer_room_y(int touch) const {
    const View& v = rooms.view();
    const SizeI d = os.display_size();
    return v.y + (d.h > 0 ? input.touch_y(touch) * v.h / d.h : 0);
}

Real Runtime::work_seconds() const {
    if (work_clock_) return work_clock_();
    return std::chrono::duration<Real>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Runtime::frame() {
    const Real work_start = work_seconds();
    os.advance_frame();
    const std::uint64_t now = os.timer_micros();
    last_frame_micros_ = now - last_micros_;
    audio.advance(static_cast<Real>(last_frame_micros_) / 1e6);
    last_micros_ = now;
    ++frames_this_second_;
    // The count is published once at least a second has passed, and the new second starts at now,
    // so a long stall is not made up for by several short seconds. Frames of 16667 microseconds
    // reach 1000020 after 60, giving 60.
    if (now - second_start_ >= 1000000) {
        fps_ = frames_this_second_;
        frames_this_second_ = 0;
        second_start_ = now;
    }
    if (script_) script_->apply(frames_, input);
    os.set_app_paused(input.app_paused());
    const SizeI display = os.display_size();
    if (display != display_seen_) {
        // The first size ever seen is no change, so the hook stays quiet for it. The size is
        // stored before the hook runs, so one change calls it once.
        const bool changed = display_seen_.w > 0 && display_seen_.h > 0;
        display_seen_ = display;
        if (changed && display_hook_) display_hook_(*this);
    }
    // Set after the display hook, so a GUI size chosen there counts in the same frame. A GUI 320
    // wide on a display of 1280 gives a scale of 0.25.
    if (display.w > 0 && display.h > 0)
        input.set_gui_scale(static_cast<Real>(gfx.gui_width()) / display.w,
                            static_cast<Real>(gfx.gui_height()) / display.h);
    input.begin_frame();
    if (!async_.empty()) {
        // The events are moved out first, so one posted by a handler lands in async_ for the next
        // frame and does not disturb this loop.
        auto events = std::move(async_);
        async_.clear();
        for (const AsyncEvent& e : events)
            for (Instance* i : walk())
                if (alive_active(i)) i->on_async(e);
    }
    // Saved before any step handler runs, so the previous position is where the instance stood
    // when this frame's steps began.
    for (Instance* i : walk()) {
        i->xprevious = i->x;
        i->yprevious = i->y;
    }
    phase(&Instance::on_begin_step);
    run_alarms();
    phase(&Instance::on_step);
    timelines.advance_all(world);
    run_motion();
    collision.run_events([this](Instance& self, Instance& other) { collision_event(self, other); });
    if (collision_phase_) collision_phase_(*this);
    run_outside();
    phase(&Instance::on_end_step);
    run_animation();
    particles.auto_update();
    if (draw_enabled_) {
        // Skipped along with the drawing: beginning a frame in the backend without filling it
        // would not leave the last image in place.
        gfx.backend().begin_frame();
        draw_world();
        draw_gui();
    }
    end_of_frame();
    // Counted last, so the input script and the room-change log both see the number of the frame
    // in progress, starting at 0.
    ++frames_;
    const Real work = work_seconds() - work_start;
    // A fixed work clock measures no time at all, which gives 0 here and not a division by zero.
    fps_real_ = work > 0 ? 1.0 / work : 0;
}

}  // namespace eng
