/*
 * Forwards recording calls to the recorder held in _service and drops them while there is none.
 * SetService has to come before InitService, because the facade's own Init does not reach the
 * recorder. SetTitle and the two length methods build their values here and pass them on through
 * the same recorder.
 */
#include "services/replay/replay_service.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace {

// Today's date in the user's short date form, or the portable one when the locale is unknown.
std::string TodayShortDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream text;
  try {
    // The empty name picks the locale from the user's environment, and the constructor throws when
    // the system does not know that locale.
    text.imbue(std::locale(""));
  } catch (const std::runtime_error&) {
    text.imbue(std::locale::classic());
  }
  text << std::put_time(&local, "%x");
  return text.str();
}

}  // namespace

void ReplayService::SetService(std::unique_ptr<IReplayService> service) {
  // Takes ownership; a recorder set earlier is destroyed here, so pointers obtained from Service()
  // go stale.
  _service = std::move(service);
}

void ReplayService::InitService() {
  // The recorder's answer is dropped; a caller learns its state through IsReady.
  if (_service) _service->Init();
}

void ReplayService::StartRecord() {
  if (_service && _service->IsReady()) _service->StartRecord();
}

void ReplayService::StopRecord() {
  if (_service) _service->StopRecord();
}
void ReplayService::PauseRecord() {
  if (_service) _service->PauseRecord();
}
void ReplayService::ResumeRecord() {
  if (_service) _service->ResumeRecord();
}
void ReplayService::Preview() {
  if (_service) _service->Preview();
}
void ReplayService::Discard() {
  if (_service) _service->Discard();
}
void ReplayService::Share() {
  if (_service) _service->Share();
}
void ReplayService::ShowService() {
  if (_service) _service->ShowService();
}
void ReplayService::SetMetadata(const ReplayMetadata& metadata) {
  if (_service) _service->SetMetadata(metadata);
}
void ReplayService::SetMaxLengthSeconds(int seconds) {
  if (_service) _service->SetMaxLengthSeconds(seconds);
}
void ReplayService::SetThumbnailTargetTexture(engine::Image* texture) {
  if (_service) _service->SetThumbnailTargetTexture(texture);
}

void ReplayService::TakeThumbnail(ThumbnailCallback callback) {
  // Without a recorder the callback is never called, so a caller must not wait for it.
  if (!_service) return;
  engine::Log::Debug("Take Thumbnail");
  _service->TakeThumbnail(std::move(callback));
}

bool ReplayService::IsSupported() {
  return _service && _service->IsSupported();
}
bool ReplayService::IsReady() {
  return _service && _service->IsReady();
}
bool ReplayService::IsRecording() {
  return _service && _service->IsRecording();
}
bool ReplayService::IsPaused() {
  return _service && _service->IsPaused();
}

void ReplayService::SetDefaultLength() {
  if (_service) _service->SetMaxLengthSeconds(DEFAULT_LENGTH);
}

void ReplayService::SetUnlimitedLength() {
  if (_service) _service->SetMaxLengthSeconds(UNLIMIT_LENGTH);
}

void ReplayService::SetTitle(int score, bool newRecord) {
  if (!_service) return;
  const std::string date = TodayShortDate();
  // The newrecord key is sent in either case, with an empty text for an ordinary score.
  _service->SetMetadata({
      {"gamename", GAME_NAME},
      {"score", score},
      {"date", date},
      {"newrecord", newRecord ? std::string(NEW_RECORD_TEXT) : std::string()},
  });
  engine::Log::Debug("Replay: date = {}", date);
}
