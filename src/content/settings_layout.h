#pragma once

#include <string_view>

#include "engine/core/scene_template.h"

// The settings pop-up (SettingsUI), drawn at the given canvas order: the
// volumes' sliders, the switches, the two languages, each action's keys and controller buttons
// with their Change buttons, the button back to the default controls, the line that says what
// is awaited, and a close button.
struct SettingsLayout {
  static constexpr std::string_view NAME = "SettingsUI";
  static engine::Template Make(int drawOrder);
};
