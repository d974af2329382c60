#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/object_type.h"
#include "game/frontend/lobby_window.h"
#include "game/screens/scroll_list.h"

namespace vm {

inline constexpr int kShopTabs = 4;
inline constexpr int kShopRowSets = 6;

// The reload of the stock at a character level: 10 + 15 per level.
int shop_reload_price(int character_level);

// The Shop tab's window: the stock rows of one category in a scroll list
// with a buy button on every priced row, the potion and rune popups, the
// purchase questions (a second one for an item the character may not wear),
// the random scroll of a bought scroll row, the paid reload of the stock and
// the capacity extension.
class m_shop_window final : public parent_lobby_window, public ScrollList {
  public:
    int playerlv = 1;
    int char_id = 0;
    // -1 until the first tab is chosen.
    int category = -1;

    eng::InstId button_close = eng::kNoone;
    eng::InstId check_sprite = eng::kNoone;
    eng::InstId select_sprite = eng::kNoone;
    eng::InstId label_icount = eng::kNoone;
    eng::InstId button_inven_extend = eng::kNoone;
    eng::InstId button_reload_list = eng::kNoone;
    std::array<eng::InstId, kShopTabs> button_category{eng::kNoone, eng::kNoone, eng::kNoone,
                                                       eng::kNoone};
    eng::InstId popup_reload_list = eng::kNoone;
    eng::InstId popup_extend = eng::kNoone;

    // The row widget sets; a buy button's item_id is the shop row it shows.
    int max_itemview = kShopRowSets;
    using RowSet = std::array<eng::InstId, kShopRowSets>;
    RowSet equip_possible_sprite{};
    RowSet item_grade_sprite{};
    RowSet item_sprite{};
    RowSet item_label{};
    RowSet item_equip{};
    RowSet item_description{};
    RowSet item_price{};

    // 14 build, 9 HUD tick, 15 draw, 0 a click, 10 an answer, 5 fill,
    // 1 count text.
    static void events(eng::EventTable<m_shop_window>& e) {
        e.user(14, &m_shop_window::build);
        e.user(9, &m_shop_window::hud_tick);
        e.user(15, &m_shop_window::draw);
        e.user(0, &m_shop_window::click);
        e.user(10, &m_shop_window::answer);
        e.user(5, &m_shop_window::fill);
        e.user(1, &m_shop_window::count_text);
    }

    // Leaving the room takes the shop's new-stock flag down.
    void leave_room() override;

  private:
    void build();
    void hud_tick();
    void draw();
    void click();
    void answer();
    void fill();
    void count_text();

    void choose_category(int k);
    void show_rows();
    void show_row(std::size_t set, int row);
    void buy_pressed(int row);
    void ask_purchase(int row, int charable);
    void purchase(int row);
    void reload_pressed();
    void reload();
};

}  // namespace vm
