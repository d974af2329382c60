// The widget toolkit under the real renderer: a shop window (window frame,
// a label, a button) with a question popup over it, drawn in a (virtual)
// display, written to a PNG and checked for what was drawn where.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/runtime/runtime.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/popup.h"
#include "game/widgets/zui_main.h"
#include "tests/game/widgets/widget_fixture.h"
#include "tests/support/gl_snapshot.h"
#include "tests/support/png_image.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using Rgb = std::array<int, 3>;

constexpr int kW = 800, kH = 480;
// Plain colours for the art, so each part of the picture can be told apart.
constexpr Rgb kBackground = {30, 30, 40};
constexpr Rgb kFrame = {70, 90, 150}, kFrameEdge = {180, 190, 220};
constexpr Rgb kPanel = {40, 150, 70}, kPanelEdge = {20, 80, 40};
constexpr Rgb kPrimary = {190, 110, 30}, kPrimaryEdge = {110, 60, 20};
constexpr Rgb kWing = {230, 200, 60};
// The popup's overlay leaves 40 % of what lies behind it.
constexpr double kDim = 0.4;

// A strip of `frames` frames of w x h, each a colour with an edge of another.
std::vector<std::uint8_t> framed_strip(int w, int h, int frames, int edge, Rgb inside, Rgb border) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * frames * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * frames; ++x) {
            const int fx = x % w;
            const bool on_edge = fx < edge || y < edge || fx >= w - edge || y >= h - edge;
            const Rgb& c = on_edge ? border : inside;
            std::uint8_t* p = &px[static_cast<std::size_t>((y * w * frames + x) * 4)];
            p[0] = static_cast<std::uint8_t>(c[0]), p[1] = static_cast<std::uint8_t>(c[1]);
            p[2] = static_cast<std::uint8_t>(c[2]), p[3] = 255;
        }
    return px;
}

class Image final : public test_support::PngImage {
  public:
    using PngImage::PngImage;
    Rgb at(int x, int y) const { return rgb(x, y); }
};

bool near(Rgb p, Rgb want, int tol = 8) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(p[static_cast<std::size_t>(i)] - want[static_cast<std::size_t>(i)]) > tol)
            return false;
    return true;
}
Rgb dimmed(Rgb c) {
    return {static_cast<int>(c[0] * kDim), static_cast<int>(c[1] * kDim),
            static_cast<int>(c[2] * kDim)};
}
// Text ink (white, anti-aliased): well above the flat art under the text in
// every channel.
bool ink(Rgb p, Rgb under) {
    for (int i = 0; i < 3; ++i)
        if (p[static_cast<std::size_t>(i)] < under[static_cast<std::size_t>(i)] + 25) return false;
    return true;
}

// The shop window as the lobby makes its windows: a window popup holding a
// label and a button, centred on the GUI, 640 x 400.
class shop_window final : public o_ui_popup {
  public:
    eng::InstId gold = eng::kNoone;
    eng::InstId sell = eng::kNoone;

    static void events(eng::EventTable<shop_window>& e) { e.user(14, &shop_window::init); }

  private:
    void init() {
        event_inherited();
        caption = "Shop";
        __width = 640;
        __height = 400;
        auto* l = zui_create<o_ui_label>(*this, 320, 70, 0);
        l->caption = "Gold 1200";
        gold = l->id();
        auto* b = zui_create<o_ui_button>(*this, 320, 350, 0);
        b->__width = 160;
        b->__height = 50;
        b->caption = "Sell";
        sell = b->id();
    }
};

