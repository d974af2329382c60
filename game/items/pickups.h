#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

using eng::Real;

class sys_entity;

// What a kill throws into the room: coins, equipment, consumables, orbs and
// buff pick-ups, all made by re_item_create (item_create.h). A pick-up is
// launched, falls or drifts, is caught by the player's magnet after a wait
// and collected when it reaches the player; then it fades out.
//
// Clocks: the waiting timers (time[]) count HUD ticks; movement, lifetimes
// and fades run on the game clock, so at game speed 0 a pick-up stands
// still but still becomes collectable. Speeds are per game tick, except the
// magnet's flight, which moves by its velocity each frame.
class parent_item : public eng::Instance {
  public:
    parent_item();

    // Gold of a coin, item id of a consumable, strength of a health or mana
    // orb, experience of an experience orb.
    Real value = 0;
    // -1 not yet collectable, 0 collectable, 1 collected (fading out).
    int is_get = -1;
    // Collection radius around the player's origin.
    Real get_range = 35;
    // Magnet range, from box to box.
    Real m_range = 64;
    // 1 once the magnet has caught it.
    int m_move = 0;
    Real m_speed = 0;
    Real m_min_speed = 0.1;
    Real m_max_speed = 15;
    // Vertical (negative is up) and horizontal speed.
    Real wspeed = 0;
    Real sspeed = 0;
    Real wspeed_friction = 0.2;
    Real sspeed_friction = 0.2;
    // 0.6 while it falls, 0 once it rests.
    Real wspeed_gravity = 0;
    // [0] until the magnet check, [1] until collectable, [2] before its name
    // tooltip may open; -1 off.
    std::array<Real, 3> time{-1, -1, 1};
    // The name tooltip ("" none), its colour and its offset from the position.
    std::string view_string;
    eng::Colour view_blend = eng::kWhite;
    Real view_yoffset = 0;
    // Drawn scale and angle; the mask keeps the sprite's own size.
    Real item_xscale = 1;
    Real item_angle = 0;
    // The colour of its glow.
    eng::Colour glow_colour = eng::kWhite;
    // Played when equipment or a consumable lands; -1 none.
    int land_sound = -1;

    // 0 the magnet bonus of the player's equipment on m_range.
    static void events(eng::EventTable<parent_item>& e) { e.user(0, &parent_item::magnet_bonus); }

  protected:
    void on_step() override;
    void on_collision(eng::Instance& other) override;
    void on_outside_room() override;
    void on_draw(eng::Gfx& g) override;

    // What each kind of pick-up does differently.
    // Gives what it gives to the player; false when it cannot be taken (it
    // then stays where it is).
    virtual bool give(sys_entity& /*player*/) { return true; }
    // Whether the player touching it takes it now.
    virtual bool takes(const sys_entity& player) const;
    // Ground met under a falling or rising pick-up, after the move into
    // contact: it stops there; a falling equipment or consumable lands.
    virtual void meet_ground(bool falling);
    // The magnet has just caught it.
    virtual void caught();
    // Once a frame before it moves, unless collected: lifetimes.
    virtual void live(Real /*dt*/) {}
    // Its drawing, once it is in view and its shadow is down.
    virtual void draw_item(eng::Gfx& g);

    bool in_view() const;
    // A pick-up the player could not take leaves the magnet and falls back to
    // the ground, out of any solid it was carried into, to stay there.
    void drop_back();
    // The glow of a taken orb or buff over the player: afterimages of its
    // body and of both its equipment layers, unless it is drawn blurred.
    static void flash_player(const sys_entity& player, eng::Colour body, eng::Colour layers);
    // Glow streaks drawn with the pick-up.
    void draw_streak(eng::Gfx& g, Real at_x, Real at_y, eng::Colour colour, Real xscale,
                     Real yscale, Real alpha) const;

    // Coins, equipment and consumables fall and land; orbs and buff pick-ups
    // drift.
    bool falls_ = true;
    // Equipment, consumables and buff pick-ups show their name once.
    bool has_tooltip_ = false;
    // Equipment and consumables spin while they fall and stop for good once
    // they land.
    bool spins_ = false;
    bool landed_ = false;
    // Coins, equipment and consumables jump away when taken; orbs and buff
    // pick-ups grow.
    bool jumps_when_taken_ = true;

  private:
    void magnet_bonus();
    void count_down(Real dh);
    void magnet_check();
    void fly(Real dt);
    void fall(Real dt);
    void drift(Real dt);
    void fade_out(Real dt);
    void keep_inside_room();
    void open_tooltip();
};

// A coin; value is its denomination.
class item_gold final : public parent_item {
  public:
    item_gold();
    // Drawn this far below its position until the magnet catches it.
    Real draw_offset = 0;

    // 1 its look by value.
    static void events(eng::EventTable<item_gold>& e) { e.user(1, &item_gold::look); }

  protected:
    void on_step() override;
    bool give(sys_entity& player) override;
    void meet_ground(bool falling) override;
    void caught() override;
    void draw_item(eng::Gfx& g) override;

  private:
    void look();
};

// An item of equipment, rolled when it is made.
class item_item final : public parent_item {
  public:
    item_item();
    int item_id = 0;
    int item_lv = 1;
    int item_grade = 0;
    int char_id = 0;
    int char_lv = 1;

    // 1 the roll, then its look; 2 its look from its id and grade.
    static void events(eng::EventTable<item_item>& e) {
        e.user(1, &item_item::roll);
        e.user(2, &item_item::look);
    }

  protected:
    bool give(sys_entity& player) override;
    void draw_item(eng::Gfx& g) override;

  private:
    void roll();
    void look();
    // Set once the player was told the inventory is full.
    bool told_full_ = false;
};

// A consumable: a potion, an EXP potion or a rune; value is its item id.
class item_consume final : public parent_item {
  public:
    item_consume();
    int item_id = 0;

    // 1 its look.
    static void events(eng::EventTable<item_consume>& e) { e.user(1, &item_consume::look); }

  protected:
    bool give(sys_entity& player) override;

  private:
    void look();
};

// A health, mana or experience orb; value is its strength (its experience).
class item_orb final : public parent_item {
  public:
    item_orb();
    // 0 health, 1 mana, 2 experience.
    int effect_type = 0;
    // Game ticks left while it lies collectable.
    Real life = 0;

    // 1 its look and life.
    static void events(eng::EventTable<item_orb>& e) { e.user(1, &item_orb::look); }

  protected:
    bool give(sys_entity& player) override;
    void live(Real dt) override;
    void draw_item(eng::Gfx& g) override;

  private:
    void look();
};

// A timed buff: 0 attack up, 1 defence up.
class item_buff final : public parent_item {
  public:
    item_buff();
    int effect_type = 0;
    Real life = 0;

    // 1 its look and life.
    static void events(eng::EventTable<item_buff>& e) { e.user(1, &item_buff::look); }

  protected:
    bool give(sys_entity& player) override;
    bool takes(const sys_entity& player) const override;
    void live(Real dt) override;
    void draw_item(eng::Gfx& g) override;

  private:
    void look();
};

}  // namespace vm
