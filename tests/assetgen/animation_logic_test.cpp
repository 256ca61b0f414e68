#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/asset_paths.h"

namespace {

// The animations' states, events and the lengths of the clips whose end the game waits for are
// game logic; the frames they key are looks. These hold the logic still while the looks change.
nlohmann::json Controller(const std::string& file) {
  std::ifstream input(engine::AssetPaths::Resolve("animation") / file);
  return nlohmann::json::parse(input, nullptr, false);
}

// Each minion that moves in frames plays the shared minion state machine: the same states,
// transitions, behaviours and clip lengths, only its own sprite keys added.
TEST(AnimationLogic, MinionsWithFramesKeepTheMinionStateMachine) {
  const nlohmann::json shared = Controller("minion.json");
  ASSERT_TRUE(shared.is_object());
  for (const char* file :
       {"minion_bat.json", "minion_fire_trap.json", "minion_laser.json", "minion_patrol.json"}) {
    const nlohmann::json own = Controller(file);
    ASSERT_TRUE(own.is_object()) << file;
    EXPECT_EQ(own["states"], shared["states"]) << file;
    EXPECT_EQ(own.value("defaultState", ""), shared.value("defaultState", "")) << file;
    EXPECT_EQ(own.value("anyState", nlohmann::json()), shared.value("anyState", nlohmann::json()))
        << file;
    ASSERT_EQ(own["clips"].size(), shared["clips"].size()) << file;
    for (const auto& [name, clip] : shared["clips"].items()) {
      nlohmann::json looks = own["clips"][name];
      EXPECT_TRUE(looks.contains("sprites") || name != "alive") << file << " " << name;
      looks.erase("sprites");
      EXPECT_EQ(looks, clip) << file << " " << name;
    }
  }
}

// The game moves on when these clips end (a hero born, dead, revived; a boss born, done casting,
// dead): their lengths and the reports their states make stay as the game was tuned with.
TEST(AnimationLogic, ClipsWhoseEndDrivesTheGameKeepTheirLength) {
  struct Case {
    const char* file;
    const char* state;
    const char* clip;
    float length;
    std::size_t behaviours;
  };
  const Case cases[] = {
      {"hero.json", "Born", "born", 0.6f, 2},
      {"hero.json", "Dead", "dead", 0.8f, 0},
      {"hero.json", "DeadDone", "dead_done", 0.1f, 2},
      {"hero.json", "Revive", "revive", 1.0f, 2},
      {"fly_mob.json", "Born", "born", 0.8f, 0},
      {"fly_mob.json", "Alive", "alive", 0.1f, 1},
      {"fly_mob.json", "CastSkill", "cast_skill", 0.5f, 1},
      {"fly_mob.json", "Dead", "dead", 0.9f, 0},
      {"fly_mob.json", "DeadDone", "dead_done", 0.1f, 1},
  };
  for (const Case& c : cases) {
    const nlohmann::json controller = Controller(c.file);
    ASSERT_TRUE(controller.is_object()) << c.file;
    const nlohmann::json* state = nullptr;
    for (const nlohmann::json& entry : controller["states"]) {
      if (entry["name"] == c.state) state = &entry;
    }
    ASSERT_NE(state, nullptr) << c.file << " " << c.state;
    EXPECT_EQ((*state)["clip"], c.clip) << c.file << " " << c.state;
    EXPECT_FLOAT_EQ(controller["clips"][c.clip]["length"].get<float>(), c.length)
        << c.file << " " << c.clip;
    EXPECT_EQ(state->value("behaviours", nlohmann::json::array()).size(), c.behaviours)
        << c.file << " " << c.state;
  }
}

}  // namespace
