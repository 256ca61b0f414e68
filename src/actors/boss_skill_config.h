#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/scene_template.h"

// One entry of the boss's skill list.
struct BossSkillConfig {
  // A label for the editor.
  std::string name;
  // Multiplies the boss's flying speed while this skill is the chosen one.
  float MoveRate = 1.0f;
  std::int32_t CastCount = 0;
  // Seconds between two casts.
  float Interval = 0.0f;
  // What one cast creates: a template carrying a Skill.
  std::optional<engine::Template> SkillTemplate;
};
