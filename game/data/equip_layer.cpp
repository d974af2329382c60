/*
 * Finds the weapon layer sprites that go with a body's motions, both for actors and for the menu
 * previews. For an actor, each motion row's body sprite name yields a motion code, and that code
 * with the entity type, art class, art id and layer forms the name to look up. The preview
 * functions do the same for one given code and fall back to a start weapon when nothing is found.
 * Results are sprite ids, with kNoLayerSprite for no layer.
 */
#include "game/data/equip_layer.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/data/item_reads.h"

namespace vm {

namespace {

constexpr int kTypeDouble = 1040;

int fill_layers(ActorSprites& actor, int entity_type, int code_field, int insprite,
                const SpriteLookup& art) {
    const std::string_view cls = weapon_art_class(insprite);
    // An art id without a class has a single layer; layer 1 is then not written and keeps its
    // earlier value.
    const int layer_count = cls.empty() ? 1 : 2;
    // The smaller count keeps the loop inside the actor's table and limits it to the common
    // motions.
    const int rows = std::min(actor.e_sprite.row_count(), kCommonMotionRows);
    for (int m = 0; m < rows; ++m) {
        const int body = actor.e_sprite.row(m).sprite;
        const std::string code = motion_code(art.sprite_name(body), code_field);
        for (int layer = 0; layer < layer_count; ++layer) {
            // A row without a sprite of its own never wears a weapon, even if
            // the art happens to hold a layer under the empty code.
            const int sprite =
                body < 0
                    ? kNoLayerSprite
                    : art.find_sprite(weapon_layer_name(entity_type, code, cls, insprite, layer));
            actor.e_layer.set(m, layer, sprite);
        }
    }
    return 1;
}

}  // namespace

int re_pc_equip_sprite(ActorSprites* actor, int entity_type, int insprite,
                       const SpriteLookup& art) {
    if (actor == nullptr) return 0;
    // Type 1040 shares character 0's code field, but its own type id still goes into the layer
    // names.
    if (entity_type == 0 || entity_type == kTypeDouble)
        return re_pc_0_equip_sprite_db(actor, entity_type, insprite, art);
    if (entity_type == 1) return re_pc_1_equip_sprite_db(actor, entity_type, insprite, art);
    return 1;
}

int re_pc_0_equip_sprite_db(ActorSprites* actor, int entity_type, int insprite,
                            const SpriteLookup& art) {
    if (actor == nullptr) return 0;
    return fill_layers(*actor, entity_type, kPc0MotionCodeField, insprite, art);
}

int re_pc_1_equip_sprite_db(ActorSprites* actor, int entity_type, int insprite,
                            const SpriteLookup& art) {
    if (actor == nullptr) return 0;
    return fill_layers(*actor, entity_type, kPc1MotionCodeField, insprite, art);
}

void re_pc_get_weapon_spr(std::string_view code, int character,
                          std::optional<int> equipped_insprite,
                          std::span<std::array<int, 2>> equip_spr_w, const SpriteLookup& art) {
    // Checked before the cast, as a negative character would otherwise become a huge index.
    if (character < 0 || static_cast<std::size_t>(character) >= equip_spr_w.size()) return;
    auto& row = equip_spr_w[static_cast<std::size_t>(character)];
    if (equipped_insprite) {
        for (int layer = 0; layer < 2; ++layer)
            row[static_cast<std::size_t>(layer)] =
                art.find_sprite(weapon_layer_name(character, code, "w", *equipped_insprite, layer));
    } else {
        row = {kNoLayerSprite, kNoLayerSprite};
    }
    // One layer found is enough to keep the row. Both are missing when no weapon is equipped or
    // when the art has no sprite for this code.
    if (row[0] != kNoLayerSprite || row[1] != kNoLayerSprite) return;
    // Only the front layer is filled, so the back stays kNoLayerSprite. Characters other than 0
    // and 1 have no start weapon here and keep an empty row.
    if (character == 0)
        row[1] = art.find_sprite(weapon_layer_name(0, code, "w", kPc0StartWeaponArt, kLayerFront));
    else if (character == 1)
        row[1] = art.find_sprite(weapon_layer_name(1, code, "w", kPc1StartWeaponArt, kLayerFront));
}

void re_pc_get_weapon_spr(std::string_view code) {
    // A weapon slot naming no inventory row reads as a missing item id.
    const ItemReads& items = item_reads();
    std::optional<int> insprite;
    // An index of -1 leaves insprite empty, which leads to the start weapon. Any other index
    // always yields an art id, even if the item itself cannot be read.
    if (items.equip_index(0) != -1) {
        const auto weapon = items.equipped(0);
        insprite = items.item_art(weapon ? weapon->item_id : -1);
    }
    if (eng::has_rt()) {
        re_pc_get_weapon_spr(code, sv_get(sv_char), insprite, g2().equip_spr_w,
                             EngineArtLookup(eng::rt().assets));
    } else {
        re_pc_get_weapon_spr(code, sv_get(sv_char), insprite, g2().equip_spr_w, ActorArtLookup{});
    }
}

}  // namespace vm
