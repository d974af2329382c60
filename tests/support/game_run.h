#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/startup/game.h"

namespace vm::test {

// The real game started headless (fixed seed and frame clock) on a data
// folder of its own with the repository's assets and shown its logo room;
// enter() takes it straight into any room, as a room change at the end of a
// frame does, so a stage room comes with what its level file places.
class GameRun : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("vesmire-run-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        eng::clear_log();
        eng::RuntimeOptions o;
        o.data_dir = dir_;
        // The repository's own assets: the stage rooms' level files.
        o.asset_dir = std::filesystem::path(VESMIRE_SOURCE_DIR) / "assets";
        run_ = std::make_unique<eng::Runtime>(o);
        game_register(*run_);
        run_->start();
        run_->frame();
    }
    void TearDown() override {
        run_.reset();
        std::filesystem::remove_all(dir_);
    }

    eng::Runtime& run() { return *run_; }
    // Enters the room at the end of the next frame.
    void enter(int room) {
        ASSERT_TRUE(run_->rooms.goto_room(room));
        run_->frame();
        ASSERT_EQ(run_->rooms.current(), room);
    }

    std::filesystem::path dir_;
    std::unique_ptr<eng::Runtime> run_;
};

}  // namespace vm::test