TEST(WidgetScreenshot, APopupOverAWindowFrameWithAButtonAndALabelIsDrawn) {
    std::string error;
    // Run under Xvfb by the test suite; a machine without any display skips.
    eng::sdl::GlWindow window;
    if (!test::open_snapshot_window(window, kW, kH, &error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";

    // The art the widgets draw with, in the test's own asset folder.
    const fs::path dir =
        fs::temp_directory_path() / ("vesmire_widgets_gl_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Art {
        const char* name;
        int w, h, frames, edge;
        Rgb inside, border;
    };
    for (const Art& a : {Art{"s_ui_window", 420, 220, 1, 8, kFrame, kFrameEdge},
                         Art{"s_ui_panel", 64, 64, 2, 3, kPanel, kPanelEdge},
                         Art{"s_ui_button_primary", 64, 64, 2, 3, kPrimary, kPrimaryEdge},
                         Art{"s_ui_title_wing", 24, 16, 1, 0, kWing, kWing}}) {
        ASSERT_TRUE(
            eng::sdl::write_png((dir / (std::string(a.name) + ".png")).string(),
                                framed_strip(a.w, a.h, a.frames, a.edge, a.inside, a.border),
                                a.w * a.frames, a.h, &error))
            << error;
    }

    // The renderer's own run: the widgets alone over a room's colour.
    eng::RuntimeOptions options;
    options.os = widget_test::gui_sized_display().os;
    eng::Runtime run(options);
    eng::define_type<shop_window, o_ui_popup>("shop_window");
    widget_test::define_widget_art(run.assets);
    global2_create();
    eng::RoomDef room;
    room.number = 51;
    room.name = "room_widget_screenshot";
    room.background_colour = eng::make_colour(kBackground[0], kBackground[1], kBackground[2]);
    room.creation_code = [] {
        auto* shop = zui_create<shop_window>(*zui_main(), kW / 2, kH / 2, 0);
        ui_popup_message(*shop, "Confirm", "Sell the sword for 300 gold?", 2, "Yes", "No", "");
    };
    ASSERT_TRUE(run.rooms.define(room));

    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), dir, VESMIRE_FONT_DIR);
    ASSERT_TRUE(r.init(window.gles(), &error)) << error;
    r.set_window_size(kW, kH);
    run.gfx.set_backend(r);
    run.gfx.resize_app_surface(kW, kH);
    run.gfx.set_gui_size(kW, kH);
    run.world.create<sys_frame_sync>(0, 0);
    run.world.create<o_zui_main>(0, 0);
    run.start(51);
    // Both popups open in ten HUD ticks; a few more let them settle at scale 1.
    for (int i = 0; i < 20; ++i) {
        run.frame();
        ASSERT_TRUE(r.end_frame());
    }
    const auto* shop = run.world.first<shop_window>();
    const auto* question = run.world.first<o_ui_popup_message>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(question, nullptr);
    ASSERT_DOUBLE_EQ(shop->__scalex, 1);
    ASSERT_DOUBLE_EQ(question->__scalex, 1);

    int w = 0, h = 0;
    const auto rgba = r.read_window(&w, &h);
    run.gfx.set_backend(run.recorder);
    std::error_code ec;
    fs::remove_all(dir, ec);
    // Left in the test's working folder (the build tree) to be looked at.
    const std::string file = "widgets_popup_over_window.png";
    ASSERT_TRUE(eng::sdl::write_png(file, rgba, w, h, &error)) << error;
    const Image img(file);
    ASSERT_EQ(img.w, kW);
    ASSERT_EQ(img.h, kH);

    // Outside the window: only the room's colour under the overlay.
    EXPECT_TRUE(near(img.at(10, 10), dimmed(kBackground), 4));
    EXPECT_TRUE(near(img.at(790, 470), dimmed(kBackground), 4));
    // The window frame (80-720 x 40-440, drawn 16 px wider): behind the
    // overlay, its edge and inside where neither popup nor widgets are.
    EXPECT_TRUE(near(img.at(70, 240), dimmed(kFrameEdge)));
    EXPECT_TRUE(near(img.at(150, 240), dimmed(kFrame)));
    EXPECT_TRUE(near(img.at(650, 240), dimmed(kFrame)));
    const auto is = [](Rgb c) { return [c](Rgb p) { return near(p, c); }; };
    const auto ink_over = [](Rgb c) { return [c](Rgb p) { return ink(p, c); }; };
    EXPECT_GT(img.count(64, 60, 736, 440, is(dimmed(kFrame))), 150000) << "the window frame";
    // The button (320-480 x 365-415) and its caption, behind the overlay.
    EXPECT_TRUE(near(img.at(340, 390), dimmed(kPanel)));
    EXPECT_GT(img.count(320, 365, 480, 415, is(dimmed(kPanel))), 5000) << "the button";
    EXPECT_GT(img.count(370, 378, 430, 402, ink_over(dimmed(kPanel))), 12)
        << "the button's caption";
    // The label "Gold 1200" around (400, 110): glyphs, and no ink beside it.
    EXPECT_GT(img.count(340, 96, 460, 124, ink_over(dimmed(kFrame))), 50) << "the label's glyphs";
    EXPECT_EQ(img.count(100, 96, 300, 124, ink_over(dimmed(kFrame))), 0);
    // The question popup in front of the overlay, at full brightness: its
    // frame, its title with the wings, its text, and its two buttons (98 x 52,
    // 108 apart around the middle, 44 px above the bottom) with captions.
    const int px0 = static_cast<int>(question->__dx - question->__width / 2);
    const int py0 = static_cast<int>(question->__dy - question->__height / 2);
    const int px1 = px0 + static_cast<int>(question->__width);
    const int py1 = py0 + static_cast<int>(question->__height);
    EXPECT_TRUE(near(img.at(px0 + 8, py0 + 40), kFrame)) << "popup frame at " << px0 << ", " << py0;
    EXPECT_GT(img.count(px0, py0, px1, py1, is(kFrame)), 20000) << "the popup's frame";
    EXPECT_GE(img.count(px0, py0, px1, py0 + 50, is(kWing)), 600) << "the title's wings";
    EXPECT_GT(img.count(px0, py0 + 10, px1, py0 + 44, ink_over(kFrame)), 40) << "the title";
    EXPECT_GT(img.count(px0, py0 + 50, px1, py1 - 70, ink_over(kFrame)), 300)
        << "the question's text";
    struct PopupButton {
        const char* caption;
        int centre;
        Rgb art;
    };
    const int mid = (px0 + px1) / 2, by0 = py1 - 44 - 26, by1 = py1 - 44 + 26;
    for (const PopupButton& b :
         {PopupButton{"Yes", mid - 54, kPrimary}, PopupButton{"No", mid + 54, kPanel}}) {
        EXPECT_GT(img.count(b.centre - 49, by0, b.centre + 49, by1, is(b.art)), 3000) << b.caption;
        EXPECT_GT(img.count(b.centre - 49, by0, b.centre + 49, by1, ink_over(b.art)), 30)
            << b.caption;
    }
}

}  // namespace
}  // namespace vm
