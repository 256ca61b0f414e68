// An animator controller file as the game loads one: a controller, or null and an error line
// naming the file; never an exception.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/animation/animator_controller_loader.h"
#include "engine/animation/state_machine_behaviour_registry.h"
#include "engine/core/log.h"
#include "fuzz_folder.h"

// The behaviour names the game's controllers use, so that their files read through to the end.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (const char* name : {"ActorAnimationState", "HeroAnimationState"}) {
    engine::StateMachineBehaviourRegistry::Register(name, [](const engine::BehaviourParameters&) {
      return std::make_unique<engine::StateMachineBehaviour>();
    });
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::LogCapture quiet;
  // Clip files the controller names are looked up in the (empty) fuzzing folder.
  const auto controller = engine::AnimatorControllerLoader::Parse(
      std::string_view(reinterpret_cast<const char*>(data), size), "animation/fuzz.json",
      FuzzFolder::Path());
  if (controller == nullptr && !quiet.Contains("animation/fuzz.json")) std::abort();
  return 0;
}
