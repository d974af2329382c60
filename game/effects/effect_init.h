#pragma once

namespace vm {

// The three shared battle particle systems (front -10, back 10, hit -10) with
// global2.max_emitter emitters each, and the battle particle type table
// global2.part_particle from its five builders. Once, at start-up.
void re_effect_local_init();
// The two map ambience systems (front -11, back 11) and the five map types
// of global2.map_part_particle. Once, at start-up, after re_effect_local_init.
void re_effect_map_init();
// Frees the battle types, the battle emitters and the five shared systems,
// and forgets their handles. The systems otherwise live as long as the program.
void re_effect_destroy_all();

}  // namespace vm
