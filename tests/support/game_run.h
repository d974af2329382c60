#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/platform/headless_os.h"
#include "engine/runtime/runtime.h"

namespace vm::test {

// How a test's game run starts: the headless OS it runs on (type, language,
// display, configuration name, frame time), the game generator's seed and
// the source its reseeds draw from. The defaults are fixed, so two runs with
// the same options and input replay exactly.
struct GameRunOptions {
    eng::HeadlessOsSettings os;
    std::uint64_t seed = 1;
    // Unset: the engine's own fixed source of a headless run.
    std::function<std::uint64_t()> entropy;
    // As the program's --room and --character give it.
    std::optional<eng::Launch> launch;
    // Unset: the repository's assets.
    std::optional<std::filesystem::path> asset_dir;
    // The registration of a developer build's program: its start hook makes
    // the developer hot-key tool.
    bool developer_build = false;
    // The starts and frames() return with the game's last save on the disk
    // (eng::Fs::settle), so a test's own look at the data folder finds it. A
    // benchmark of the game's own frames turns it off.
    bool settle_saves = true;
};

// The real game, headless, on a fresh data folder of its own that is removed
// again at the end, with the repository's assets: the program's registration,
// room 0 (the start-up runs in its creation), then whatever the test drives.
//
//     GameRun game;
//     game.boot_to(kRoomLobby, 1);                 // character 1 in the lobby
//     game.feed("0 touch down 0 400 300\n1 touch up 0\n");
//     game.frames(60);
//     EXPECT_EQ(sv_get(sv_gold), ...);
//     EXPECT_EQ(game.state_hash(), kPinned);
class GameRun final {
  public:
    explicit GameRun(GameRunOptions options = {});
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    GameRunOptions& options() { return options_; }

    // A fresh run on the same data folder (a second start sees the first
    // one's save), registered and in room 0: the start-up has run, the logo
    // room is not entered yet. Any earlier run of this object ends first.
    eng::Runtime& start();
    // start() and the frame that enters the logo room.
    eng::Runtime& boot();
    // boot(), then the character (0-2; -1 keeps the current one) becomes the
    // current and owned one, and the room is entered by the frame that goes
    // there. The room's own creation has run on return.
    eng::Runtime& boot_to(int room, int character = -1);
    // boot(), then a room of the test's own without contents (kEmptyRoom,
    // as large as a screen room) is entered.
    eng::Runtime& boot_to_empty_room();
    static constexpr int kEmptyRoom = 200;

    // Scripted input in the engine's format, its frame numbers counted from
    // the next frame to run (0 is that frame). A bad script fails the test.
    void feed(std::string_view script);
    void frames(int n);

    eng::Runtime& run();
    const std::filesystem::path& data_dir() const { return dir_; }
    // The save's file, with the game's last save on the disk (as settle_saves
    // has it).
    std::filesystem::path save_path() const;

    // The engine's digest of the run with the game's own state folded in:
    // the value store, the global record's clock, option, progress and run
    // fields, the stage map, the skill book and slots, the item record's
    // rows and equipment, and the text table's language.
    std::uint64_t state_hash() const;

  private:
    void settle();

    GameRunOptions options_;
    std::filesystem::path dir_;
    std::unique_ptr<eng::Runtime> run_;
};

}  // namespace vm::test
