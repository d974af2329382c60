#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/collision/collision.h"
#include "engine/core/rng.h"
#include "engine/gfx/gfx.h"
#include "engine/input/input.h"
#include "engine/io/fs.h"
#include "engine/particles/particles.h"
#include "engine/platform/headless_os.h"
#include "engine/world/room.h"
#include "engine/world/timeline.h"
#include "engine/world/world.h"

namespace eng {

// A room to enter straight after the game's start-up, with the character
// to play it (-1: the one the save has), for testing and development.
struct Launch {
    int room = 0;
    int character = -1;
};

struct RuntimeOptions {
    // Seed of the game generator at start; the game reseeds it itself later.
    std::uint64_t seed = 1;
    HeadlessOsSettings os;
    std::filesystem::path data_dir = ".";
    std::filesystem::path asset_dir = ".";
    std::optional<Launch> launch;
};

// Something drawn in the world pass among the instances at its depth (the
// particle systems hook in here).
struct DepthDrawer {
    Real depth = 0;
    std::function<void(Gfx&)> draw;
};

// One run of the game: every subsystem of the engine and the frame loop.
// Creating a Runtime makes it the current one (rt()); when it is destroyed
// the newest run still alive is current again. Tests make a fresh one per test.
//
// The frame, in this order (frame()):
//   1. the frame timer advances and sound time with it; this frame's scripted
//      input is fed, the display hook runs if the display changed size, and
//      the input state is fixed; asynchronous results are delivered;
//   2. every active instance's xprevious/yprevious = x/y;
//   3. begin step; 4. alarms 0-11 of each instance; 5. step;
//   6. timelines; 7. built-in motion (friction, gravity, then hspeed/vspeed);
//   8. collision events (Collision::add_event), then the extra collision hook;
//   9. outside the room, then outside view 0;
//  10. end step; 11. animation (image_index += image_speed, wrapped), then
//      one step of every particle system with automatic update on;
//  12. world draw through view 0 (auto-drawn particle systems by depth among
//      the instances), then GUI draw, unless drawing is off;
//  13. quit, game restart or room change, in that order of precedence;
//      destroyed instances are freed.
// Every phase walks a snapshot of the active instances in creation order.
class Runtime final {
  public:
    Runtime();
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Assets assets;
    RecordingBackend recorder;
    Gfx gfx;
    World world;
    // Masks, shape and place queries, and the collision events of phase 8.
    Collision collision;
    // Particle systems: auto-updated ones step after the animation, auto-drawn
    // ones are drawn by depth among the instances.
    Particles particles;
    Rooms rooms;
    Timelines timelines;
    HeadlessOs os;
    Fs fs;
    Input input;
    Audio audio;
    // The game's generator (the one global one, reset for this run).
    Rng& rng;

    // Enters the first room (or the given one) and runs the game start hook.
    void start(int room = -1);
    void frame();
    // Runs up to n frames; stops early when the game quits.
    void run(int frames);

    std::int64_t frame_count() const { return frames_; }

    // Ends the run after this frame. The program exits with the code given
    // (0 a normal end; the game chooses any other).
    void game_end(int exit_code = 0) {
        exit_code_ = exit_code;
        os.request_quit();
    }
    int exit_code() const { return exit_code_; }
    // A failure the program's exit code reports when the run otherwise ends
    // well (a save that failed); the first one reported stays.
    void report_failure(int exit_code) {
        if (failure_code_ == 0) failure_code_ = exit_code;
    }
    int failure_code() const { return failure_code_; }
    bool quit_requested() const { return os.quit_requested(); }
    // At the end of this frame: room end for everyone, every instance
    // discarded without destroy handlers, kept rooms forgotten, every particle
    // system, emitter and type freed, drawing on, then the start hook and the
    // first room again. Ids and particle handles go on growing.
    void game_restart() { restart_ = true; }
    // The platform is sending the app to the background and may end it there
    // without warning: the hook runs at once (between frames), so the game
    // can save in time. app_paused() reads true from the next frame on.
    void set_background_hook(std::function<void(Runtime&)> hook) {
        background_hook_ = std::move(hook);
    }
    void entering_background() {
        if (background_hook_) background_hook_(*this);
    }
    // The display changed size since the last frame (a resized window, a
    // turned phone): the hook runs at the start of the frame, after the
    // input is fed and before any instance steps, so the game can refit.
    void set_display_hook(std::function<void(Runtime&)> hook) { display_hook_ = std::move(hook); }
    // The launch of the options, handed out once: a game restart starts as usual.
    std::optional<Launch> take_launch() { return std::exchange(launch_, std::nullopt); }
    // Runs at start() and after every game restart, before the first room is entered.
    void set_start_hook(std::function<void(Runtime&)> hook) { start_hook_ = std::move(hook); }

    // While off, whole frames draw nothing (the last image stays); everything else runs.
    void set_draw_enabled(bool on) { draw_enabled_ = on; }
    bool draw_enabled() const { return draw_enabled_; }

