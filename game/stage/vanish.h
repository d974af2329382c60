#pragma once

namespace vm {

class sys_entity;

// Takes an actor off the stage without a death: it leaves a jittering
// afterimage of itself that fades by 0.02 a game tick, and is destroyed (its
// cleanup runs as for any actor, but no payout).
void vanish_with_afterimage(sys_entity& actor);

}  // namespace vm
