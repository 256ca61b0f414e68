#pragma once

#include "bus/vek_event_observer.h"
#include "data/language_enum.h"
#include "engine/core/component.h"

// Dresses a control for the display language: when enabled, and whenever the language changes,
// the resources of the current language are applied. A language that is still UNKNOWN, or the
// one already applied, changes nothing.
class VekAutoLocalization : public engine::Component, public IVekEventObserver {
 public:
  LanguageEnum CurrentLanguage() const { return _currentLanguage; }

  void OnEnable() override;
  void OnDisable() override;
  // Follows "Event.GameConfig.Prefered.Language.Change" (body: LanguageEnum).
  bool OnEvent(const IVekEvent& eventData) override;
  void onLanguageChange(LanguageEnum lan);

 protected:
  virtual void updateResource(LanguageEnum) {}

 private:
  LanguageEnum _currentLanguage = LanguageEnum::UNKNOWN;
};
