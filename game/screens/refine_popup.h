#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/types.h"
#include "engine/world/object_type.h"
#include "game/widgets/popup.h"

namespace vm {

// The chance text of a refine try from a refine level ("Success 90% Fail 10%"
// in English); empty from level 9 on.
std::string refine_chance_text(int refine_level);

// The refine popup: one inventory item, its rune cost and chances, the rune
// popup behind "+", a question, then 180 HUD ticks of animation, the roll,
// the runes taken whatever the outcome, and the outcome's sparkles or smoke.
class o_ui_popup_refine final : public o_ui_popup {
  public:
    // The inventory slot; its opener sets it before the first refresh.
    int item_index = -1;
    // Read at every refresh.
    int item_index_orig = 0;
    int item_lv = 1;
    int item_refine = 0;
    std::string item_name;
    int item_sprite = -1;
    int item_grade = 0;
    eng::Colour item_color = eng::kWhite;
    // The rune cost of the last refresh: what the question names and the roll takes.
    std::int64_t rune_cost = 0;
    // 1 success, -1 failure, 0 before the first roll.
    int grade_result = 0;
    // The approach angle, -1 while idle.
    eng::Real refine_ani = -1;
    // Countdowns in HUD ticks, -1 idle: 0 the hold before the roll, 1 the
    // sparkles, 2 the smoke, 3 the pause before the view resets.
    std::array<eng::Real, 4> time{-1, -1, -1, -1};
    eng::InstId popup_grade_g = eng::kNoone;

    eng::InstId button_close = eng::kNoone;
    eng::InstId ui_item_spr = eng::kNoone;
    eng::InstId ui_refine_spr = eng::kNoone;
    eng::InstId sprite_rune = eng::kNoone;
    eng::InstId label_rcount = eng::kNoone;
    eng::InstId button_buy_rune = eng::kNoone;
    eng::InstId ui_item_name = eng::kNoone;
    eng::InstId ui_item_grade = eng::kNoone;
    eng::InstId button_grade_g = eng::kNoone;
    eng::InstId ui_effect = eng::kNoone;

    // The popup's own particle system, its emitter and its nine types: two
    // trails, streaks, rings, sparks, glows, drifting sparks, soft flashes
    // and smoke.
    int part_system = -1;
    int part_emitter = -1;
    enum Part : std::size_t {
        trail_right,
        trail_left,
        streak,
        ring,
        spark,
        glow,
        drift,
        soft_flash,
        smoke,
        part_kinds
    };
    std::array<int, part_kinds> part_type{-1, -1, -1, -1, -1, -1, -1, -1, -1};

    // 14 build, 5 refresh, 0 a click, 10 the answer, 4 the outcome, 6 the
    // view reset, 7 free the particles; 15 draw.
    static void events(eng::EventTable<o_ui_popup_refine>& e) {
        e.user(14, &o_ui_popup_refine::build);
        e.user(5, &o_ui_popup_refine::refresh);
        e.user(0, &o_ui_popup_refine::click);
        e.user(10, &o_ui_popup_refine::answer);
        e.user(4, &o_ui_popup_refine::outcome);
        e.user(6, &o_ui_popup_refine::reset_view);
        e.user(7, &o_ui_popup_refine::free_particles);
        e.user(15, &o_ui_popup_refine::draw);
    }

  protected:
    void on_step() override;
    void on_destroy() override;
    void on_room_end() override;

  private:
    void build();
    void make_particles();
    void refresh();
    void click();
    void answer();
    void outcome();
    void reset_view();
    void free_particles();
    void draw();
    void flash();
    void roll();
    void burst(Part kind, int count, eng::Real x0, eng::Real x1, eng::Real y0, eng::Real y1);
    bool refine_possible_ = false;
};

}  // namespace vm