    // Extra work in phase 8, after the collision module's events. Events are
    // raised through collision_event, which runs self's collision handler
    // unless either instance is destroyed or deactivated.
    void set_collision_phase(std::function<void(Runtime&)> phase) {
        collision_phase_ = std::move(phase);
    }
    void collision_event(Instance& self, Instance& other);
    // Extra things drawn by depth in the world pass, asked for every drawn frame.
    void set_depth_drawers(std::function<void(std::vector<DepthDrawer>&)> f) {
        depth_drawers_ = std::move(f);
    }

    // Scripted input for headless runs; frame numbers count from 0, the first frame run.
    void set_input_script(InputScript script) { script_ = std::move(script); }
    // Sprites, sounds, fonts and shaders; a sound goes to the mixer model too.
    bool define_sound(SoundInfo info);

    // Delivered to every active instance at the start of the next frame.
    void post_async(const AsyncEvent& e) { async_.push_back(e); }
    // An image from an address, reported by an async event with its request
    // id. No network code is linked and no outside data is decoded: every
    // request fails (status -1, no sprite) at the start of the next frame,
    // which the callers treat as a failed download that changes nothing.
    std::int64_t load_image(std::string_view address);

    // Frame rate: whole frames in the last second of frame time (updated once
    // a second), the rate the last frame's own work would allow, and the time
    // between the last two frames.
    int fps() const { return fps_; }
    Real fps_real() const { return fps_real_; }
    // The clock the frame's own work is timed on, in seconds (a steady wall
    // clock when not set). A fixed one makes fps_real the same in every run,
    // for a picture that shows it.
    void set_work_clock(std::function<Real()> seconds) { work_clock_ = std::move(seconds); }
    std::uint64_t last_frame_micros() const { return last_frame_micros_; }

    // A digest of the run's state: frame count, current room, the game
    // generator's next draw (without drawing it) and every live instance's id,
    // type name, activity and built-in fields. Two runs from the same seed and
    // input must agree; the game folds its own fields in on top.
    std::uint64_t state_hash() const;

    // Where a touch point (0: the pointer) is in room coordinates, through
    // view 0 shown over the whole display.
    Real pointer_room_x(int touch = 0) const;
    Real pointer_room_y(int touch = 0) const;

  private:
    // The active instances now, in creation order, in a buffer the frame's
    // phases share (one after another, never nested) instead of a new list each.
    const std::vector<Instance*>& walk();
    void phase(void (Instance::*handler)());
    void run_alarms();
    void run_motion();
    void run_outside();
    void run_animation();
    // Now on the work clock, in seconds.
    Real work_seconds() const;
    void draw_world();
    void draw_gui();
    // Active instances back to front by depth, equal depths in creation
    // order, kept from frame to frame: rebuilt when the set of active
    // instances changed, else only checked and sorted again where depths
    // changed. False when a depth is no number (the pass then sorts the
    // frame's way, whose order such a depth decides).
    struct DepthOrder {
        std::vector<Instance*> list;
        std::uint64_t population = ~std::uint64_t{0};
    };
    bool order_by_depth(DepthOrder& order, bool gui_drawers_only);
    // What a type's GUI draw is known to be: 0 not yet seen, 1 its own, 2 the
    // plain one that does nothing.
    std::int8_t gui_draw_of(TypeId type) const {
        const auto t = static_cast<std::size_t>(type);
        return t < gui_draws_.size() ? gui_draws_[t] : 0;
    }
    void end_of_frame();
    // The collision index made ready for the current room's extent.
    void cover_room();

    std::int64_t frames_ = 0;
    int exit_code_ = 0;
    int failure_code_ = 0;
    bool restart_ = false;
    bool draw_enabled_ = true;
    std::function<void(Runtime&)> start_hook_;
    std::optional<Launch> launch_;
    std::function<void(Runtime&)> background_hook_;
    std::function<void(Runtime&)> collision_phase_;
    std::function<void(Runtime&)> display_hook_;
    SizeI display_seen_;
    std::function<void(std::vector<DepthDrawer>&)> depth_drawers_;
    std::vector<AsyncEvent> async_;
    std::vector<Instance*> walk_;
    // The draw passes' lists, kept so that a frame allocates none.
    struct DrawItem {
        Real depth;
        int kind;  // 0 tile layer, 1 extra drawer, 2 instance
        std::size_t index;
        Instance* inst;
    };
    std::vector<DrawItem> draw_items_, draw_merged_;
    std::vector<DepthDrawer> depth_extra_;
    std::vector<Particles::DrawSlot> particle_slots_;
    DepthOrder world_order_, gui_order_;
    std::vector<std::int8_t> gui_draws_;
    std::optional<InputScript> script_;
    std::uint64_t last_micros_ = 0;
    std::uint64_t last_frame_micros_ = 0;
    std::uint64_t second_start_ = 0;
    int frames_this_second_ = 0;
    int fps_ = 0;
    Real fps_real_ = 0;
    std::function<Real()> work_clock_;
    std::int64_t next_request_ = 1;
};

// The current run. Calling it without one is a programming error and aborts.
Runtime& rt();
bool has_rt();

}  // namespace eng
