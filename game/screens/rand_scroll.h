#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"
#include "engine/world/object_type.h"

namespace vm {

// One candidate of a random scroll: an item id and how many picks it resists
// before it swaps into the prize's slot.
struct ScrollSlot final {
    int id = 0;
    int resistance = 0;
};

// What a scroll id draws from: its candidates from slot 0, the weights of
// grades 0-3 for one weighted draw, and whether the level moves by -3..3.
struct ScrollDraw final {
    std::span<const ScrollSlot> slots;
    std::array<eng::Real, 4> weights{};
    bool spread = false;
};

// The draw of a scroll id for the current character (scroll 106 has one list
// per character); null for an id without a list.
const ScrollDraw* randscroll_draw(int scroll, int character);
// The epic tiers, whose prize always comes out at grade 4.
bool randscroll_epic(int item_id);

inline constexpr int kScrollSlotsMax = 50;

// A bought random scroll: it picks its prize by a shuffle in which rarer
// candidates resist, rolls its grade and level and puts the item in the
// inventory (user event 0, run by the shop window as soon as it is made),
// then shows a reel of icons that slows down and stops on the prize, a white
// flash and the prize's name, and fades away. Not a widget: while it stands
// it is on the popup stack and the widget root takes no input.
class m_lobby_shop_randscroll final : public eng::Instance {
  public:
    m_lobby_shop_randscroll();

    // The scroll's item id and the shop row's level; a level of 0 or below
    // asks for one around the character's level, spread by its size.
    int index = 0;
    int index_lv = 0;
    int shuffle_count = 0;
    // Slot 0 holds the prize once the shuffle is done.
    std::array<int, kScrollSlotsMax> shuffle_index{};
    std::array<int, kScrollSlotsMax> shuffle_level{};
    // The icons of slots 0..n; entry n repeats entry 0.
    std::array<int, kScrollSlotsMax + 1> shuffle_sprite{};
    std::string item_name;
    eng::Colour item_color = eng::kWhite;
    // The reel's place in slots: 20 at the start, 0 when it stands.
    eng::Real push = 0;
    eng::Real whiten = 0;
    int effected = 0;
    // HUD ticks of result left.
    eng::Real time = 0;
    int opening = 1;
    int clip_width = 160;
    int clip_height = 180;
    // The reel's render target; -1 until first needed.
    int clip_surface = -1;
    int __pushed = 0;

    // 0 the draw and the inventory entry.
    static void events(eng::EventTable<m_lobby_shop_randscroll>& e) {
        e.user(0, &m_lobby_shop_randscroll::draw_prize);
    }

    // One pick of the shuffle: slot p resists once more, and swaps with slot
    // 0 once its resistance is used up.
    void shuffle_pick(int p);
    // The prize of the shuffle at the drawn grade into the inventory: the
    // level within 1..72, an epic tier at grade 4; then the show starts.
    void award(int prize, int grade);

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_room_end() override;
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void draw_prize();
    void render_reel();
    // Off the popup stack, input back to the widget root, the target freed.
    void end_show();
};

}  // namespace vm
