/*
 * Keeps a control in step with the display language while it is enabled. Enabling and the change
 * event both lead to onLanguageChange, which filters out repeats and hands a new language to the
 * subclass's updateResource.
 */
#include "services/localization/vek_auto_localization.h"

#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "services/settings/game_configs.h"

void VekAutoLocalization::OnEnable() {
  // Reading the setting here catches up with a change fired while the component was disabled and
  // not registered.
  onLanguageChange(GameConfigs::Language());
  VekControlCenter::Instance().RegisterEventObserver(GameConfigsEvents::PREFERED_LANGUAGE_CHANGE,
                                                     this);
}

void VekAutoLocalization::OnDisable() {
  VekControlCenter::Instance().UnregisterEventObserver(GameConfigsEvents::PREFERED_LANGUAGE_CHANGE,
                                                       this);
}

bool VekAutoLocalization::OnEvent(const IVekEvent& eventData) {
  if (eventData.Name() == GameConfigsEvents::PREFERED_LANGUAGE_CHANGE) {
    if (const auto language = ReadBody<LanguageEnum>(eventData)) onLanguageChange(*language);
  }
  return true;
}

void VekAutoLocalization::onLanguageChange(LanguageEnum lan) {
  if (lan == LanguageEnum::UNKNOWN || lan == _currentLanguage) return;
  _currentLanguage = lan;
  updateResource(lan);
}
