#pragma once
// The scene the stage benchmarks measure: the real game started headless
// with the launch options, entered straight into a story map (act 1 stage 1
// map 2 unless told) with character 0, and that map's busiest wave (the wave
// with the most spawn points in its level file) called in at once, with the
// player standing among its points; or the map played to its finish, wave
// after wave, the player putting each wave down. Each scene is a fresh run on
// a data folder of its own.

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/stage/spawn_point.h"
#include "game/startup/game.h"

namespace road_bench {

namespace fs = std::filesystem;

inline constexpr int kMap2 = vm::story_map_room(1, 1, 2);
// Act 4's last map: the densest of the story (82 actors).
inline constexpr int kLastMap = vm::story_map_room(4, 6, 2);
// Frames after the call for every spawn to have settled and started to fight.
inline constexpr int kSettleFrames = 90;
// Playing a map to its finish: each wave fights this long, then falls, and
// its deaths, drops and pick-ups run this long before the next wave.
inline constexpr int kFightFrames = 180;
inline constexpr int kFallenFrames = 240;

class Scene {
  public:
    // before_start runs on the new run before the game is registered and
    // after_frame after each of its frames: a window renderer goes in there,
    // as the program puts it.
    struct Hooks {
        std::function<void(eng::Runtime&)> before_start;
        std::function<void()> after_frame;
    };
    explicit Scene(Hooks hooks = {}, int map = kMap2)
        : hooks_(std::move(hooks)), map_(map), dir_(fresh_dir()) {
        eng::RuntimeOptions o;
        o.data_dir = dir_;
        o.asset_dir = fs::path(VESMIRE_SOURCE_DIR) / "assets";
        o.launch = eng::Launch{map, 0};
        run_ = std::make_unique<eng::Runtime>(o);
        if (hooks_.before_start) hooks_.before_start(*run_);
        vm::game_register(*run_);
        run_->start();
        for (int i = 0; i < 600 && run_->rooms.current() != map; ++i) {
            const bool loading = run_->rooms.current() == vm::kRoomLoading;
            const double t0 = thread_seconds();
            frame();
            const double t = thread_seconds() - t0;
            if (run_->rooms.current() == map)
                entry_frame_s_ = t;
            else if (loading)
                loading_max_frame_s_ = std::max(loading_max_frame_s_, t);
        }
        // The room's creation has run; one more frame starts its wave manager.
        frame();
    }
    ~Scene() {
        run_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // On the thread's CPU clock: the frame that entered the map (its level
    // read, its room built and entered) and the slowest of the loading
    // room's frames before it, over which the level is read.
    static double thread_seconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    double entry_frame_s() const { return entry_frame_s_; }
    double loading_max_frame_s() const { return loading_max_frame_s_; }

    eng::Runtime& run() { return *run_; }
    void frame() {
        run_->frame();
        if (hooks_.after_frame) hooks_.after_frame();
    }
    bool in_map() const { return run_->rooms.current() == map_; }

    // The map's waves and how many monster spawn points each has.
    std::map<int, int> waves() const {
        std::map<int, int> points;
        run_->world.for_each<vm::parent_entity_creater>([&](vm::parent_entity_creater& p) {
            if (p.is_player == 0) ++points[p.wave];
        });
        return points;
    }
    // The wave with the most points; -1 in a map without any.
    int busiest_wave() const {
        const std::map<int, int> points = waves();
        if (points.empty()) return -1;
        return std::max_element(points.begin(), points.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    }
    // Spawns every point of the wave at once and puts the player among them.
    void call_wave(int wave) {
        eng::Real x = 0;
        int n = 0;
        run_->world.for_each<vm::parent_entity_creater>([&](vm::parent_entity_creater& p) {
            if (p.is_player != 0 || p.wave != wave) return;
            x += p.x;
            ++n;
            p.event_user(0);
        });
        auto* player = run_->world.get<vm::sys_entity>(vm::g2().player_id);
        if (player != nullptr && n > 0) player->x = x / n;
    }
    // The busiest wave called, and the frames for its spawns to settle and
    // the fight to start.
    void call_busiest_wave() {
        call_wave(busiest_wave());
        for (int i = 0; i < kSettleFrames; ++i) frame();
    }

    int actors() const { return run_->world.count(eng::type_of<vm::sys_entity>()); }

    // The map played to its finish: each wave called in turn, fought for
    // kFightFrames with the player kept on its feet, then every monster put
    // down and kFallenFrames for the deaths, drops and pick-ups. `frame_of`
    // runs each frame (a frame() with whatever the caller measures around it).
    template <class FrameOf>
    void play_to_finish(FrameOf frame_of) {
        for (const auto& [wave, points] : waves()) {
            call_wave(wave);
            for (int i = 0; i < kFightFrames; ++i) {
                keep_player_up();
                frame_of();
            }
            put_monsters_down();
            for (int i = 0; i < kFallenFrames; ++i) {
                keep_player_up();
                frame_of();
            }
        }
    }

  private:
    void keep_player_up() {
        if (auto* p = run_->world.get<vm::sys_entity>(vm::g2().player_id))
            p->e_status_1[1] = p->e_status_1[0];
    }
    // Every actor not on the player's side, as if the player's blow.
    void put_monsters_down() {
        const auto* p = run_->world.get<vm::sys_entity>(vm::g2().player_id);
        if (p == nullptr) return;
        run_->world.for_each<vm::sys_entity>([p](vm::sys_entity& e) {
            if (e.t_id == p->t_id) return;
            e.e_status_1[1] = 0;
            e.log_attacker = p->id();
        });
    }

    static fs::path fresh_dir() {
        static std::atomic<int> n{0};
        fs::path d =
            fs::temp_directory_path() /
            ("vesmire_road_bench_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        fs::create_directories(d);
        return d;
    }

    Hooks hooks_;
    int map_;
    fs::path dir_;
    std::unique_ptr<eng::Runtime> run_;
    double entry_frame_s_ = 0;
    double loading_max_frame_s_ = 0;
};

}  // namespace road_bench
