#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"

namespace vm {

// What the sprite builders need to know of the art set: the name of a
// numbered sprite and the number of a named one. The weapon layers are found
// only by a name built at run time, so a name the art lacks must come back
// as "none" and never as an error.
class SpriteLookup {
  public:
    virtual ~SpriteLookup() = default;
    // The sprite's name, empty for a number the art set lacks.
    virtual std::string_view sprite_name(int number) const = 0;
    // The sprite's number, -1 for a name the art set lacks.
    virtual int find_sprite(std::string_view name) const = 0;
};

enum class ActorMaskKind { rect, ellipse };

// The actor art that the game names but does not number takes numbers from
// kActorArtFirstNamed up (past every numbered sprite): the blank sprite, the
// two attack box masks, then the weapon layers.
inline constexpr int kActorArtFirstNamed = 1380;
inline constexpr int kBlankSprite = kActorArtFirstNamed;                // all_blank_spr
inline constexpr int kAttackMaskSprite = kActorArtFirstNamed + 1;       // b_s_attack_spr
inline constexpr int kAttackMaskRoundSprite = kActorArtFirstNamed + 2;  // b_s_attack_r_spr

struct SpriteBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// One sprite of the actor art: body poses, collision masks, attack box masks
// and weapon layers. Origins sit at the feet, centred on x, because moves
// mirror their offsets by facing and effects start at the bottom of the box.
struct ActorSpriteEntry {
    int number = -1;
    std::string_view name;
    int width = 0;
    int height = 0;
    int xorig = 0;
    int yorig = 0;
    int frames = 1;
    SpriteBox bbox;
    ActorMaskKind mask = ActorMaskKind::rect;
};

// A weapon layer sprite: its name is built, its frames are those of the body
// sprite it is drawn over, because the layer copies the body's pose.
struct WeaponLayerEntry {
    int number = -1;
    std::string name;
    int body_sprite = -1;
};

// Until the layer art comes, every layer is a blade-sized box held ahead of
// the body at hand height (its origin lies outside the box: left of it and
// below it, at the body's feet), so that a placeholder shows as a box of its
// own over the body's. Real layer images cover the body's whole frame and
// come with the body's size and origin.
struct LayerBlade {
    int width;
    int height;
    int xorig;
    int yorig;
};
inline constexpr LayerBlade kLayerBlade{110, 16, -6, 80};

// Body, mask and blank sprites of every actor type.
std::span<const ActorSpriteEntry> actor_sprites();
// The weapon layer art: which weapon art ids have a layer for which motion.
std::span<const WeaponLayerEntry> weapon_layer_sprites();

const ActorSpriteEntry* find_actor_sprite(int number);
const ActorSpriteEntry* find_actor_sprite(std::string_view name);

// The actor art above as a lookup, for the builders before the engine's
// catalogue is filled and for tests.
class ActorArtLookup final : public SpriteLookup {
  public:
    std::string_view sprite_name(int number) const override;
    int find_sprite(std::string_view name) const override;
};

// The same questions put to the engine's catalogue, once the actor art is
// registered in it.
class EngineArtLookup final : public SpriteLookup {
  public:
    explicit EngineArtLookup(const eng::Assets& assets) : assets_(&assets) {}
    std::string_view sprite_name(int number) const override { return assets_->sprite_name(number); }
    int find_sprite(std::string_view name) const override { return assets_->find_sprite(name); }

  private:
    const eng::Assets* assets_;
};

// Defines every body, mask, attack box mask, blank and weapon layer sprite
// in `into`. Answers 0 and defines nothing more once a sprite is refused (its
// number or name already taken).
int register_actor_sprites(eng::Assets& into);
// The same into the current run's catalogue; start-up calls this once.
int register_actor_sprites();

// Sprite numbers the game names directly.
inline constexpr int kPc0DefaultFrontLayer = 297;  // character 0 idle, weapon art 10000
inline constexpr int kPc1DefaultFrontLayer = 686;  // character 1 idle, weapon art 10100

}  // namespace vm
