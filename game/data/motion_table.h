#pragma once

#include <array>

#include "engine/core/types.h"
#include "game/assets/sprite_names.h"

namespace vm {

// Sprite cell values besides a sprite number.
inline constexpr int kSpriteBlank = -1;  // shows `all_blank_spr`
inline constexpr int kSpriteKeep = -2;   // keeps whatever sprite the actor shows
inline constexpr int kNoTimeline = -1;   // the sprite animates by itself

// Motion ids: the rows of `e_sprite`.
namespace motion {
inline constexpr int kIdle = 0;
inline constexpr int kWalk = 1;
inline constexpr int kRun = 2;
inline constexpr int kJumpStart = 3;
inline constexpr int kLanding = 4;
inline constexpr int kRising = 5;
inline constexpr int kFalling = 6;
inline constexpr int kHurt = 7;
inline constexpr int kSkid = 8;
inline constexpr int kFallStart = 9;
inline constexpr int kAttack1 = 20;  // monsters: the attack
inline constexpr int kAttack2 = 21;
inline constexpr int kAttack3 = 22;  // monsters: the special
inline constexpr int kRunningAttack = 23;
inline constexpr int kAirAttack = 24;
inline constexpr int kAirDash = 31;
inline constexpr int kBackStep = 42;
inline constexpr int kDoubleJump = 43;
inline constexpr int kChase = 50;
inline constexpr int kIronWall = 51;
inline constexpr int kRecovery = 52;
inline constexpr int kMonsterSummon = 53;
inline constexpr int kSummon = 54;
}  // namespace motion

// One row of `e_sprite`: column 0 sprite, 1 timeline number, 2 base speed.
struct MotionRow {
    int sprite = kSpriteBlank;
    int timeline = kNoTimeline;
    eng::Real speed = 0;

    friend constexpr bool operator==(const MotionRow&, const MotionRow&) = default;
};

inline constexpr MotionRow kBlankMotionRow{};

// Rows 0-50 exist on every actor; rows 51-54 only once a monster table writes
// one of them (the champion abilities and the summon).
inline constexpr int kCommonMotionRows = 51;
inline constexpr int kMaxMotionRows = 55;

// The motion table `e_sprite` of one actor, indexed by motion id.
class MotionTable final {
  public:
    // A motion the table lacks reads as the blank row, so starting it shows
    // the blank sprite and runs no timeline.
    const MotionRow& row(int motion) const;
    bool has_row(int motion) const { return motion >= 0 && motion < row_count_; }
    int row_count() const { return row_count_; }

    // Writing a row past 50 grows the table to that row, the new rows blank.
    // Answers 0 for a motion id outside 0-54 and changes nothing.
    int set(int motion, const MotionRow& r);

    friend bool operator==(const MotionTable&, const MotionTable&) = default;

  private:
    std::array<MotionRow, kMaxMotionRows> rows_{};
    int row_count_ = kCommonMotionRows;
};

inline constexpr int kNoLayerSprite = -1;

// `e_layer`: the back and front weapon layer sprite of every motion 0-50.
class LayerTable final {
  public:
    LayerTable();
    // -1 for a motion or layer outside the table.
    int get(int motion, int layer) const;
    // Answers 0 for a motion or layer outside the table and changes nothing.
    int set(int motion, int layer, int sprite);

    friend bool operator==(const LayerTable&, const LayerTable&) = default;

  private:
    std::array<std::array<int, 2>, kCommonMotionRows> layers_{};
};

// What the sprite builders write into an actor: the motion table, the weapon
// layers, the collision mask and which layer objects the actor asks for.
struct ActorSprites {
    MotionTable e_sprite;
    LayerTable e_layer;
    int e_mask = kSpriteBlank;
    // The builders write 1 to ask for a layer object in that slot (0 back,
    // 1 front) and 0 for none; the actor then replaces every 1 with the
    // instance it creates and anything else with no instance.
    std::array<eng::InstId, 2> e_layer_id{eng::kNoone, eng::kNoone};

    bool wants_layer_object(int slot) const {
        return slot >= 0 && slot < 2 && e_layer_id[static_cast<std::size_t>(slot)] == 1;
    }

    friend bool operator==(const ActorSprites&, const ActorSprites&) = default;
};

// Mask sprite of the three characters and the double.
inline constexpr int kPcMaskSprite = 22;
// The crate's sprite and mask, also the fallback rows of every table.
inline constexpr int kCrateSprite = 1222;

}  // namespace vm
