#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/widgets/button.h"
#include "game/widgets/popup.h"
#include "game/widgets/zui_main.h"
#include "tests/support/game_run.h"

namespace vm::widget_test {

// A text face of the tests' own, far past the fonts the game defines.
inline constexpr int kTestFont20 = 200;

// What the test widgets saw, in order ("draw 100012", "destroy 100013").
inline std::vector<std::string>& trace() {
    static std::vector<std::string> t;
    return t;
}

// A plain widget that records its draws and its destruction, and what its
// init saw of the record.
class test_box final : public ZuiWidget {
  public:
    test_box() { depth = 7; }
    eng::Real init_x = -1, init_y = -1, init_depth = -1;
    eng::InstId init_parent = 0;

    static void events(eng::EventTable<test_box>& e) {
        e.user(14, &test_box::init);
        e.user(15, &test_box::draw);
    }

  protected:
    void on_destroy() override { trace().push_back("destroy " + std::to_string(id())); }

  private:
    void init() {
        init_x = __x;
        init_y = __y;
        init_depth = depth;
        init_parent = __parent;
    }
    void draw() { trace().push_back("draw " + std::to_string(id())); }
};

// A screen: owns buttons and asks questions; records what reached it.
class test_screen final : public ZuiWidget {
  public:
    std::vector<eng::InstId> clicked;
    struct Answer {
        eng::InstId popup = eng::kNoone;
        int button = -1;
        eng::Real price = 0;
        bool popup_alive = false;
    };
    std::vector<Answer> answers;

    static void events(eng::EventTable<test_screen>& e) {
        e.user(0, &test_screen::clicked_one);
        e.user(10, &test_screen::answered);
    }

  private:
    void clicked_one() { clicked.push_back(lastbutton); }
    void answered();
};

// A window popup type as the lobby makes them.
class test_window final : public o_ui_popup {};

inline void test_screen::answered() {
    Answer a;
    a.popup = lastpopup;
    if (auto* p = eng::rt().world.get<o_ui_popup_message>(lastpopup)) {
        a.button = p->button;
        const auto it = p->creator_values.find("price");
        a.price = it != p->creator_values.end() ? it->second : 0;
        a.popup_alive = p->alive();
    }
    answers.push_back(a);
}

inline test::GameRunOptions gui_sized_display() {
    test::GameRunOptions o;
    // Display pixels are GUI pixels, so touches need no conversion.
    o.os.display = {800, 480};
    o.os.window = {800, 480};
    return o;
}

// Sprites the widgets draw with, sized as the art is.
inline void define_widget_art(eng::Assets& a) {
    auto sprite = [&a](int number, const char* name, int w, int h, int frames) {
        eng::SpriteInfo s;
        s.number = number;
        s.name = name;
        s.width = w;
        s.height = h;
        s.frames = frames;
        a.define_sprite(s);
    };
    sprite(kSpriteButtonPrimary, "s_ui_button_primary", 64, 64, 2);
    sprite(kSpritePanelDefault, "s_ui_panel", 64, 64, 2);
    sprite(kSpriteWindowFrame, "s_ui_window", 420, 220, 1);
    sprite(1330, "s_ui_loading", 32, 32, 1);
    sprite(1331, "s_ui_title_wing", 24, 16, 1);
    sprite(1332, "s_icon_coin", 10, 10, 1);
    sprite(1333, "s_notice_picture", 100, 60, 1);
    eng::FontInfo f;
    f.number = kTestFont20;
    f.name = "fnt_test_20";
    f.size = 20;
    a.define_font(f);
}

// The real game on an 800 x 480 display, in a room without contents: the
// widget root and the frame clock are the start-up's.
class WidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::define_type<test_box>("test_box");
        eng::define_type<test_screen>("test_screen");
        eng::define_type<test_window, o_ui_popup>("test_window");
        define_widget_art(run.assets);
        ui_popup_stack_reset();
        // Frame skip off: one HUD tick a frame and deltas of exactly 1,
        // whatever the frame time.
        g2().sync_option = 0;
        delta_hud_current = 1;
        run.os.clear_calls();
        trace().clear();
        root = zui_main();
        ASSERT_NE(root, nullptr);
    }

    template <class T = test_box>
    T* box(ZuiWidget& parent, eng::Real x, eng::Real y, eng::Real w, eng::Real h,
           eng::Real depth = 0) {
        T* b = zui_create<T>(parent, x, y, depth);
        b->__width = w;
        b->__height = h;
        b->__anchorx = 0;
        b->__anchory = 0;
        return b;
    }

    void frame(int n = 1) { run.run(n); }
    void point(eng::Real x, eng::Real y) { run.input.touch_move(0, x, y); }
    void down(eng::Real x, eng::Real y) { run.input.touch_down(0, x, y); }
    void up() { run.input.touch_up(0); }
    // A press in one frame and the release in the next.
    void tap(eng::Real x, eng::Real y) {
        down(x, y);
        frame();
        up();
        frame();
    }
    // The widget's pivot on the screen as last drawn.
    void tap(const ZuiWidget& w) { tap(w.__dx, w.__dy); }

    std::vector<eng::DrawCmd> drawn(eng::DrawOp op) const { return run.recorder.commands(op); }

    test::GameRun game{gui_sized_display()};
    eng::Runtime& run = game.boot_to_empty_room();
    o_zui_main* root = nullptr;
};

}  // namespace vm::widget_test
