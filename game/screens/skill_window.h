#pragma once

#include <array>
#include <vector>

#include "engine/core/types.h"
#include "engine/world/object_type.h"
#include "game/core/skill_record.h"
#include "game/data/equip_bonus.h"
#include "game/frontend/lobby_window.h"
#include "game/screens/scroll_list.h"
#include "game/screens/skill_info.h"

namespace vm {

inline constexpr int kSkillRowSets = 5;
inline constexpr int kSkillSlotButtons = 6;
inline constexpr int kSkillTabs = 3;

// The skill list's scroll: 50 px rows in a 300 x 201 list, without a margin;
// a tap past either end takes the nearest row; the selection is never
// re-clamped and no line runs as a marquee.
inline constexpr ScrollListShape kSkillListShape{.pitch = 50,
                                                 .height = 201,
                                                 .row_sets = kSkillRowSets,
                                                 .margin = 0,
                                                 .first_centre = 27,
                                                 .tap_offset = 2,
                                                 .tap_clamped = true,
                                                 .reclamp = false,
                                                 .marquee = false};

// The Skill tab's window: the current character's skills of one category in
// a scroll list, learning and upgrading for gold, equipping actives into the
// six slots, unlocking locked slots, and the info pane of the selected skill.
// The skill window tutorial drives it through button_category,
// skill_purchase, entry, entrycount, selected, equipindex and user events 2
// and 3.
class m_skill_window final : public parent_lobby_window,
                             public ScrollList,
                             public EquipBonusTable,
                             public SkillInfoTexts {
  public:
    int char_id = 0;
    // 2 active, 1 action, 0 passive.
    int category = kSkillKindActive;
    eng::Real list_y_margin = kSkillListShape.pitch;
    int max_itemview = kSkillRowSets;
    eng::Real info_width = 300;
    // The skill picked for a slot, -1 while no pick is under way.
    int equipindex = -1;
    int max_skill_slot = kSkillSlotButtons;
    // By list position: learned (1 or 0) and the level in the book; -1 until
    // the first refresh.
    std::vector<int> skill_status;
    std::vector<int> skill_getlevel;
    int active_max_lv = 3;
    eng::InstId popup = eng::kNoone;
    eng::InstId popup_purchase = eng::kNoone;
    eng::InstId popup_charge = eng::kNoone;
    // Drawn heights of the description and of the added effects.
    eng::Real info1height = 0;
    eng::Real info2height = 0;
    // HUD ticks since the window was made: the new-skill pulse.
    int frames_alive = 0;

    eng::InstId button_close = eng::kNoone;
    eng::InstId check_sprite = eng::kNoone;
    eng::InstId select_sprite = eng::kNoone;
    eng::InstId skill_purchase = eng::kNoone;
    using RowSet = std::array<eng::InstId, kSkillRowSets>;
    RowSet equip_effect{};
    RowSet skill_sprite{};
    RowSet skill_label{};
    RowSet skill_level{};
    RowSet skill_equip{};
    // Character 2's window has three slot buttons: the rest stay none.
    using SlotSet = std::array<eng::InstId, kSkillSlotButtons>;
    SlotSet skill_select = no_slots();
    SlotSet skill_light = no_slots();
    std::array<eng::InstId, kSkillTabs> button_category{eng::kNoone, eng::kNoone, eng::kNoone};

    // 14 build, 9 HUD tick, 0 a click, 10 an answer, 1 slot icons,
    // 2 purchase button, 3 info pane, 15 draw.
    static void events(eng::EventTable<m_skill_window>& e) {
        e.user(14, &m_skill_window::build);
        e.user(9, &m_skill_window::hud_tick);
        e.user(0, &m_skill_window::click);
        e.user(10, &m_skill_window::answer);
        e.user(1, &m_skill_window::slot_icons);
        e.user(2, &m_skill_window::purchase_button);
        e.user(3, &m_skill_window::info_pane);
        e.user(15, &m_skill_window::draw);
    }

    // The selected skill, -1 when the selection names no list position.
    int selected_skill() const;
    // The list position of a skill, -1 when it is not listed.
    int position_of(int skill_id) const;

    // Leaving the room: the new-skill mark goes and the slots are saved.
    void leave_room() override;

  private:
    static constexpr SlotSet no_slots() {
        SlotSet s{};
        s.fill(eng::kNoone);
        return s;
    }

    void build();
    void hud_tick();
    void click();
    void answer();
    void slot_icons();
    void purchase_button();
    void info_pane();
    void draw();

    void show_rows();
    void choose_category(int category_shown);
    void refill();
    void refresh();
    void row_button_pressed();
    void slot_pressed(int slot);
    void ask_purchase();
    void ask_unlock(int slot);
    void draw_pane();

    bool left_ = false;
};

}  // namespace vm
