/*
 * Fills the run's asset store at start-up with the text fonts, then the sprites group by group,
 * then the shaders and sounds. The groups share one catalogue, so sprite numbers and names must be
 * unique across them, not just within one.
 */
#include "game/assets/register.h"

#include "engine/runtime/runtime.h"
#include "game/assets/fonts.h"
#include "game/assets/shaders.h"
#include "game/assets/sounds.h"
#include "game/assets/sprites_actors.h"
#include "game/assets/sprites_effects.h"
#include "game/assets/sprites_exits.h"
#include "game/assets/sprites_frontend.h"
#include "game/assets/sprites_geometry.h"
#include "game/assets/sprites_hud.h"
#include "game/assets/sprites_loading.h"
#include "game/assets/sprites_particles.h"
#include "game/assets/sprites_pets.h"
#include "game/assets/sprites_pickups.h"
#include "game/assets/sprites_projectiles.h"
#include "game/assets/sprites_stage.h"
#include "game/assets/sprites_stage_flow.h"
#include "game/core/registry.h"

namespace vm {

void assets_register(GameRegistry& reg) {
    eng::Runtime& run = reg.run();
    register_text_fonts(run.assets);
    // The actor set reports failure by returning 0, so the reason has to be fetched and raised
    // here; the calls below return nothing that is checked.
    if (register_actor_sprites(run.assets) == 0)
        GameRegistry::fail("the sprite catalogue: " + run.assets.refusal());
    register_loading_sprites(run.assets);
    register_frontend_sprites(run.assets);
    register_geometry_sprites(run.assets);
    register_pickup_sprites(run.assets);
    register_stage_sprites(run.assets);
    register_stage_flow_sprites(run.assets);
    register_hud_sprites(run.assets);
    register_exit_sprites(run.assets);
    register_effect_sprites(run.assets);
    register_particle_sprites(run.assets);
    register_projectile_sprites(run.assets);
    register_pet_sprites(run.assets);
    register_shaders(run.assets);
    register_sounds(run);
}

}  // namespace vm
