/*
 * Drives the real game headless for a test. start() builds a runtime from the options on the
 * object's own folder, registers the game and starts it; boot() adds a frame, and both boot_to
 * functions go on to a room from there. feed() and frames() act on the current run, which run()
 * starts on demand. state_hash() folds the runtime's digest and the game's global records into one
 * number.
 */
#include "tests/support/game_run.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

#include "engine/input/input.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/startup/game.h"
#include "game/text/languages.h"

namespace vm::test {

namespace {

namespace fs = std::filesystem;

// A folder per object: tests of one program may run in one process, and
// several programs at once.
fs::path fresh_folder() {
    static std::atomic<int> next{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "vesmire-run-" + std::to_string(::getpid()) + "-" + std::to_string(next++);
    // Outside a running test there is no test info, and the name stays without its suffix.
    if (info != nullptr) name += std::string("-") + info->name();
    fs::path dir = fs::temp_directory_path() / name;
    std::error_code ec;
    // Clears what an earlier process with the same pid may have left. An error here is ignored,
    // while create_directories throws.
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir;
}

// FNV-1a over the bytes of each value folded in.
class Fold final {
  public:
    explicit Fold(std::uint64_t start) : h_(start) {}
    template <class T>
    void operator()(const T& v) {
        // Arithmetic types only: a struct's padding bytes could differ between equal values and
        // change the hash.
        static_assert(std::is_arithmetic_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (const unsigned char b : bytes) h_ = (h_ ^ b) * 1099511628211ull;
    }
    void operator()(const std::string& s) {
        // The length goes in first, so "ab" then "c" folds differently from "a" then "bc".
        operator()(s.size());
        for (const char c : s) operator()(c);
    }
    template <class T>
    void all(const T& range) {
        operator()(range.size());
        for (const auto& v : range) operator()(v);
    }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_;
};

}  // namespace

GameRun::GameRun(GameRunOptions options) : options_(std::move(options)), dir_(fresh_folder()) {}

GameRun::~GameRun() {
    // The run ends before the folder it was given as data_dir is removed.
    run_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

eng::Runtime& GameRun::start() {
    // Assigning the new runtime alone would build it while the old one still lived on the same
    // folder.
    run_.reset();
    eng::RuntimeOptions o;
    o.seed = options_.seed;
    o.os = options_.os;
    o.data_dir = dir_;
    o.launch = options_.launch;
    // The repository's own assets: the stage rooms' level files.
    o.asset_dir = options_.asset_dir.value_or(fs::path(VESMIRE_SOURCE_DIR) / "assets");
    run_ = std::make_unique<eng::Runtime>(o);
    // Set before registration and start, so that draws made during either already come from the
    // test's source.
    if (options_.entropy) run_->rng.set_entropy_source(options_.entropy);
    if (options_.developer_build)
        game_register_developer(*run_);
    else
        game_register(*run_);
    run_->start();
    settle();
    return *run_;
}

eng::Runtime& GameRun::boot() {
    start();
    run_->frame();
    settle();
    return *run_;
}

eng::Runtime& GameRun::boot_to(int room, int character) {
    boot();
    if (character >= 0) {
        sv_set(sv_char_block(character) + cb_owned, 1);
        x_set_character(character);
    }
    run_->rooms.goto_room(room);
    run_->frame();
    settle();
    // A non-fatal check: the failure is recorded and the caller still gets the run, in whatever
    // room it is.
    EXPECT_EQ(run_->rooms.current(), room) << "the run did not reach room " << room;
    return *run_;
}

eng::Runtime& GameRun::boot_to_empty_room() {
    boot();
    if (!run_->rooms.exists(kEmptyRoom))
        run_->rooms.define(room_def(kEmptyRoom, "test_empty_room", kScreenRoomW, kScreenRoomH));
    run_->rooms.goto_room(kEmptyRoom);
    run_->frame();
    settle();
    EXPECT_EQ(run_->rooms.current(), kEmptyRoom);
    return *run_;
}

// Moves each line's leading frame number on by the run's frame count. After 100 frames, "5 touch
// up 0" becomes "105 touch up 0". Lines that do not start with a digit pass through unchanged.
void GameRun::feed(std::string_view script) {
    // The engine counts script frames from the run's first frame.
    const std::int64_t now = run().frame_count();
    std::string shifted;
    std::size_t at = 0;
    while (at < script.size()) {
        std::size_t end = script.find('\n', at);
        if (end == std::string_view::npos) end = script.size();
        std::string line(script.substr(at, end - at));
        // For a last line without a newline, end is the script's size, so this steps past it and
        // ends the loop.
        at = end + 1;
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] >= '0' && line[first] <= '9') {
            std::size_t digits = 0;
            const long long frame = std::stoll(line.substr(first), &digits);
            // The digits stoll consumed are replaced; the indentation before them is dropped.
            line = std::to_string(frame + now) + line.substr(first + digits);
        }
        shifted += line;
        shifted += '\n';
    }
    std::string error;
    auto parsed = eng::InputScript::parse(shifted, &error);
    // On a bad script this returns from feed(), so the run keeps the input it had.
    ASSERT_TRUE(parsed.has_value()) << "input script: " << error;
    run().set_input_script(std::move(*parsed));
}

void GameRun::frames(int n) {
    run().run(n);
    settle();
}

void GameRun::settle() {
    if (options_.settle_saves && run_) run_->fs.settle();
}

eng::Runtime& GameRun::run() {
    if (!run_) start();
    return *run_;
}

std::filesystem::path GameRun::save_path() const {
    // Repeats settle(), which is not const and cannot be called here.
    if (options_.settle_saves && run_) run_->fs.settle();
    return dir_ / "p0.dat";
}

std::uint64_t GameRun::state_hash() const {
    // Without a run the fold starts from 0 and still takes in the global records below. The order
    // of the folds is part of the result: moving, adding or removing one changes every pinned
    // hash.
    Fold f(run_ ? run_->state_hash() : 0);
    const global2& g = g2();
    f.all(g.sv_slot);
    f(g.sv_char_offset);
    f(g.stage_map.size());
    for (const auto& [key, value] : g.stage_map) {
        f(key);
        f(value);
    }
    for (const eng::Real v : {g.game_speed, g.game_hud_speed, g.delta_clock, g.delta_hud_clock,
                              g.remind_step, g.remind_step_hud, delta_current, delta_hud_current})
        f(v);
    for (const int v : {g.sound_option, g.music_option, g.low_mode, g.lang_option, g.sync_option,
                        g.fps_option, g.stage_difficulty, g.stage_lv, g.stage_mode, g.stage_act,
                        g.stage_step, g.goto_map, g.next_room, g.preload_check, g.did_level_up,
                        g.shop_notice, g.need_review, g.interface_view})
        f(v);
    f(g.game_tutorial);
    f(g.stage_last);
    for (const eng::InstId id : {g.player_id, g.interface_id, g.camera_id, g.sys_interface_id})
        f(id);
    for (const auto& row : g.p_learn_skill) f.all(row);
    for (const auto& slots : g.skill_table) f.all(slots);
    f.all(g.p_e_skill);

    const __database& db = database();
    for (const auto& rows : db.equip_table) f.all(rows);
    f.all(db.equip_index);
    f(db.invencount);
    // Only rows below the count are folded, so whatever lies past it has no effect on the hash.
    for (int r = 0; r < db.invencount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        f(db.inven_index(i));
        f(db.inven_level(i));
        f(db.inven_stats(i));
    }
    f(db.shopcount);
    for (int r = 0; r < db.shopcount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        f(db.shop_index(i));
        f(db.shop_level(i));
        f(db.shop_stats(i));
        f(db.shop_costvalue(i));
    }
    f(loc().LANG_TYPE);
    return f.value();
}

}  // namespace vm::test
