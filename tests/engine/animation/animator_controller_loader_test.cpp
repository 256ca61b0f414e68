/*
 * Loads animator controllers from JSON files and from text, and checks both the finished objects
 * and the error lines. A failed load returns null and writes to the log, so most tests open a log
 * capture first and print its text when something goes wrong. The fault table feeds one broken
 * controller at a time to the same parameterized test. The shared loader is checked with a
 * temporary file and a short-lived engine, since its copies last only as long as the engine does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/animation/animator_controller_loader.h"
#include "engine/animation/state_machine_behaviour_registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

using engine::AnimatorControllerLoader;

TEST(AnimatorControllerLoaderTest, ReadsTheExampleController) {
  // The example names this behaviour type, and a type that is not registered is a load error, so
  // the registration has to come before the load.
  engine::StateMachineBehaviourRegistry::Register(
      "DoorJournal", [](const engine::BehaviourParameters&) {
        return std::make_unique<engine::StateMachineBehaviour>();
      });
  auto controller = AnimatorControllerLoader::Load(ANIMATION_FIXTURES "/door.json");
  // An assertion, because the pointer is used on the next line. The later ones guard the state and
  // its clip in the same way.
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->Name(), "door");
  EXPECT_EQ(controller->DefaultState()->name, "Closed");
  ASSERT_EQ(controller->States().size(), 4u);
  const engine::AnimatorState* opening = controller->FindState("Opening");
  ASSERT_NE(opening, nullptr);
  ASSERT_NE(opening->clip, nullptr);
  EXPECT_FLOAT_EQ(opening->clip->length, 0.5f) << "read from the clip file next to it";
  EXPECT_EQ(opening->clip->sprites.size(), 3u);
  ASSERT_EQ(opening->transitions.size(), 1u);
  EXPECT_TRUE(opening->transitions[0].hasExitTime);
  EXPECT_FLOAT_EQ(controller->FindState("Open")->clip->length, 0.4f);
  EXPECT_TRUE(controller->FindState("Open")->loop);
  EXPECT_EQ(controller->FindParameter("Wind")->type, engine::AnimatorParameterType::FLOAT);
  EXPECT_EQ(controller->AnyStateTransitions().size(), 1u);
  EXPECT_EQ(controller->Behaviours().size(), 1u);
  EXPECT_EQ(controller->Behaviours()[0].state, "Opening");
}

// Pairs a broken controller text with the part of the error line that has to appear, usually the
// path to the faulty value and the complaint.
struct BadFile {
  const char* text;
  const char* where;
};

class BadControllerTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadControllerTest, GivesOneErrorLineNamingFileAndPath) {
  engine::LogCapture log;
  // The text is handed over directly, so the file name here is needed only to appear in the error
  // line.
  auto controller =
      AnimatorControllerLoader::Parse(GetParam().text, "assets/bad_door.json", ANIMATION_FIXTURES);
  EXPECT_EQ(controller, nullptr);
  // One line break in the whole log means one error line, so a single fault may not set off
  // further messages.
  EXPECT_EQ(std::count(log.Text().begin(), log.Text().end(), '\n'), 1) << log.Text();
  EXPECT_TRUE(log.Contains("assets/bad_door.json")) << log.Text();
  EXPECT_TRUE(log.Contains(GetParam().where)) << log.Text();
}

// Paths count from zero, so states[1].name is the second state. The two speeds fail at different
// steps: 1e999 is too large for a double and counts as invalid JSON, while 1e300 is valid JSON but
// exceeds a float. The transition to B has an exit time, which leaves the unknown state as its
// only fault. In the sprites row the keys go back from 0.5 to 0.2. The clips named c are checked
// although no state uses them.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadControllerTest,
    ::testing::Values(
        BadFile{R"({"states": [)", "not valid JSON"}, BadFile{"  \n", "is empty"},
        BadFile{R"({"states": [{"name": "A", "speed": 1e999}]})", "not valid JSON"},
        BadFile{R"({"states": [{"name": "A", "speed": 1e300}]})",
                "states[0].speed: is out of range"},
        BadFile{R"({"parameters": []})", "states: is missing"},
        BadFile{R"({"states": []})", "states: must hold at least one state"},
        BadFile{R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1].name: repeats"},
        BadFile{R"({"states": [{"name": "A", "speed": "fast"}]})",
                "states[0].speed: must be a number"},
        BadFile{R"({"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})",
                "states[0].transitions[0].to: names no state: B"},
        BadFile{R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
                "states[0].transitions[0]: needs an exitTime or a condition"},
        BadFile{R"({"states": [{"name": "A"}],
                    "anyState": [{"to": "A", "conditions": [{"parameter": "Go", "mode": "if"}]}]})",
                "anyState[0].conditions[0].parameter: names no parameter: Go"},
        BadFile{R"({"parameters": [{"name": "Go", "type": "bool"}], "states": [{"name": "A",
                    "transitions": [{"to": "A", "conditions": [{"parameter": "Go", "mode": "greater",
                    "threshold": 1}]}]}]})",
                "states[0].transitions[0].conditions[0].mode: does not suit"},
        BadFile{R"({"parameters": [{"name": "Go", "type": "int"}], "states": [{"name": "A"}]})",
                "parameters[0].type: must be bool, float or trigger"},
        BadFile{
            R"({"clips": {"c": {"sprites": [[0.5, "a"], [0.2, "b"]]}}, "states": [{"name": "A"}]})",
            "clips.c.sprites[1][0]: keys must be in time order"},
        BadFile{R"({"clips": {"c": {"alpha": [[0, "opaque"]]}}, "states": [{"name": "A"}]})",
                "clips.c.alpha[0][1]: must be a number"},
        BadFile{R"({"states": [{"name": "A", "clip": "nothing"}]})",
                "states[0].clip: names no clip"},
        BadFile{R"({"clips": {"c": "clips/missing.json"}, "states": [{"name": "A"}]})",
                "clips.c: clip file"},
        BadFile{R"({"states": [{"name": "A", "behaviours": [{"type": "NoSuchBehaviour"}]}]})",
                "states[0].behaviours[0].type: names no registered behaviour"},
        BadFile{R"({"states": [{"name": "A"}], "defaultState": "B"})",
                "defaultState: names no state"}));

TEST(AnimatorControllerLoaderTest, MissingFileIsAnErrorNamingIt) {
  engine::LogCapture log;
  // The null result tells the caller that the load failed, and the log names the file that could
  // not be opened.
  EXPECT_EQ(AnimatorControllerLoader::Load(ANIMATION_FIXTURES "/no_such_door.json"), nullptr);
  EXPECT_TRUE(log.Contains("no_such_door.json: cannot be opened")) << log.Text();
  EXPECT_EQ(AnimatorControllerLoader::LoadClip(ANIMATION_FIXTURES "/no_such_clip.json"), nullptr);
  EXPECT_TRUE(log.Contains("no_such_clip.json")) << log.Text();
}

// The shared copies keep no failure: a controller that could not be read is read again once it
// is there, and an engine that ends takes the shared copies along.
TEST(AnimatorControllerLoaderTest, SharedCopiesKeepNoFailureAndEndWithTheEngine) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "drellin-controllers-XXXXXX").string();
  // mkdtemp writes the folder's final name over the six X characters, so it needs a string it may
  // change, and the path is taken only afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  // Gone however the test ends, a failed assertion included.
  struct RemovedAtEnd {
    std::filesystem::path path;
    // This also runs when an assertion leaves the test early, because a failed assertion returns
    // from the function and local objects are destroyed as usual.
    ~RemovedAtEnd() { std::filesystem::remove_all(path); }
  } removed{folder};
  const std::filesystem::path door = folder / "door.json";
  engine::LogCapture log;
  // The file does not exist yet. If this failure were remembered, the request for the same path
  // further down would be null as well.
  EXPECT_EQ(AnimatorControllerLoader::Shared(door), nullptr);
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the loader opens it.
  std::ofstream(door) << R"({"name": "door", "defaultState": "Closed",
      "clips": {"closed": {"sprites": [[0, "door_closed"]]}},
      "states": [{"name": "Closed", "clip": "closed"}]})";
  std::shared_ptr<const engine::RuntimeAnimatorController> first;
  {
    engine::Engine engine;
    // Kept outside the inner block, so this pointer outlives the engine and still holds the old
    // copy for the comparison at the end.
    first = AnimatorControllerLoader::Shared(door);
    ASSERT_NE(first, nullptr) << log.Text();
    EXPECT_EQ(AnimatorControllerLoader::Shared(door), first) << "one copy while the engine runs";
  }
  // The old copy is still alive through first, so the new one cannot happen to get the same
  // address. Different pointers therefore prove that the file was read again.
  EXPECT_NE(AnimatorControllerLoader::Shared(door), first) << "read again after the engine";
}

}  // namespace

namespace {

TEST(AnimatorControllerLoaderTest, GameControllersLoad) {
  engine::LogCapture log;
  auto popup = engine::AnimatorControllerLoader::Load(ANIMATION_ASSETS "/screen_popup.json");
  ASSERT_NE(popup, nullptr) << log.Text();
  // Both paths lead to the same file but are spelled differently. Equal pointers show that the
  // shared copies go by the file and not by the spelling.
  EXPECT_EQ(
      engine::AnimatorControllerLoader::Shared(ANIMATION_ASSETS "/screen_popup.json"),
      engine::AnimatorControllerLoader::Shared(ANIMATION_ASSETS "/../animation/screen_popup.json"));
  // The popup controller must offer these four states by these exact names, since a state is
  // looked up by its text.
  for (const char* state : {"Show", "Hide", "ShowReady", "HideReady"}) {
    EXPECT_NE(popup->FindState(state), nullptr) << state;
  }
}

}  // namespace
