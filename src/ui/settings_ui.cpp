/*
 * Connects the settings controls to PlayerSettings and GameConfigs in both directions. UpdateData
 * writes the stored values into the controls without notifying, and the listeners bound in
 * BindUIComponents store what the player changes. Rebinding runs through _waiting: ChangeBinding
 * sets it and asks Input for one capture, bind takes the answer, and stopWaiting clears it and
 * cancels the capture. While it is set, showBindings shows a prompt naming the action.
 */
#include "ui/settings_ui.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "services/localization/texts.h"
#include "services/localization/vek_localization_manager.h"
#include "services/settings/game_configs.h"
#include "services/settings/player_settings.h"
#include "ui/toggle_button.h"
#include "ui/ui_utils.h"

namespace {

using Device = engine::KeyBindings::Device;

void setText(const engine::Handle<engine::Text>& label, std::string text) {
  if (engine::Text* found = label.Get()) found->SetText(std::move(text));
}

// Sets the switch without raising its change event, so refreshing the screen doesn't store the
// value again or play the click.
void showSwitch(const engine::Handle<ToggleButton>& toggle, bool on) {
  if (ToggleButton* found = toggle.Get()) found->SetIsOnWithoutNotify(on);
}

// Rounds to the nearest whole number, so a slider at 49.6 gives 50 and isn't cut to 49.
int percentOf(float value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

void SettingsUI::StaticBindUIComponents() {
  UIBase::StaticBindUIComponents();
  _UIType = UI_TYPE;
  bindControl(_CloseButton, "CloseButton");
  bindControl(_MusicSlider, "MusicSlider");
  bindControl(_MusicValue, "MusicValue");
  bindControl(_EffectsSlider, "EffectsSlider");
  bindControl(_EffectsValue, "EffectsValue");
  bindControl(_FullscreenToggle, "FullscreenToggle");
  bindControl(_ShakeToggle, "ShakeToggle");
  bindControl(_FocusPauseToggle, "FocusPauseToggle");
  bindControl(_ForgivingToggle, "ForgivingToggle");
  bindControl(_EnglishToggle, "EnglishToggle");
  bindControl(_ChineseToggle, "ChineseToggle");
  bindControl(_ResetBindingsButton, "ResetBindingsButton");
  bindControl(_PromptText, "PromptText");
}

void SettingsUI::BindUIComponents() {
  UIBase::BindUIComponents();
  bindCloseButton(_CloseButton.Get(), SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindSliderEvent(_MusicSlider.Get(), [this](float value) {
    PlayerSettings::SetMusicVolume(percentOf(value));
    // The labels are read back from PlayerSettings, so they show what was kept, not the raw slider
    // value.
    showVolumes();
  });
  UIUtils::BindSliderEvent(_EffectsSlider.Get(), [this](float value) {
    PlayerSettings::SetEffectsVolume(percentOf(value));
    showVolumes();
  });
  UIUtils::BindToggleEvent(
      _FullscreenToggle.Get(),
      [this](bool on) {
        PlayerSettings::SetFullscreen(on);
        engine::Renderer* renderer = GetNode().GetEngine().GetSubsystem<engine::Renderer>();
        // The choice is stored even without a window; the renderer is touched only when it has
        // one.
        if (renderer != nullptr && renderer->HasWindow()) renderer->SetFullscreen(on);
      },
      SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindToggleEvent(
      _ShakeToggle.Get(), [](bool on) { PlayerSettings::SetScreenShake(on); },
      SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindToggleEvent(
      _FocusPauseToggle.Get(), [](bool on) { PlayerSettings::SetPauseOnFocusLoss(on); },
      SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindToggleEvent(
      _ForgivingToggle.Get(), [](bool on) { PlayerSettings::SetForgivingJumps(on); },
      SoundEnum::UI_DEFAULT_CLICK_01);
  // Both language toggles ignore their new value: a click on the one already on chooses the same
  // language again, and chooseLanguage turns it back on.
  UIUtils::BindToggleEvent(
      _EnglishToggle.Get(), [this](bool) { chooseLanguage(LanguageEnum::ENGLISH); },
      SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindToggleEvent(
      _ChineseToggle.Get(), [this](bool) { chooseLanguage(LanguageEnum::CHINESE); },
      SoundEnum::UI_DEFAULT_CLICK_01);
  // The row index is captured by value, since the loop variable is gone by the time a button is
  // clicked. An index also stays usable if the vector's storage moves.
  for (std::size_t row = 0; row < _Bindings.size(); ++row) {
    UIUtils::BindButtonEvent(
        _Bindings[row].KeysButton.Get(), [this, row] { ChangeBinding(row, Device::KEYBOARD); },
        SoundEnum::UI_DEFAULT_CLICK_01);
    UIUtils::BindButtonEvent(
        _Bindings[row].ButtonsButton.Get(), [this, row] { ChangeBinding(row, Device::CONTROLLER); },
        SoundEnum::UI_DEFAULT_CLICK_01);
  }
  UIUtils::BindButtonEvent(
      _ResetBindingsButton.Get(),
      [this] {
        // Ends a pending capture first, so a later key press doesn't alter the bindings just
        // reset.
        stopWaiting();
        PlayerSettings::ResetBindings();
        showBindings();
      },
      SoundEnum::UI_DEFAULT_CLICK_01);
}

void SettingsUI::UpdateData() {
  UIBase::UpdateData();
  if (engine::Slider* music = _MusicSlider.Get()) {
    music->SetRange(0.0f, PlayerSettings::MAX_VOLUME);
    music->SetValueWithoutNotify(static_cast<float>(PlayerSettings::MusicVolume()));
  }
  if (engine::Slider* effects = _EffectsSlider.Get()) {
    effects->SetRange(0.0f, PlayerSettings::MAX_VOLUME);
    effects->SetValueWithoutNotify(static_cast<float>(PlayerSettings::EffectsVolume()));
  }
  showVolumes();
  const engine::Renderer* renderer = GetNode().GetEngine().GetSubsystem<engine::Renderer>();
  // True when there is no window to ask; the switch then shows the stored choice, otherwise the
  // state the renderer reports.
  const bool windowed = renderer == nullptr || !renderer->HasWindow();
  showSwitch(_FullscreenToggle, windowed ? PlayerSettings::Fullscreen() : renderer->IsFullscreen());
  showSwitch(_ShakeToggle, PlayerSettings::ScreenShake());
  showSwitch(_FocusPauseToggle, PlayerSettings::PauseOnFocusLoss());
  showSwitch(_ForgivingToggle, PlayerSettings::ForgivingJumps());
  // A language other than Chinese shows as English, so exactly one of the two switches is on.
  showSwitch(_EnglishToggle, GameConfigs::Language() != LanguageEnum::CHINESE);
  showSwitch(_ChineseToggle, GameConfigs::Language() == LanguageEnum::CHINESE);
  stopWaiting();
  showBindings();
}

void SettingsUI::OnDisable() {
  // Drops the capture before the screen goes, since its callback holds a pointer to this screen.
  stopWaiting();
  UIBase::OnDisable();
}

void SettingsUI::showVolumes() {
  setText(_MusicValue, fmt::format("{}", PlayerSettings::MusicVolume()));
  setText(_EffectsValue, fmt::format("{}", PlayerSettings::EffectsVolume()));
}

std::string SettingsUI::ShownName(Device device, const std::string& name) {
  // A key named Space is looked up as "key.Space"; a name without such a text is shown as it is.
  const std::string key = fmt::format("{}.{}", device == Device::KEYBOARD ? "key" : "button", name);
  return VekLocalizationManager::Shared().HasString(key) ? Texts::Get(key) : name;
}

void SettingsUI::showBindings() {
  const engine::KeyBindings& bindings = PlayerSettings::Bindings();
  const auto joined = [&bindings](Device device, engine::GameAction action) {
    std::string text;
    for (const std::string& name : bindings.Of(device, action)) {
      if (!text.empty()) text += " / ";
      text += ShownName(device, name);
    }
    return text;
  };
  for (const BindingRow& row : _Bindings) {
    setText(row.KeysText, joined(Device::KEYBOARD, row.Action));
    setText(row.ButtonsText, joined(Device::CONTROLLER, row.Action));
  }
  if (!_waiting) {
    setText(_PromptText, "");
    return;
  }
  const BindingRow& row = _Bindings[_waiting->row];
  setText(_PromptText,
          Texts::Format(
              _waiting->device == Device::KEYBOARD ? "settings.press_key" : "settings.press_button",
              Texts::Get(fmt::format("settings.action.{}", engine::NameOf(row.Action)))));
}

void SettingsUI::chooseLanguage(LanguageEnum language) {
  // A replay being watched changes no setting.
  if (!PlayerSettings::Frozen()) GameConfigs::SetLanguage(language);
  // Read back instead of using the argument: while the settings are frozen the old language
  // stands, and the toggles must return to it.
  language = GameConfigs::Language();
  showSwitch(_EnglishToggle, language != LanguageEnum::CHINESE);
  showSwitch(_ChineseToggle, language == LanguageEnum::CHINESE);
  showBindings();
}

void SettingsUI::ChangeBinding(std::size_t row, Device device) {
  if (row >= _Bindings.size()) return;
  // Worked out before stopWaiting, which clears _waiting. A click for another row or device
  // cancels the old capture and moves the wait there.
  const bool again = _waiting && _waiting->row == row && _waiting->device == device;
  stopWaiting();
  if (again) {
    showBindings();
    return;
  }
  _waiting = Waiting{row, device};
  engine::Input::Of(GetNode().GetEngine())
      .CaptureNextBinding([this](Device pressed, std::string name) { bind(pressed, name); });
  showBindings();
}

void SettingsUI::bind(Device device, const std::string& name) {
  if (!_waiting) return;
  // Copied because _waiting is reset below, before the row is used.
  const Waiting waiting = *_waiting;
  if (device != waiting.device) {
    // A key while a button is awaited (or the other way round): go on waiting.
    engine::Input::Of(GetNode().GetEngine())
        .CaptureNextBinding([this](Device pressed, std::string other) { bind(pressed, other); });
    return;
  }
  // Cleared before showBindings so that the prompt goes away. Nothing is cancelled here, as the
  // capture has already delivered its key or button.
  _waiting.reset();
  PlayerSettings::Rebind(device, _Bindings[waiting.row].Action, name);
  showBindings();
}

void SettingsUI::stopWaiting() {
  // Without a wait of its own the screen leaves Input alone, so a capture started elsewhere isn't
  // cancelled.
  if (!_waiting) return;
  _waiting.reset();
  engine::Input::Of(GetNode().GetEngine()).CancelCapture();
}
