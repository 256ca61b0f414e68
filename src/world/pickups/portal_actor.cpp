/*
 * Ends an untaken portal by a delayed call that starts when it comes alive.
 */
#include "world/pickups/portal_actor.h"

#include "bus/component_extension.h"

void PortalActor::OnEnterAliveState() {
  BasePickupActor::OnEnterAliveState();
  ComponentExtension::StartDelayedCall(
      *this, [this] { expire(); }, LIFETIME);
}

void PortalActor::expire() {
  // The call still comes after the hero has taken the portal, so one no longer alive is left
  // alone.
  const ActorState* state = currentState();
  if (state == nullptr || !state->IsState(STATE_ALIVE)) return;
  setKilledByHero(false);
  Dead();
}
