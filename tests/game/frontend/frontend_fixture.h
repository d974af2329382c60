#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/world/world.h"
#include "game/core/global2.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/startup/game.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/widgets/popup.h"
#include "game/widgets/zui_main.h"

namespace vm::frontend_test {

// The real game started on a data folder of its own (a first start), on an
// 800 x 480 display, so touches are in GUI pixels. Screens are entered by
// going to their room directly.
class FrontendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("vesmire-frontend-" + std::to_string(::getpid()) + "-" +
                std::string(info->test_suite_name()) + "-" + info->name());
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        run_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Starts the game and shows the logo room (the start-up has run); each
    // boot is a first start on an empty data folder.
    eng::Runtime& boot(int display_width = 800, std::string config = "Default") {
        run_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        std::filesystem::create_directories(dir_);
        eng::RuntimeOptions o;
        o.data_dir = dir_;
        o.os.display = {display_width, 480};
        o.os.window = {display_width, 480};
        o.os.config_name = std::move(config);
        run_ = std::make_unique<eng::Runtime>(o);
        game_register(*run_);
        run_->start();
        run_->frame();
        return *run_;
    }
    eng::Runtime& run() { return *run_; }

    // Goes to the room and runs the frame that enters it.
    void enter(int room) {
        run_->rooms.goto_room(room);
        run_->frame();
    }
    // Enters a lobby room and lets its slide finish.
    void enter_open(int room) {
        enter(room);
        frames(22);
    }
    void frames(int n) { run_->run(n); }

    void tap_at(eng::Real x, eng::Real y) {
        run_->input.touch_down(0, x, y);
        run_->frame();
        run_->input.touch_up(0);
        run_->frame();
    }
    // A tap on the widget where it was last drawn.
    void tap(eng::InstId widget) {
        const ZuiWidget* w = zui_get(widget);
        ASSERT_NE(w, nullptr) << "no widget " << widget;
        tap_at(w->__dx, w->__dy);
    }
    void press_back() {
        run_->input.key_down(eng::kKeyBack);
        run_->frame();
        run_->input.key_up(eng::kKeyBack);
        run_->frame();
    }

    template <class T>
    T* first() const {
        return run_->world.first<T>();
    }
    template <class T>
    int count() const {
        return run_->world.count(eng::type_of<T>());
    }

    // The open message popup, once it is fully open.
    o_ui_popup_message* message() {
        frames(12);
        return first<o_ui_popup_message>();
    }
    // Presses button i of the open message popup and waits for its answer.
    void answer(int i) {
        o_ui_popup_message* m = message();
        ASSERT_NE(m, nullptr);
        tap(m->button_select[static_cast<std::size_t>(i)]);
        frames(12);
    }

    // Records every tutorial started from now on, by its script.
    void watch_tutorials() {
        run_->world.set_user_event_watch([this](const eng::Instance& i, int n) {
            const auto* t = dynamic_cast<const m_tutorial*>(&i);
            if (t != nullptr && n == 0 && t->step == 0) tutorials_.push_back(t->script);
        });
    }

    std::filesystem::path dir_;
    std::unique_ptr<eng::Runtime> run_;
    std::vector<int> tutorials_;
};

}  // namespace vm::frontend_test
