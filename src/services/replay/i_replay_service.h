#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {
struct Image;
}

// Values a recording's metadata carries: texts and whole numbers.
using ReplayMetadata = std::map<std::string, std::variant<std::string, int>>;
// Receives the thumbnail and whether taking it succeeded.
using ThumbnailCallback = std::function<void(engine::Image*, bool)>;

// A platform screen-recording service.
class IReplayService {
 public:
  virtual ~IReplayService() = default;
  virtual bool Init() = 0;
  virtual void StartRecord() = 0;
  virtual void StopRecord() = 0;
  virtual void PauseRecord() = 0;
  virtual void ResumeRecord() = 0;
  virtual void Preview() = 0;
  virtual void Discard() = 0;
  virtual void Share() = 0;
  virtual void SetMetadata(const ReplayMetadata& metadata) = 0;
  virtual void SetMaxLengthSeconds(int seconds) = 0;
  virtual bool IsSupported() = 0;
  virtual bool IsReady() = 0;
  virtual bool IsRecording() = 0;
  virtual bool IsPaused() = 0;
  virtual void ShowService() = 0;
  // The picture is not owned; it must outlive the recording.
  virtual void SetThumbnailTargetTexture(engine::Image* texture) = 0;
  virtual void TakeThumbnail(ThumbnailCallback callback) = 0;
};
