#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/world/world.h"
#include "game/core/global2.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/widgets/popup.h"
#include "game/widgets/zui_main.h"
#include "tests/support/game_run.h"

namespace vm::frontend_test {

// The real game started on a data folder of its own (a first start), on an
// 800 x 480 display, so touches are in GUI pixels. Screens are entered by
// going to their room directly.
class FrontendTest : public ::testing::Test {
  protected:
    // Starts the game and shows the logo room (the start-up has run). Each
    // boot is a first start, on a data folder of its own: cases of a table
    // must not see the save of the case before.
    eng::Runtime& boot(int display_width = 800, std::string config = "Default",
                       eng::OsType os = eng::OsType::Android) {
        run_ = nullptr;
        game_.reset();
        game_ = std::make_unique<test::GameRun>();
        game_->options().os.display = {display_width, 480};
        game_->options().os.window = {display_width, 480};
        game_->options().os.config_name = std::move(config);
        game_->options().os.type = os;
        run_ = &game_->boot();
        return *run_;
    }
    // A later start of the same game: it reads the save the run before wrote.
    eng::Runtime& restart() {
        run_ = &game_->boot();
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

    std::unique_ptr<test::GameRun> game_;
    eng::Runtime* run_ = nullptr;
    std::vector<int> tutorials_;
};

}  // namespace vm::frontend_test
