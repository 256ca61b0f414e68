#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/runtime_animator_controller.h"

namespace engine {

// Reads animator controllers and clips from JSON. A bad file yields null and one error line that
// names the file, the JSON path of the fault and what is wrong; nothing throws.
//
// Controller file:
//   { "name": "hero",                          optional, defaults to the file's stem
//     "defaultState": "Born",                  optional, defaults to the first state
//     "parameters": [ { "name": "InAir", "type": "bool", "default": false },
//                     { "name": "XSpeed", "type": "float", "default": 0 },
//                     { "name": "Dead", "type": "trigger" } ],
//     "clips": { "born": "clips/hero_born.json",          a clip file, relative to this file
//                "run": { ...a clip object... } },        or a clip written in place
//     "states": [ { "name": "Born", "clip": "born", "speed": 1, "loop": false,
//                   "behaviours": [ { "type": "ActorAnimationState", "StateName": "Born" } ],
//                   "transitions": [ { "to": "Run", "exitTime": 1.0,
//                                      "conditions": [ { "parameter": "InAir", "mode": "ifNot" } ]
//                                      } ]
//                 } ],
//     "anyState": [ { "to": "Dead", "canTransitionToSelf": false,
//                     "conditions": [ { "parameter": "Dead", "mode": "if" } ] } ] }
//   Condition modes: "if" and "ifNot" (bool or trigger), "greater" and "less" (float, with
//   "threshold"). A transition needs an exit time or a condition. Behaviour "type" names a class
//   registered with StateMachineBehaviourRegistry; its other members become its parameters.
//
// Clip (file or object): { "length": 0.5, "sprites": [[0, "run_0"], [0.25, "run_1"]],
//   "scale": [[0, [1, 1, 1]]], "position": [[0, [0, -2, 0]], [0.5, [0, 0, 0]]],
//   "alpha": [[0, 0], [0.5, 1]] }
//   Keys are [time in seconds, value], in time order; "length" defaults to the last key's time.
class AnimatorControllerLoader {
 public:
  // A relative path resolves below AssetPaths::Root().
  static std::shared_ptr<RuntimeAnimatorController> Load(const std::filesystem::path& file);
  // Loads a file once and hands every later caller the same controller (or the same null, so a
  // bad file is reported once). For templates built many times.
  static std::shared_ptr<const RuntimeAnimatorController> Shared(const std::filesystem::path& file);
  static std::shared_ptr<const AnimationClip> LoadClip(const std::filesystem::path& file);
  // Controller JSON from memory; clip files it names resolve against folder, and errors name
  // sourceName.
  static std::shared_ptr<RuntimeAnimatorController> Parse(std::string_view text,
                                                          std::string_view sourceName,
                                                          const std::filesystem::path& folder);
};

}  // namespace engine
