#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/world/object_type.h"
#include "game/widgets/popup.h"

namespace vm {

// What a quantity popup sells: the goods' item, the value slot a purchase
// adds to, the price of one, the most one may hold, the title, the picture,
// and the notice shown when a purchase would pass the most.
struct CountGoods final {
    int item = 0;
    int slot = 0;
    int price = 0;
    int most = 0;
    std::string title;
    int picture = -1;
    std::string limit_text;
};

// The two small window popups that sell consumables for gold in a chosen
// quantity ("-" and "+" repeat while held), behind a question. Not a type of
// its own: the potion and the rune popup share it.
class shop_count_popup : public o_ui_popup {
  public:
    int char_id = 0;
    int purchase_count = 1;
    int potion_count = 0;
    int item_sv_id = 0;
    // The purchase question waiting for its answer.
    eng::InstId popup = eng::kNoone;
    eng::InstId button_close = eng::kNoone;
    eng::InstId button_purchase = eng::kNoone;
    eng::InstId button_count_down = eng::kNoone;
    eng::InstId button_count_up = eng::kNoone;

    // The goods at this moment (their price follows the current level).
    virtual CountGoods goods() const = 0;

    // 14 build, 1 refresh, 0 a click, 10 the answer, 15 draw.
    static void events(eng::EventTable<shop_count_popup>& e) {
        e.user(14, &shop_count_popup::build);
        e.user(1, &shop_count_popup::refresh);
        e.user(0, &shop_count_popup::click);
        e.user(10, &shop_count_popup::answer);
        e.user(15, &shop_count_popup::draw);
    }

  protected:
    shop_count_popup() = default;
    shop_count_popup(const shop_count_popup&) = default;
    shop_count_popup& operator=(const shop_count_popup&) = default;

  private:
    void build();
    void refresh();
    void click();
    void answer();
    void draw();
    void purchase();
    void close();
};

// Health (index 1) or mana (index 2) potions for the current character.
class m_shop_popup_potion final : public shop_count_popup {
  public:
    int index = 1;
    CountGoods goods() const override;
};

// Enchant runes for the account. Its going refreshes every refine popup,
// which then shows the runes bought.
class m_shop_popup_rune final : public shop_count_popup {
  public:
    CountGoods goods() const override;

  protected:
    void on_destroy() override;
};

// Opens a quantity popup of the type under the lobby room's root, 16 px
// below its centre, over its dim layer, and refreshes it; for potions the
// index is set first. Null without a root.
shop_count_popup* open_count_popup(ZuiWidget& root, eng::TypeId type, int potion_index);

}  // namespace vm
