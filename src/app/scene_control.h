#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bus/vek_event_observer.h"
#include "engine/core/component.h"
#include "services/audio/sound_enum.h"

// The controller each scene carries: makes its scene the active one, clears the loading flag on
// the scene's first frame, chooses and plays the scene's music and hears the bus for the scene.
class SceneControl : public engine::Component, public IVekEventObserverEx {
 public:
  static constexpr std::string_view SceneName = "";

  // Set in the scene.
  bool _PlayBGMOnLoad = false;
  std::vector<MusicEnum> _BGMList;

  virtual std::string_view SCENE_TYPE() const = 0;
  // A negative index picks a track of the list at random.
  virtual void PlayBGM(int index = -1);
  int DefaultBGM() const { return _defaultBGM; }
  int SpecialBGM() const { return _specialBGM; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  bool OnEvent(const IVekEvent& eventData) override;
  const std::vector<std::string>& InterestedEvents() const override { return _interestedEvents; }

  // The back key (Escape) went down while this scene is the active one: quits the application
  // at once. Scenes where a player could lose something pause or ask instead.
  virtual void OnBackKey();

  // Saves a screenshot named "<folder>/screen_<w>x<h>_<yyyy-MM-dd_HH-mm-ss>.png".
  void TakeScreenshot() const;

 protected:
  virtual void initBGM();
  virtual void onStartScene();
  void SetDefaultBGM(int index) { _defaultBGM = index; }
  void SetSpecialBGM(int index) { _specialBGM = index; }

  std::vector<std::string> _interestedEvents;

 private:
  int _defaultBGM = -1;
  int _specialBGM = -1;
};
