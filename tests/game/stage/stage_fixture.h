#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/game.h"

namespace vm::stage_test {

// The real game started headless on a data folder of its own, shown its
// logo room, then taken straight into a room.
class StageRun : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("vesmire-stage-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        eng::clear_log();
        eng::RuntimeOptions o;
        o.data_dir = dir_;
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

}  // namespace vm::stage_test
