#pragma once

#include <string_view>
#include <vector>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// What a room's screen filter shows: the border image's alpha, the dot
// pattern's colour and alpha, and the burst counts of its ambience (motes
// of map types 0-2, yellow shafts of type 6, blue shafts of type 7), each
// -n for one particle with a chance of 1 in n, 0 when the room has none.
struct ScreenFilterPreset {
    eng::Real border_alpha = 1;
    eng::Colour dot_colour = 1245713;
    eng::Real dot_alpha = 0;
    int motes = 0;
    int yellow_shafts = 0;
    int blue_shafts = 0;
    friend bool operator==(const ScreenFilterPreset&, const ScreenFilterPreset&) = default;
};

// The preset of a room by its name: the two mode rooms by name, then the
// act of a room named "act_<act>_...", then the two tutorial rooms; any
// other room draws only the border.
ScreenFilterPreset screen_filter_preset(std::string_view room_name);

// The screen filter over every stage, made by the stage controller: on the
// GUI layer, under everything else there but the distortion pass, the
// border vignette stretched over the screen and an additive dot pattern in
// the room's colour; and, at the quality presets that show map effects
// (global2.map_effect 1), the room's ambience burst into the front map
// system one game tick after its creation and every 3 game ticks from then
// on, with the system drawn at a tenth of the view's offset.
class sys_screenfilter final : public eng::Instance {
  public:
    sys_screenfilter();

    eng::Colour image_blend_border = eng::kWhite;
    eng::Real image_alpha_border = 1;
    eng::Colour image_blend_filter = 1245713;
    eng::Real image_alpha_filter = 0;
    // Ambience on (1) and its burst counts.
    int bg_insect = 0;
    int bg_insect_power = 0;
    int bg_shine_y = 0;
    int bg_shine_y_power = 0;
    int bg_shine_b = 0;
    int bg_shine_b_power = 0;
    // How far the emitting area reaches past the view, in pixels.
    eng::Real dist = 100;
    // Game ticks to the next ambience burst, -1 off.
    eng::Real time = -1;
    // Its emitter on the front map system, -1 none.
    int bg_emitter = -1;

    // 0 destroys its emitter.
    static void events(eng::EventTable<sys_screenfilter>& e) {
        e.user(0, &sys_screenfilter::free_emitter);
    }

  protected:
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_room_end() override;
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void free_emitter();
    void burst_ambience();

    int border_sprite_ = -1;
    int dot_sprite_ = -1;
};

// The distortion pass, made by the stage controller only while
// global2.ripple_effect_check is 1 and destroyed by the pause: view 0
// renders into global2.surface, which the pass draws to the screen through
// sha_ScreenFlex before any other GUI drawing, displaced by the flex target
// the ripples draw into. A lost target is made again.
class sys_postprocess final : public eng::Instance {
  public:
    sys_postprocess();

    // 0 frees the targets and removes every ripple, 1 makes the targets.
    static void events(eng::EventTable<sys_postprocess>& e) {
        e.user(0, &sys_postprocess::free_targets);
        e.user(1, &sys_postprocess::make_targets);
    }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_room_end() override;
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void free_targets();
    void make_targets();

    int shader_ = -1;
};

// The tile baker of the developer tools: bakes the tile layers it names into
// one room-sized image in the frame after its creation, then keeps, hides or
// deletes each layer, and draws the image at its own place.
class sys_surface_tile final : public eng::Instance {
  public:
    // The probe grid's step and margin, and the area probed (the view's
    // rectangle at creation).
    eng::Real scan_min = 16;
    eng::Real scan_x = 0;
    eng::Real scan_y = 0;
    eng::Real scan_width = 0;
    eng::Real scan_height = 0;
    // Depths of the tile layers to bake, in order.
    std::vector<eng::Real> scan_layer{1000000};
    // What becomes of a layer once baked: 0 nothing, 1 hidden, 2 deleted.
    int scan_after = 1;
    // The baked image, a room-sized target (-1 none).
    int tile_surface = -1;

    // 0 bakes, 1 frees the image; alarm 0 is the bake after creation.
    static void events(eng::EventTable<sys_surface_tile>& e) {
        e.user(0, &sys_surface_tile::bake);
        e.user(1, &sys_surface_tile::free_image);
        e.alarm(0, &sys_surface_tile::bake);
    }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_room_end() override;
    // The image; lost with its layers only hidden, baked again first.
    void on_draw(eng::Gfx& g) override;

  private:
    void bake();
    void free_image();
};

}  // namespace vm
