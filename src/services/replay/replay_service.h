#pragma once

#include <memory>
#include <string>

#include "bus/singleton.h"
#include "services/replay/i_replay_service.h"

// The game's recording facade. It forwards to the platform recorder when there is one; the
// desktop has none, so every query answers false and every command does nothing.
class ReplayService : public IReplayService, public ISingleton {
 public:
  static constexpr int DEFAULT_LENGTH = 30;
  static constexpr int UNLIMIT_LENGTH = 1200;
  static constexpr std::string_view NEW_RECORD_TEXT = "My New Record: ";
  // The game's display title ("Chinese title|English title"); set once at start-up from the
  // build settings.
  static inline std::string GAME_NAME;

  static ReplayService* Instance() { return Singleton<ReplayService>::Instance(); }

  // Hands the facade a platform recorder. Nothing on the desktop supplies one.
  void SetService(std::unique_ptr<IReplayService> service);
  bool HasService() const { return _service != nullptr; }
  IReplayService* Service() const { return _service.get(); }

  bool Init() override { return true; }
  void InitService();
  // Starts only when the recorder reports it is ready.
  void StartRecord() override;
  void StopRecord() override;
  void PauseRecord() override;
  void ResumeRecord() override;
  void Preview() override;
  void Discard() override;
  void Share() override;
  void SetMetadata(const ReplayMetadata& metadata) override;
  void SetMaxLengthSeconds(int seconds) override;
  bool IsSupported() override;
  bool IsReady() override;
  bool IsRecording() override;
  bool IsPaused() override;
  void ShowService() override;
  void SetThumbnailTargetTexture(engine::Image* texture) override;
  void TakeThumbnail(ThumbnailCallback callback) override;

  void SetDefaultLength();
  void SetUnlimitedLength();
  // Labels the recording with the game's title, the score, today's date and the new-record text.
  void SetTitle(int score, bool newRecord);

 private:
  std::unique_ptr<IReplayService> _service;
};
