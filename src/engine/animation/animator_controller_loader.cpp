/*
 * Turns controller and clip JSON into runtime objects, and reports the first fault as one logged
 * error and a null result. The reading helpers pass along the JSON path of the value at hand as
 * text and throw a FileFault that carries it; the loader's entry points catch it. Parse hands the
 * document to a ControllerReader, which goes through parameters, clips, state names and then the
 * states themselves, because later parts refer to earlier ones by name. Load puts file reading in
 * front of Parse, and Shared puts a cache in front of Load.
 */
#include "engine/animation/animator_controller_loader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/animation/state_machine_behaviour_registry.h"
#include "engine/core/asset_paths.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace engine {
namespace {

using nlohmann::json;

// A fault at a JSON path; caught at the top and turned into the one error line.
struct FileFault {
  std::string path;
  std::string message;
};

// An empty path here means the document's root value and is shown as (top). Faults of the file
// itself are thrown directly with an empty path instead, so that Describe prints the message
// alone.
[[noreturn]] void Fail(const std::string& path, std::string message) {
  throw FileFault{path.empty() ? std::string("(top)") : path, std::move(message)};
}

// Member("states[2]", "clip") gives "states[2].clip"; at the root the key stands alone.
std::string Member(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Index(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

// Returns a reference into the document, which must stay alive while it is used. A key holding
// null counts as present, so the type check that follows reports it.
const json& Require(const json& object, std::string_view key, const std::string& path) {
  auto found = object.find(key);
  if (found == object.end()) Fail(Member(path, key), "is missing");
  return *found;
}

void ExpectObject(const json& value, const std::string& path) {
  if (!value.is_object()) Fail(path, "must be an object");
}

// An explicit null is treated like an absent key, so a file can write null to ask for the default.
const json* Optional(const json& object, std::string_view key) {
  auto found = object.find(key);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::string ReadString(const json& value, const std::string& path) {
  if (!value.is_string()) Fail(path, "must be a string");
  return value.get<std::string>();
}

float ReadNumber(const json& value, const std::string& path) {
  if (!value.is_number()) Fail(path, "must be a number");
  const double number = value.get<double>();
  // Checked before the cast because converting a double outside float's range is undefined. 1e39
  // is a valid double but fails here. The negated form refuses a NaN too.
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) Fail(path, "is out of range");
  return static_cast<float>(number);
}

bool ReadBool(const json& value, const std::string& path) {
  if (!value.is_boolean()) Fail(path, "must be true or false");
  return value.get<bool>();
}

// Hands its argument back so that a check can be chained with a read; some callers use it for the
// check alone.
const json& ReadArray(const json& value, const std::string& path) {
  if (!value.is_array()) Fail(path, "must be an array");
  return value;
}

Vec3 ReadVector(const json& value, const std::string& path) {
  if (!value.is_array() || value.size() < 2 || value.size() > 3) {
    Fail(path, "must be an array of 2 or 3 numbers");
  }
  // With two numbers z keeps Vec3's own initial value.
  Vec3 result{ReadNumber(value[0], Index(path, 0)), ReadNumber(value[1], Index(path, 1))};
  if (value.size() == 3) result.z = ReadNumber(value[2], Index(path, 2));
  return result;
}

std::string ReadFile(const std::filesystem::path& file) {
  // Binary mode passes the bytes on unchanged, without newline translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileFault{"", "cannot be opened"};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

json ParseText(std::string_view text) {
  // Tested separately so that a blank file gets a plain message instead of a parser error.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) throw FileFault{"", "is empty"};
  try {
    return json::parse(text);
  } catch (const json::exception& error) {
    // A syntax fault, or a number no double holds such as 1e999.
    throw FileFault{"", std::string("is not valid JSON: ") + error.what()};
  }
}

// Reads a list of [time, value] pairs, with readValue supplying the check and conversion of the
// value. An absent list gives no keys, which means that the clip leaves that property alone.
template <typename T, typename ReadValue>
std::vector<AnimationClip::Key<T>> ReadKeys(const json& clip, std::string_view key,
                                            const std::string& path, ReadValue readValue) {
  std::vector<AnimationClip::Key<T>> keys;
  const json* found = Optional(clip, key);
  if (found == nullptr) return keys;
  const std::string keysPath = Member(path, key);
  const json& array = ReadArray(*found, keysPath);
  for (std::size_t i = 0; i < array.size(); ++i) {
    const std::string keyPath = Index(keysPath, i);
    if (!array[i].is_array() || array[i].size() != 2) Fail(keyPath, "must be [time, value]");
    const float time = ReadNumber(array[i][0], Index(keyPath, 0));
    if (time < 0.0f) Fail(Index(keyPath, 0), "time must not be negative");
    // AnimationClip finds keys by binary search, which needs them sorted. Equal times are allowed:
    // between other keys, two at time 1 make the value jump there instead of blending.
    if (!keys.empty() && time < keys.back().time)
      Fail(Index(keyPath, 0), "keys must be in time order");
    keys.push_back({time, readValue(array[i][1], Index(keyPath, 1))});
  }
  return keys;
}

std::shared_ptr<const AnimationClip> ReadClip(const json& value, const std::string& path,
                                              std::string name) {
  ExpectObject(value, path);
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->sprites = ReadKeys<std::string>(value, "sprites", path, ReadString);
  clip->scales = ReadKeys<Vec3>(value, "scale", path, ReadVector);
  clip->positionOffsets = ReadKeys<Vec3>(value, "position", path, ReadVector);
  clip->alphas = ReadKeys<float>(value, "alpha", path, ReadNumber);
  // The latest key over all four lists sets the length unless the file gives one. Each list is
  // sorted, so its back is its latest.
  float lastKey = 0.0f;
  if (!clip->sprites.empty()) lastKey = std::max(lastKey, clip->sprites.back().time);
  if (!clip->scales.empty()) lastKey = std::max(lastKey, clip->scales.back().time);
  if (!clip->positionOffsets.empty())
    lastKey = std::max(lastKey, clip->positionOffsets.back().time);
  if (!clip->alphas.empty()) lastKey = std::max(lastKey, clip->alphas.back().time);
  clip->length = lastKey;
  if (const json* length = Optional(value, "length")) {
    clip->length = ReadNumber(*length, Member(path, "length"));
    // A longer length is fine and holds the last values: keys up to 0.5 with length 2 stay still
    // for 1.5 s. Since lastKey is at least 0, this also refuses negative lengths.
    if (clip->length < lastKey) Fail(Member(path, "length"), "is shorter than the last key");
  }
  return clip;
}

// Absolute paths are taken as they are; relative ones go through the asset lookup.
std::filesystem::path ResolveAsset(const std::filesystem::path& file) {
  return file.is_absolute() ? file : AssetPaths::Resolve(file.generic_string());
}

// A fault of the whole file (it cannot be opened or parsed) has no JSON path.
std::string Describe(const FileFault& fault) {
  return fault.path.empty() ? fault.message : fault.path + ": " + fault.message;
}

// Reads a clip file; its faults name the clip file, and the caller adds where it was named.
std::shared_ptr<const AnimationClip> ReadClipFile(const std::filesystem::path& file) {
  // The clip is named after the file without its extension; ReadClips replaces that name with the
  // controller's own key.
  const json document = ParseText(ReadFile(file));
  return ReadClip(document, "", file.stem().string());
}

AnimatorConditionMode ReadMode(const json& value, const std::string& path) {
  static const std::map<std::string, AnimatorConditionMode, std::less<>> MODES = {
      {"if", AnimatorConditionMode::IF},
      {"ifNot", AnimatorConditionMode::IF_NOT},
      {"greater", AnimatorConditionMode::GREATER},
      {"less", AnimatorConditionMode::LESS}};
  const std::string text = ReadString(value, path);
  auto found = MODES.find(text);
  // Matching is exact, including case.
  if (found == MODES.end()) Fail(path, "must be one of if, ifNot, greater, less");
  return found->second;
}

// Reads one document, once. The name tables below fill up as Read proceeds, so a second Read on
// the same object would report every name as repeated. The document is held by reference and must
// outlive the reader.
class ControllerReader {
 public:
  ControllerReader(const json& document, std::filesystem::path folder, std::string name)
      : _document(document), _folder(std::move(folder)), _name(std::move(name)) {}

  std::shared_ptr<RuntimeAnimatorController> Read() {
    ExpectObject(_document, "");
    // A name in the document wins over the one passed in.
    if (const json* name = Optional(_document, "name")) _name = ReadString(*name, "name");
    auto controller = std::make_shared<RuntimeAnimatorController>(_name);
    // Comes before the states because ReadCondition checks each condition against the parameter's
    // type.
    ReadParameters(*controller);
    // Comes before the states because ReadState looks clips up by name.
    ReadClips();
    const json& states = ReadArray(Require(_document, "states", ""), "states");
    if (states.empty()) Fail("states", "must hold at least one state");
    // A first pass collects only the names, so a transition in states[0] may lead to states[1],
    // which has not been read yet. Repeats are refused because transitions and behaviours find
    // their state by name.
    for (std::size_t i = 0; i < states.size(); ++i) {
      const std::string path = Index("states", i);
      ExpectObject(states[i], path);
      const std::string name = ReadString(Require(states[i], "name", path), Member(path, "name"));
      if (!_stateNames.insert(name).second) Fail(Member(path, "name"), "repeats state " + name);
    }
    for (std::size_t i = 0; i < states.size(); ++i)
      ReadState(*controller, states[i], Index("states", i));
    // The final true allows canTransitionToSelf, which is refused for transitions listed under a
    // state.
    if (const json* anyState = Optional(_document, "anyState")) {
      const json& transitions = ReadArray(*anyState, "anyState");
      for (std::size_t i = 0; i < transitions.size(); ++i) {
        controller->AddAnyStateTransition(
            ReadTransition(transitions[i], Index("anyState", i), true));
      }
    }
    // Without this member the choice of the starting state is left to the controller.
    if (const json* defaultState = Optional(_document, "defaultState")) {
      const std::string name = ReadString(*defaultState, "defaultState");
      if (!_stateNames.contains(name)) Fail("defaultState", "names no state: " + name);
      controller->SetDefaultState(name);
    }
    return controller;
  }

 private:
  void ReadParameters(RuntimeAnimatorController& controller) {
    const json* parameters = Optional(_document, "parameters");
    if (parameters == nullptr) return;
    ReadArray(*parameters, "parameters");
    for (std::size_t i = 0; i < parameters->size(); ++i) {
      const std::string path = Index("parameters", i);
      const json& entry = (*parameters)[i];
      ExpectObject(entry, path);
      AnimatorParameter parameter;
      parameter.name = ReadString(Require(entry, "name", path), Member(path, "name"));
      const std::string type = ReadString(Require(entry, "type", path), Member(path, "type"));
      // Used for bool and float only; a default given for a trigger is not read.
      const json* fallback = Optional(entry, "default");
      if (type == "bool") {
        parameter.type = AnimatorParameterType::BOOL;
        if (fallback) parameter.defaultBool = ReadBool(*fallback, Member(path, "default"));
      } else if (type == "float") {
        parameter.type = AnimatorParameterType::FLOAT;
        if (fallback) parameter.defaultFloat = ReadNumber(*fallback, Member(path, "default"));
      } else if (type == "trigger") {
        parameter.type = AnimatorParameterType::TRIGGER;
      } else {
        Fail(Member(path, "type"), "must be bool, float or trigger");
      }
      // Has to happen before AddParameter, because the move there takes the name away.
      if (!_parameterTypes.emplace(parameter.name, parameter.type).second) {
        Fail(Member(path, "name"), "repeats parameter " + parameter.name);
      }
      controller.AddParameter(std::move(parameter));
    }
  }

  void ReadClips() {
    const json* clips = Optional(_document, "clips");
    if (clips == nullptr) return;
    ExpectObject(*clips, "clips");
    // A clip is either an object written in place or a string naming a clip file.
    for (const auto& [name, value] : clips->items()) {
      const std::string path = Member("clips", name);
      if (value.is_string()) {
        // The file is looked for relative to the controller's folder; an absolute path replaces
        // the folder altogether.
        const std::filesystem::path file = _folder / value.get<std::string>();
        try {
          auto clip = ReadClipFile(file);
          // Copied because the clip comes back const, while its name has to become the key used in
          // this controller.
          auto named = std::make_shared<AnimationClip>(*clip);
          named->name = name;
          _clips[name] = std::move(named);
        } catch (const FileFault& fault) {
          // Joins both places into one message, such as "clips.walk: clip file anims/walk.json:
          // alpha[1][0]: keys must be in time order".
          Fail(path, "clip file " + file.generic_string() + ": " + Describe(fault));
        }
      } else {
        _clips[name] = ReadClip(value, path, name);
      }
    }
  }

  void ReadState(RuntimeAnimatorController& controller, const json& entry,
                 const std::string& path) {
    AnimatorState state;
    // Needs no check: Read has already established that each entry is an object with a string
    // name.
    state.name = entry["name"].get<std::string>();
    if (const json* clip = Optional(entry, "clip")) {
      const std::string clipName = ReadString(*clip, Member(path, "clip"));
      auto found = _clips.find(clipName);
      if (found == _clips.end()) Fail(Member(path, "clip"), "names no clip: " + clipName);
      // States naming the same clip share one object. A state with no clip at all is valid too.
      state.clip = found->second;
    }
    if (const json* speed = Optional(entry, "speed"))
      state.speed = ReadNumber(*speed, Member(path, "speed"));
    if (const json* loop = Optional(entry, "loop"))
      state.loop = ReadBool(*loop, Member(path, "loop"));
    if (const json* transitions = Optional(entry, "transitions")) {
      const std::string transitionsPath = Member(path, "transitions");
      ReadArray(*transitions, transitionsPath);
      for (std::size_t i = 0; i < transitions->size(); ++i) {
        state.transitions.push_back(
            ReadTransition((*transitions)[i], Index(transitionsPath, i), false));
      }
    }
    if (const json* behaviours = Optional(entry, "behaviours")) {
      ReadBehaviours(controller, state.name, *behaviours, Member(path, "behaviours"));
    }
    // Must stay last, since the move empties state and ReadBehaviours above still needs its name.
    controller.AddState(std::move(state));
  }

  void ReadBehaviours(RuntimeAnimatorController& controller, const std::string& stateName,
                      const json& behaviours, const std::string& path) {
    ReadArray(behaviours, path);
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
      const std::string entryPath = Index(path, i);
      const json& entry = behaviours[i];
      ExpectObject(entry, entryPath);
      const std::string type =
          ReadString(Require(entry, "type", entryPath), Member(entryPath, "type"));
      // Checked while loading so that the fault gets a path in the file, instead of surfacing when
      // an animator asks for the behaviour. Behaviours therefore have to be registered before a
      // controller that uses them is loaded.
      if (!StateMachineBehaviourRegistry::Has(type)) {
        Fail(Member(entryPath, "type"), "names no registered behaviour: " + type);
      }
      BehaviourParameters parameters;
      // Each member besides type becomes a parameter under its own key, with whole numbers passed
      // as double too. An explicit null is refused here, unlike for optional members elsewhere.
      for (const auto& [key, value] : entry.items()) {
        if (key == "type") continue;
        if (value.is_boolean()) {
          parameters.Set(key, value.get<bool>());
        } else if (value.is_number()) {
          parameters.Set(key, value.get<double>());
        } else if (value.is_string()) {
          parameters.Set(key, value.get<std::string>());
        } else {
          Fail(Member(entryPath, key), "must be a bool, a number or a string");
        }
      }
      // Captures copies, because the maker is called long after the reader and the document are
      // gone: once for each animator that takes the controller.
      controller.AddBehaviour(stateName, [type, parameters] {
        return StateMachineBehaviourRegistry::Create(type, parameters);
      });
    }
  }

  AnimatorTransition ReadTransition(const json& entry, const std::string& path, bool fromAnyState) {
    ExpectObject(entry, path);
    AnimatorTransition transition;
    transition.destination = ReadString(Require(entry, "to", path), Member(path, "to"));
    // Checks the collected names, not the states added so far, so forward references and
    // transitions back to the same state both pass.
    if (!_stateNames.contains(transition.destination)) {
      Fail(Member(path, "to"), "names no state: " + transition.destination);
    }
    if (const json* exitTime = Optional(entry, "exitTime")) {
      // The member's presence sets the flag, so an exitTime of 0 also satisfies the check at the
      // end.
      transition.hasExitTime = true;
      transition.exitTime = ReadNumber(*exitTime, Member(path, "exitTime"));
    }
    if (const json* self = Optional(entry, "canTransitionToSelf")) {
      if (!fromAnyState) Fail(Member(path, "canTransitionToSelf"), "only applies to anyState");
      transition.canTransitionToSelf = ReadBool(*self, Member(path, "canTransitionToSelf"));
    }
    if (const json* conditions = Optional(entry, "conditions")) {
      const std::string conditionsPath = Member(path, "conditions");
      ReadArray(*conditions, conditionsPath);
      for (std::size_t i = 0; i < conditions->size(); ++i) {
        transition.conditions.push_back(ReadCondition((*conditions)[i], Index(conditionsPath, i)));
      }
    }
    // A transition with neither would be ready at once, since an empty condition list holds, and
    // its state would be left in the first update that considers it.
    if (!transition.hasExitTime && transition.conditions.empty()) {
      Fail(path, "needs an exitTime or a condition");
    }
    return transition;
  }

  AnimatorCondition ReadCondition(const json& entry, const std::string& path) {
    ExpectObject(entry, path);
    AnimatorCondition condition;
    condition.parameter = ReadString(Require(entry, "parameter", path), Member(path, "parameter"));
    auto type = _parameterTypes.find(condition.parameter);
    if (type == _parameterTypes.end()) {
      Fail(Member(path, "parameter"), "names no parameter: " + condition.parameter);
    }
    condition.mode = ReadMode(Require(entry, "mode", path), Member(path, "mode"));
    const bool comparesFloat = condition.mode == AnimatorConditionMode::GREATER ||
                               condition.mode == AnimatorConditionMode::LESS;
    // Float parameters go with greater and less, bools and triggers with if and ifNot. For greater
    // on a bool the two sides are true and false, so it fails, as does if on a float. Otherwise
    // the Animator would test a field that the parameter's setters never write.
    if (comparesFloat != (type->second == AnimatorParameterType::FLOAT)) {
      Fail(Member(path, "mode"), "does not suit the parameter's type");
    }
    // Only float comparisons need a threshold; one written beside if or ifNot is not read.
    if (comparesFloat) {
      condition.threshold =
          ReadNumber(Require(entry, "threshold", path), Member(path, "threshold"));
    }
    return condition;
  }

  const json& _document;
  std::filesystem::path _folder;
  std::string _name;
  std::set<std::string, std::less<>> _stateNames;
  // Serves both to detect repeated parameters and to match a condition's mode to its parameter.
  std::map<std::string, AnimatorParameterType, std::less<>> _parameterTypes;
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> _clips;
};

}  // namespace

std::shared_ptr<RuntimeAnimatorController> AnimatorControllerLoader::Parse(
    std::string_view text, std::string_view sourceName, const std::filesystem::path& folder) {
  try {
    const json document = ParseText(text);
    // A sourceName of "ui/door.json" makes "door" the name used when the document gives none.
    return ControllerReader(document, folder, std::filesystem::path(sourceName).stem().string())
        .Read();
  } catch (const FileFault& fault) {
    Log::Error("Animator controller {}: {}", sourceName, Describe(fault));
  } catch (const json::exception& error) {
    // Catches faults raised by the JSON library itself, which carry no path of ours.
    Log::Error("Animator controller {}: {}", sourceName, error.what());
  }
  // A fault anywhere discards the partly built controller, so callers get a complete one or null.
  return nullptr;
}

std::shared_ptr<RuntimeAnimatorController> AnimatorControllerLoader::Load(
    const std::filesystem::path& file) {
  const std::filesystem::path resolved = ResolveAsset(file);
  std::string text;
  try {
    text = ReadFile(resolved);
  } catch (const FileFault& fault) {
    // The message alone is enough, as a fault from ReadFile has no JSON path.
    Log::Error("Animator controller {}: {}", resolved.generic_string(), fault.message);
    return nullptr;
  }
  // Passing the resolved file's folder makes clip files resolve next to the controller that names
  // them.
  return Parse(text, resolved.generic_string(), resolved.parent_path());
}

std::shared_ptr<const RuntimeAnimatorController> AnimatorControllerLoader::Shared(
    const std::filesystem::path& file) {
  using Cache = std::map<std::string, std::shared_ptr<const RuntimeAnimatorController>>;
  // Shared by the copies one engine makes; an engine that ends takes it along. A file that could
  // not be read is not kept: the next request reads it again.
  static Cache loaded = [] {
    // Registered once, at the first call. The lambda needs no capture because loaded is static.
    ProcessState::OnEngineEnd([] { loaded.clear(); });
    return Cache{};
  }();
  // Normalized so that different spellings of one path, such as "a/../b.json" and "b.json", share
  // an entry.
  const std::string key = ResolveAsset(file).lexically_normal().generic_string();
  auto found = loaded.find(key);
  if (found != loaded.end()) return found->second;
  std::shared_ptr<const RuntimeAnimatorController> controller = Load(file);
  if (controller) loaded.emplace(key, controller);
  // Handed out as const because several animators may hold it, each with links pointing into its
  // transitions.
  return controller;
}

// Reads the file anew at each call, with no cache. A fault is logged and gives null.
std::shared_ptr<const AnimationClip> AnimatorControllerLoader::LoadClip(
    const std::filesystem::path& file) {
  const std::filesystem::path resolved = ResolveAsset(file);
  try {
    return ReadClipFile(resolved);
  } catch (const FileFault& fault) {
    Log::Error("Animation clip {}: {}", resolved.generic_string(), Describe(fault));
  } catch (const json::exception& error) {
    Log::Error("Animation clip {}: {}", resolved.generic_string(), error.what());
  }
  return nullptr;
}

}  // namespace engine
