#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/object_type.h"
#include "game/frontend/lobby_window.h"
#include "game/screens/scroll_list.h"

namespace vm {

// The inventory categories: weapons, armour, pets, consumables.
inline constexpr int kInvenCategories = 4;
inline constexpr int kInvenConsumables = 3;
// A list id above this is a pseudo-row of the consumables tab: the item id
// plus 10000 (10001 health potion, 10002 mana potion, 10050 enchant rune).
inline constexpr int kPseudoRowBase = 10000;
inline constexpr int kInvenRowSets = 6;

// The sell price of an inventory row of this value: 2 % of it, rounded half
// up, at least 10.
int inven_sell_price(int costvalue);

// The Inventory tab's window: the current character's items of one category
// in a scroll list, with equip and unequip, sale, the refine popup, the
// consumables' counts, the two sorts and the capacity extension.
class m_inven_window final : public parent_lobby_window, public ScrollList {
  public:
    // -1 only while the window is being built.
    int category = -1;
    // 0 NEW, 1 LV.
    int sort_type = 0;
    int char_id = 0;
    int char_lv = 1;
    // 1 after an equip or unequip that is not saved yet.
    int changed = 0;
    eng::Real effect_alpha = 0;
    eng::InstId popup_sell = eng::kNoone;
    eng::InstId popup_extend = eng::kNoone;

    eng::InstId button_close = eng::kNoone;
    eng::InstId check_sprite = eng::kNoone;
    eng::InstId select_sprite = eng::kNoone;
    eng::InstId equip_sprite = eng::kNoone;
    eng::InstId equip_effect = eng::kNoone;
    eng::InstId label_icount = eng::kNoone;
    eng::InstId button_inven_extend = eng::kNoone;
    eng::InstId button_sort_new = eng::kNoone;
    eng::InstId button_sort_lv = eng::kNoone;
    std::array<eng::InstId, kInvenCategories> button_category{eng::kNoone, eng::kNoone, eng::kNoone,
                                                              eng::kNoone};
    std::array<eng::InstId, kInvenCategories> new_category{eng::kNoone, eng::kNoone, eng::kNoone,
                                                           eng::kNoone};

    // The row widget sets.
    int max_itemview = kInvenRowSets;
    using RowSet = std::array<eng::InstId, kInvenRowSets>;
    RowSet item_sprite{};
    RowSet item_grade_sprite{};
    RowSet item_label{};
    RowSet item_equip{};
    RowSet item_description{};
    RowSet item_new{};
    RowSet item_equip_tag{};
    RowSet equip_possible_sprite{};
    RowSet item_price{};
    RowSet item_gradeup{};
    RowSet item_equipin{};

    // 14 build, 9 HUD tick, 15 draw, 0 a click, 10 an answer, 5 fill,
    // 6 sort, 1 count text.
    static void events(eng::EventTable<m_inven_window>& e) {
        e.user(14, &m_inven_window::build);
        e.user(9, &m_inven_window::hud_tick);
        e.user(15, &m_inven_window::draw);
        e.user(0, &m_inven_window::click);
        e.user(10, &m_inven_window::answer);
        e.user(5, &m_inven_window::fill);
        e.user(6, &m_inven_window::sort);
        e.user(1, &m_inven_window::count_text);
    }

    // What leaving the room does: the new markers of the category shown are
    // cleared and an unsaved equip is saved. The room's root runs it before
    // it takes the widget tree down; once only.
    void leave_room() override;

  private:
    void build();
    void hud_tick();
    void draw();
    void click();
    void answer();
    void fill();
    void sort();
    void count_text();

    void choose_category(int k);
    void show_rows();
    void show_inventory_row(std::size_t set, int slot, eng::Real centre);
    void show_pseudo_row(std::size_t set, int item);
    void equip(int slot);
    void ask_sale(int slot);
    void settle_sale(int slot);
    void open_refine(int slot);

    bool left_ = false;
};

}  // namespace vm
