// Every battle particle type and every effect id under the real renderer, in
// placeholder art: each drawn alone at the centre of a small window whose
// view shows the world at half size, a few steps into its life, and laid as
// one labelled cell of a sheet, written to particle_sheet.png in the test's
// working folder (the build tree), where docs/screenshots takes it from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/effects/effect_call.h"
#include "game/effects/effect_holder.h"
#include "game/effects/effect_particle.h"
#include "game/effects/particle_types.h"
#include "tests/support/game_run.h"
#include "tests/support/png_image.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

constexpr int kCell = 160;        // window and cell, in pixels
constexpr int kView = 2 * kCell;  // the world the cell shows
constexpr int kColumns = 16;
constexpr int kRoom = 953;
constexpr test_support::Rgb kBackground = {70, 74, 92};

// The cell's label, in the GUI layer.
class sheet_label final : public eng::Instance {
  public:
    std::string text;

  protected:
    void on_draw_gui(eng::Gfx& g) override {
        g.set_font(g2().FONT_12);
        g.set_colour(eng::kWhite);
        g.draw_text(4, 2, text);
    }
};

struct Cell {
    std::string label;
    int type = -1;    // a battle type, or
    int effect = -1;  // an effect id
    int steps = 3;
};

bool differs(test_support::Rgb p) {
    for (std::size_t i = 0; i < 3; ++i)
        if (std::abs(p[i] - kBackground[i]) > 10) return true;
    return false;
}

TEST(ParticleSheet, EveryBattleTypeAndEveryEffectIdShows) {
    std::string error;
    if (!eng::sdl::init_sdl(&error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = wo.h = kCell;
    ASSERT_TRUE(window.open(wo, &error)) << error;

    test::GameRunOptions options;
    options.os.display = options.os.window = {kCell, kCell};
    test::GameRun game(options);
    eng::Runtime& run = game.boot();
    eng::define_type<sheet_label>("sheet_label");
    eng::RoomDef room;
    room.number = kRoom;
    room.name = "particle_sheet_room";
    room.width = room.height = kView;
    room.view.w = room.view.h = kView;
    room.view.port_w = room.view.port_h = kCell;
    room.background_colour = eng::make_colour(kBackground[0], kBackground[1], kBackground[2]);
    ASSERT_TRUE(run.rooms.define(std::move(room)));
    run.rooms.goto_room(kRoom);
    run.frame();
    ASSERT_EQ(run.rooms.current(), kRoom);
    // Only the test steps the particles; nothing is capped.
    re_set_game_speed(0);
    global2& g = g2();
    g.max_particle_size = g.max_particle_hit_size = 100000;
    auto* label = run.world.create<sheet_label>(0, 0);

    std::vector<Cell> cells;
    for (const BattlePartRow& row : battle_particle_rows()) {
        // A third of the shortest life: grown, not yet faded.
        const int steps = std::max(1, row.look.life_min / 3);
        cells.push_back({"type " + std::to_string(row.id), row.id, -1, steps});
    }
    std::sort(cells.begin(), cells.end(),
              [](const Cell& a, const Cell& b) { return a.type < b.type; });
    for (const EffectRecipe& r : effect_recipes())
        cells.push_back({"id " + std::to_string(r.id), -1, r.id, 4});

    const fs::path dir =
        fs::temp_directory_path() / ("vesmire_effects_gl_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), dir, VESMIRE_FONT_DIR);
    ASSERT_TRUE(r.init(window.gles(), &error)) << error;
    r.set_window_size(kCell, kCell);
    run.gfx.set_backend(r);
    run.gfx.resize_app_surface(kCell, kCell);
    run.gfx.set_gui_size(kCell, kCell);

    const int rows = (static_cast<int>(cells.size()) + kColumns - 1) / kColumns;
    const int sheet_w = kColumns * kCell, sheet_h = rows * kCell;
    std::vector<std::uint8_t> sheet;
    for (int px = 0; px < sheet_w * sheet_h; ++px)
        sheet.insert(sheet.end(), {static_cast<std::uint8_t>(kBackground[0]),
                                   static_cast<std::uint8_t>(kBackground[1]),
                                   static_cast<std::uint8_t>(kBackground[2]), 255});
    std::vector<std::string> blank;
    const eng::Real mid = kView / 2.0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        label->text = c.label;
        // A recipe with random counts may come out empty: its first request
        // that shows anything.
        for (int attempt = 0; attempt < 20; ++attempt) {
            effect_shared_systems_clear();
            if (c.type >= 0)
                re_effect_particle(c.type, 0, 5, mid, mid, mid, mid, kRegionEllipse,
                                   kSpreadGaussian);
            else
                re_effect_call(nullptr, c.effect, 1, mid, mid, mid, mid);
            if (run.particles.particle_count(g.part_system_front) +
                    run.particles.particle_count(g.part_system_hit) >
                0)
                break;
        }
        run.particles.system_update(g.part_system_front, c.steps);
        run.particles.system_update(g.part_system_hit, c.steps);
        for (int f = 0; f < 2; ++f) {
            run.frame();
            ASSERT_TRUE(r.end_frame());
        }
        int w = 0, h = 0;
        const auto rgba = r.read_window(&w, &h);
        ASSERT_EQ(w, kCell);
        ASSERT_EQ(h, kCell);
        const int cx = static_cast<int>(i) % kColumns * kCell;
        const int cy = static_cast<int>(i) / kColumns * kCell;
        bool shows = false;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                const std::size_t from = static_cast<std::size_t>((y * kCell + x) * 4);
                const std::size_t to = static_cast<std::size_t>(((cy + y) * sheet_w + cx + x) * 4);
                std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                            sheet.begin() + static_cast<std::ptrdiff_t>(to));
                // Below the label.
                if (y > 24 && differs({rgba[from], rgba[from + 1], rgba[from + 2]})) shows = true;
            }
        if (!shows) blank.push_back(c.label);
    }
    run.gfx.set_backend(run.recorder);
    std::error_code ec;
    fs::remove_all(dir, ec);

    const std::string file = "particle_sheet.png";
    ASSERT_TRUE(eng::sdl::write_png(file, sheet, sheet_w, sheet_h, &error)) << error;
    const test_support::PngImage img(file);
    EXPECT_EQ(img.w, sheet_w);
    EXPECT_EQ(cells.size(), 98u + 48u);
    EXPECT_TRUE(blank.empty()) << "nothing shows in " << blank.size() << " cells, the first "
                               << (blank.empty() ? "" : blank.front());
}

}  // namespace
}  // namespace vm
