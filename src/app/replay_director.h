#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bus/singleton_component.h"
#include "engine/core/object.h"
#include "engine/core/scene_template.h"
#include "services/replay/replay_library.h"
#include "services/replay/replay_tape.h"

class DesktopReplayRecorder;
class ReplayDeck;

struct ReplayDirectorOptions {
  // Every run's replay is also written here (so it holds the last run played); empty: nowhere.
  std::filesystem::path recordFile;
  // Where kept replays go; empty: none are kept.
  std::filesystem::path libraryFolder;
  // Shown over a replay being watched: a node with a Text on a child named "Caption".
  engine::Template watchBanner;
};

// Records every run and plays replays back. Each game scene built is recorded (ReplayDeck) from
// its first frame until it is left; the run's replay then goes where the recording facade's
// desktop recorder says (kept with the last runs, kept for good as a record run, or not at all)
// and to the --record file, and a finished run among its stage's ten best goes on the local
// leaderboard with a copy of its replay. Watching a replay builds the run's scene anew with an
// account of the recorded run's own; it ends when the replay does, when the back key is pressed, or
// when the game stops playing as recorded, and the home screen comes back.
class ReplayDirector : public SingletonComponent<ReplayDirector> {
 public:
  // On a node that survives scene changes; before the first frame.
  static ReplayDirector& Install(engine::Engine& engine, ReplayDirectorOptions options);

  explicit ReplayDirector(ReplayDirectorOptions options);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // From the application and the game scene.
  void OnGameSceneRequested();
  void OnGameSceneBuilt();
  void OnGameSceneLeft();

  // Ends the run being recorded, with the frames finished so far, and sends its replay where it
  // goes; absent when no run was being recorded.
  std::optional<ReplayTape> FinishRun();

  // Plays the replay in the game. False with the reason when this game cannot play it.
  bool Watch(ReplayTape tape, std::string& error);
  bool WatchFile(const std::filesystem::path& file, std::string& error);
  // Plays the replay with the first game scene of the launch (the launch starts in the replay's
  // stage). Watched, as Watch does; otherwise for a loop that fires the replay's events itself
  // (the headless runs): no banner, no way back.
  bool PlayOnLaunch(ReplayTape tape, bool watch, std::string& error);
  bool Watching() const { return _watching; }
  // Why the last replay watched or played stopped early, if it did.
  const std::optional<std::string>& LastProblem() const { return _problem; }

  const ReplayLibrary* Library() const { return _library ? &*_library : nullptr; }
  // Where the replays of the leaderboard's runs are kept; empty without a library.
  std::filesystem::path BoardFolder() const;

 private:
  ReplayInfo describeRun() const;
  void sendRun(ReplayTape& tape);
  void enterBoard(const ReplayTape& tape);
  bool beginPlayback(ReplayTape tape, std::string& error);
  void beginWatching();
  void endWatching();
  void showBanner(const std::string& text);
  void hideBanner();
  static DesktopReplayRecorder* recorder();
  ReplayDeck& deck();

  ReplayDirectorOptions _options;
  std::optional<ReplayLibrary> _library;
  std::optional<ReplayTape> _launchTape;
  bool _watchLaunchTape = false;
  bool _watching = false;
  bool _goHome = false;
  float _bannerSeconds = 0.0f;
  std::optional<std::string> _problem;
  engine::Handle<engine::Node> _banner;
};
