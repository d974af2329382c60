// The inventory screens under the real renderer, in placeholder art: the
// inventory list scrolled between two rows, and the rune popup over it,
// drawn in a (virtual) display and written to PNGs in the test's working
// folder (the build tree), where docs/screenshots takes them from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/options.h"
#include "game/screens/inven_window.h"
#include "game/screens/lobby_rooms.h"
#include "game/screens/shop_popups.h"
#include "tests/support/game_run.h"
#include "tests/support/png_image.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using Rgb = test_support::Rgb;

constexpr int kW = 800, kH = 480;

// The game on a window of the real renderer, drawing its frames there.
class Screens : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        if (!eng::sdl::init_sdl(&error))
            GTEST_SKIP() << "no display for the renderer (" << error << ")";
        eng::sdl::WindowOptions wo;
        wo.w = kW, wo.h = kH;
        ASSERT_TRUE(window_.open(wo, &error)) << error;
        test::GameRunOptions options;
        options.os.display = options.os.window = {kW, kH};
        game_ = std::make_unique<test::GameRun>(options);
        run_ = &game_->boot();
        dir_ = fs::temp_directory_path() / ("vesmire_screens_gl_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        renderer_ = std::make_unique<eng::sdl::GlRenderer>(run_->assets, run_->gfx.display(), dir_,
                                                           VESMIRE_FONT_DIR);
        ASSERT_TRUE(renderer_->init(window_.gles(), &error)) << error;
        renderer_->set_window_size(kW, kH);
        run_->gfx.set_backend(*renderer_);
        run_->gfx.resize_app_surface(kW, kH);
        run_->gfx.set_gui_size(kW, kH);
    }
    void TearDown() override {
        if (run_ != nullptr) run_->gfx.set_backend(run_->recorder);
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            run_->frame();
            ASSERT_TRUE(renderer_->end_frame());
        }
    }
    // The window as it is now, written to the file and read back.
    test_support::PngImage shot(const std::string& file) {
        int w = 0, h = 0;
        const auto rgba = renderer_->read_window(&w, &h);
        std::string error;
        EXPECT_TRUE(eng::sdl::write_png(file, rgba, w, h, &error)) << error;
        return test_support::PngImage(file);
    }

    eng::sdl::GlWindow window_;
    std::unique_ptr<test::GameRun> game_;
    eng::Runtime* run_ = nullptr;
    std::unique_ptr<eng::sdl::GlRenderer> renderer_;
    fs::path dir_;
};

// Whether two pictures agree over a box.
bool same(const test_support::PngImage& a, const test_support::PngImage& b, int x0, int y0, int x1,
          int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (a.rgb(x, y) != b.rgb(x, y)) return false;
    return true;
}

TEST_F(Screens, TheInventoryListCutsItsRowsAtItsEdgesAndTheRunePopupStandsOverIt) {
    g2().game_tutorial |= 32;
    sv_set(sv_char_block(0) + cb_owned, 1);
    x_set_character(0);
    sv_set(g2().sv_char_offset + cb_level, 12);
    sv_set(sv_gold, 12345);
    sv_set(sv_item, 7);
    const int ids[] = {10000, 10001, 10003, 10100, 10004, 10002, 10006, 10001};
    for (int i = 0; i < 8; ++i) {
        const int id = ids[i];
        x_inventory_add_ext(id, re_item_option_generate(id, i % 5, 0, 12, 4 + 2 * i), 4 + 2 * i,
                            i % 3 == 0 ? 1 : 0);
    }
    database().equip_index[0] = 6;
    x_equip_to_table();
    run_->rooms.goto_room(kRoomInventory);
    frames(30);
    auto* w = run_->world.first<m_inven_window>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->entrycount, 8);
    const auto empty_band = shot("inventory_band_reference.png");

    // Half a row up: the first shown row reaches above the list's top edge.
    w->scrolly = 29;
    w->selected = 1;
    frames(2);
    const auto list = shot("inventory_list.png");
    ASSERT_EQ(list.w, kW);
    const ZuiWidget& check = *zui_get(w->check_sprite);
    const int left = static_cast<int>(check.__dx - check.__ax * check.__sx);
    const int top = static_cast<int>(check.__dy - check.__ay * check.__sy);
    // Nothing of the rows above the list: the strip above it is as it was
    // with the list at rest (the first row starts 3 px below the top then).
    EXPECT_TRUE(same(list, empty_band, left, top - 20, left + 554, top - 1));
    // Inside the list the rows moved.
    EXPECT_FALSE(same(list, empty_band, left, top + 4, left + 554, top + 60));

    auto* rune =
        open_count_popup(*run_->world.first<m_inven>(), eng::type_of<m_shop_popup_rune>(), 0);
    ASSERT_NE(rune, nullptr);
    frames(14);
    const auto popup = shot("rune_popup.png");
    // The dim layer darkens the window around the popup.
    const Rgb outside = popup.rgb(left + 10, top + 200);
    const Rgb before = list.rgb(left + 10, top + 200);
    EXPECT_LE(outside[0] + outside[1] + outside[2], before[0] + before[1] + before[2]);
}

}  // namespace
}  // namespace vm
