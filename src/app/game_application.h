#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "bus/singleton_component.h"
#include "engine/core/object.h"

class GameData;
class PlaybackAccount;
class SceneControl;
struct ReplayInfo;
namespace engine {
struct SceneLoad;
}

// The one application object: survives every scene change, owns the player's saved data for the
// life of the process, runs the start-up sequence once, loads scenes on request and hands the
// back key to the active scene (which quits, pauses or asks; without a scene it quits).
class GameApplication : public SingletonComponent<GameApplication> {
 public:
  using LoadCallback = std::function<void(const std::shared_ptr<engine::SceneLoad>&)>;

  GameApplication();
  ~GameApplication() override;

  // The player's account; while a replay plays, the account of the recorded run instead.
  GameData& CurrentAccount() const;
  // A replay plays with an account set as the recorded run's was, until EndPlaybackAccount.
  void BeginPlaybackAccount(const ReplayInfo& run);
  void EndPlaybackAccount();
  bool PlaybackAccountInUse() const { return _playbackAccount != nullptr; }
  SceneControl* ActiveScene() const { return _activeScene.Get(); }
  // Written only by scene controllers.
  void SetActiveScene(SceneControl* scene);

  // The level chosen for the next game scene.
  std::int32_t SelectLevel = 0;
  bool LoadingInProgress() const { return _loadingInProgress; }
  void SetLoadingInProgress(bool loading) { _loadingInProgress = loading; }

  void Awake() override;
  void Update() override;

  // The action of "Command.GameApp.Init": the start-up sequence, then the sound output goes on.
  void InitApp();
  // The action of "Command.GameApp.Start".
  void StartApp();
  void BeforeEverything();

  // Starts loading a scene, replacing the current one. While a load is in progress further
  // requests are dropped.
  void LoadScene(const std::string& sceneName, bool activeAfterLoad, LoadCallback loadCallback);
  void ActivateNextSceneOnLoad(bool activate = true);

 private:
  engine::Routine ReportLoad(LoadCallback loadCallback);

  std::unique_ptr<GameData> _gameData;
  std::unique_ptr<PlaybackAccount> _playbackAccount;
  engine::Handle<SceneControl> _activeScene;
  std::shared_ptr<engine::SceneLoad> _loadOperation;
  bool _loadingInProgress = false;
};
