#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/language_enum.h"
#include "engine/core/object.h"
#include "engine/input/key_bindings.h"
#include "ui/ui_base.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine
class ToggleButton;

// The settings pop-up, from the home screen and the pause panel: music and effects volume
// (heard as the sliders move), fullscreen, screen shake, pausing when the window loses the
// focus, the forgiving-jumps assist, the display language, and the keys and controller buttons
// of each action. "Change" waits for the next key (or button) and binds it, swapping it with the
// action that held it; pressing "Change" again or closing stops waiting. Every change is stored
// at once (PlayerSettings, GameConfigs).
class SettingsUI : public UIBase {
 public:
  static constexpr std::string_view UI_TYPE = "UI_SETTINGS";

  // One action's bindings, set in the layout.
  struct BindingRow {
    engine::GameAction Action = engine::GameAction::LEFT;
    engine::Handle<engine::Text> KeysText;
    engine::Handle<engine::Button> KeysButton;
    engine::Handle<engine::Text> ButtonsText;
    engine::Handle<engine::Button> ButtonsButton;
  };

  // Set in the layout.
  engine::Handle<engine::Button> _CloseButton;
  engine::Handle<engine::Slider> _MusicSlider;
  engine::Handle<engine::Text> _MusicValue;
  engine::Handle<engine::Slider> _EffectsSlider;
  engine::Handle<engine::Text> _EffectsValue;
  engine::Handle<ToggleButton> _FullscreenToggle;
  engine::Handle<ToggleButton> _ShakeToggle;
  engine::Handle<ToggleButton> _FocusPauseToggle;
  engine::Handle<ToggleButton> _ForgivingToggle;
  engine::Handle<ToggleButton> _EnglishToggle;
  engine::Handle<ToggleButton> _ChineseToggle;
  std::vector<BindingRow> _Bindings;
  engine::Handle<engine::Button> _ResetBindingsButton;
  engine::Handle<engine::Text> _PromptText;

  void StaticBindUIComponents() override;
  void BindUIComponents() override;
  // Shows the settings as they are stored.
  void UpdateData() override;
  void OnDisable() override;

  // Waits for the next key (or button) to bind to the row's action; again: stops waiting.
  void ChangeBinding(std::size_t row, engine::KeyBindings::Device device);
  bool WaitingForBinding() const { return _waiting.has_value(); }
  // The name a key or button is shown by, in the display language.
  static std::string ShownName(engine::KeyBindings::Device device, const std::string& name);

 private:
  struct Waiting {
    std::size_t row;
    engine::KeyBindings::Device device;
  };

  void showVolumes();
  void showBindings();
  void chooseLanguage(LanguageEnum language);
  void bind(engine::KeyBindings::Device device, const std::string& name);
  void stopWaiting();

  std::optional<Waiting> _waiting;
};
