/*
 * Forwards the pause to the current engine's audio system, which even a call to Paused creates if
 * needed.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace engine {

void AudioListener::SetPaused(bool paused) {
  Engine::Current().GetOrAddSubsystem<AudioSystem>().SetPaused(paused);
}

bool AudioListener::Paused() {
  return Engine::Current().GetOrAddSubsystem<AudioSystem>().Paused();
}

}  // namespace engine
