/*
 * Turns the command line into one run of the game and an exit code. Options are parsed into a
 * CommandLine, then process-wide settings (random seed, language, folders) are put in place before
 * an engine exists. Inside the engine's scope a scene or the game is started, the replay director
 * and, when asked for, the bot are installed, and one of two loops calls RunFrame: RunHeadless on
 * a simulated step, RunWindow on real time with pacing. The exit code is 0 on success, 1 for a
 * failed start or run, 2 for a bad command line and 3 for stuck bot runs.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "app/replay_director.h"
#include "bot/autoplay_session.h"
#include "bot/autoplay_speed.h"
#include "bot/shadow_stress.h"
#include "content/game_launcher.h"
#include "content/offered_stages.h"
#include "content/watch_banner_layout.h"
#include "engine/audio/audio_system.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/version.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/frame_stats.h"
#include "engine/render/render_test_scene.h"
#include "engine/render/renderer.h"
#include "services/replay/replay_deck.h"
#include "ui/menu_navigator.h"

namespace {

// The parsed options, which main goes on changing after the parse: the ShadowStress scene and a
// headless replay switch autoplay on and set runs and runSeconds themselves. An empty screenshot,
// replay or scene is read as not given.
struct CommandLine {
  LaunchOptions launch;
  // 0 means no limit; the option's range starts at 1, so 0 cannot be typed.
  int frames = 0;
  unsigned seed = 0;
  std::string dataDir;
  std::string screenshot;
  std::string assets;
  std::string language;
  std::string scene;
  int shadows = 20;
  // Copied to launch.level only when --level was given, because 0 is itself a stage and so cannot
  // stand for "none chosen".
  int level = 0;
  bool verbose = false;
  bool stats = false;
  engine::Renderer::Backend renderer = engine::Renderer::Backend::AUTOMATIC;
  bool autoplay = false;
  int runs = 1;
  float runSeconds = 120.0f;
  RetryPolicy retry = RetryPolicy::NEVER;
  std::string record;
  std::string replay;
};

constexpr double HEADLESS_FRAME_SECONDS = 1.0 / 60.0;
constexpr std::string_view SHADOW_STRESS_SCENE = "ShadowStress";
// Longer than any stress run is measured for.
constexpr float STRESS_RUN_SECONDS = 1.0e7f;
// The window loop never runs faster than this, even where the display does not pace it.
constexpr std::chrono::microseconds SHORTEST_FRAME{16'667};
// Under vsync the loop's own cap stays this far below the display's period, so that it never
// makes a frame miss a refresh.
constexpr std::chrono::microseconds VSYNC_SLACK{2'000};
// While nothing on screen changes the game looks again this often (timers, the clock).
constexpr int IDLE_LOOK_MILLISECONDS = 50;

// The developer scenes have no application object, so nothing else hears the back key there.
class QuitOnBackKey : public engine::Component {
 public:
  // The request does not cut the frame short: the loops test QuitRequested after RunFrame returns,
  // so the frame in hand is finished first.
  void Update() override {
    if (engine::Input::Of(GetNode().GetEngine()).BackKeyDown()) GetNode().GetEngine().RequestQuit();
  }
};

// Called once the window is open, before the first frame, and again after each frame, so that
// Device follows a window whose size changes during play.
void ReportScreenSize(const engine::Renderer& renderer) {
  const engine::PixelRect screen = renderer.ScreenRect();
  engine::Device::SetScreenSize(screen.width, screen.height);
}

// Plays frames with no sleep between them, each advancing the game by 1/60 s unless a replay
// supplies its own step through FrameDelta. Returns 1 when the offscreen target cannot be opened
// or the picture cannot be saved.
int RunHeadless(engine::Engine& engine, const CommandLine& options) {
  engine::Renderer* renderer = nullptr;
  if (!options.screenshot.empty()) {
    // Opened before the first frame, since SaveFrame at the end needs the frames to have been
    // drawn.
    renderer = &engine::Renderer::Of(engine);
    if (!renderer->OpenOffscreen()) return 1;
  }
  // Without a frame limit a headless run plays until the game asks to quit.
  const auto wallStart = std::chrono::steady_clock::now();
  ReplayDeck& replays = ReplayDeck::Of(engine);
  engine::FrameStats stats;
  int frame = 0;
  while (options.frames == 0 || frame < options.frames) {
    // One tick opens each frame and one more follows the loop, so N frames lie between N + 1 ticks
    // and the last frame is measured too.
    if (options.stats) stats.Tick();
    engine.RunFrame(replays.FrameDelta(HEADLESS_FRAME_SECONDS));
    ++frame;
    // The count is raised before this test, so the frame in which the quit was asked for is part
    // of the speed line below.
    if (engine.QuitRequested()) break;
  }
  if (options.stats) {
    stats.Tick();
    std::printf("%s\n", engine::FrameStats::ToJsonLine(stats.Total()).c_str());
  }
  if (options.autoplay) {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    // Game time is counted in nominal steps: 3600 frames are 60 s, and if they took 2 s of wall
    // time the game ran at 30 times real speed.
    const AutoplaySpeed speed{frame * HEADLESS_FRAME_SECONDS, wall.count()};
    std::printf("%s\n", speed.ToJsonLine().c_str());
  }
  if (renderer != nullptr && !renderer->SaveFrame(options.screenshot)) return 1;
  return 0;
}

// With --stats, standard error names the moment the window first showed a frame, so that a
// launcher can time exec to first frame.
void TellFirstFrame() {
  // The system clock, not the steady one: a steady clock's zero point is unspecified, so another
  // process could not compare the figure with its own start time.
  const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
  std::fprintf(stderr, "first_frame_unix_s %.3f\n", now.count());
}

// Runs the game against the real clock until the frame limit or a quit. Each pass measures the
// time since the last one began, lets the replay deck replace it, runs the frame and sleeps until
// the next is due. Returns 1 only when the window cannot be opened.
int RunWindow(engine::Engine& engine, const CommandLine& options) {
  engine::Renderer& renderer = engine::Renderer::Of(engine);
  // The backend has to be chosen before the window is opened with it.
  renderer.ChooseBackend(options.renderer);
  if (!renderer.OpenWindow(engine, WindowTitle())) return 1;
  engine::AudioSystem::UseSoundDevice();
  if (auto dataFolder = engine::Device::PersistentDataPath()) {
    renderer.SetScreenshotFolder(*dataFolder);
  }
  ReportScreenSize(renderer);
  using Clock = std::chrono::steady_clock;
  ReplayDeck& replays = ReplayDeck::Of(engine);
  engine::FrameStats stats;
  if (options.stats) renderer.SetFrameStats(&stats);
  bool firstFrameTold = false;
  auto last = Clock::now();
  // When the next frame is due: one period after the last was due, so that waking late from a
  // sleep does not make every frame a little longer than the period.
  auto due = last;
  for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
    stats.Tick();
    const auto now = Clock::now();
    // Spans the whole previous pass, its sleep included, so a pass that begins 20 ms after the one
    // before advances the game by 0.02 s.
    const double live = std::chrono::duration<double>(now - last).count();
    // The comparisons of delta with live below are exact: equal values mean that no replay set the
    // step, so the number must come back untouched in that case.
    const double delta = replays.FrameDelta(live);
    engine.RunFrame(delta);
    last = now;
    // A frame can run without being shown, so the renderer's own count decides, not the loop's.
    if (options.stats && !firstFrameTold && renderer.PresentedFrames() > 0) {
      firstFrameTold = true;
      TellFirstFrame();
    }
    ReportScreenSize(renderer);
    if (engine.QuitRequested()) break;
    // A replay keeps the pace it was played at.
    const auto pace =
        delta != live
            ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delta))
            : Clock::duration(SHORTEST_FRAME);
    // Left out while a replay sets the step, since waiting for the player would stretch its
    // recorded pace.
    if (delta == live && !renderer.DrewLastFrame()) {
      // Nothing on screen changed: sleep until the player does something, looking again now
      // and then for what time alone changes.
      engine::Input::Of(engine).WaitForWindowEvent(IDLE_LOOK_MILLISECONDS);
    }
    // Where showing a frame waits for the display, the display sets the pace.
    const auto shortest = renderer.DrewLastFrame() && renderer.PacedByDisplay()
                              ? Clock::duration(SHORTEST_FRAME - VSYNC_SLACK)
                              : Clock::duration(SHORTEST_FRAME);
    // A replayed step of 1/30 s gives a pace of 33.3 ms, which wins here; one of 1/120 s gives 8.3
    // ms and is held to shortest instead.
    const auto period = std::max(pace, shortest);
    // A frame that ran later than a whole period starts the count afresh.
    due = Clock::now() - due < period ? due + period : now + period;
    // With a period of 16.7 ms, a frame due at 100 ms and the clock now at 110 ms, the next is due
    // at 116.7 ms. A due time already past makes the sleep return at once.
    std::this_thread::sleep_until(due);
  }
  // The renderer belongs to the engine and outlives this function, while stats is a local; the
  // pointer must be cleared before stats goes out of scope.
  renderer.SetFrameStats(nullptr);
  if (options.stats) {
    stats.Tick();
    std::printf("%s\n", engine::FrameStats::ToJsonLine(stats.Total()).c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Drellin: a 2D arcade platformer", "drellin"};
  CommandLine options;
  bool showVersion = false;
  app.add_flag("--headless", options.launch.headless, "Run without a window, on a simulated clock");
  app.add_option("--frames", options.frames, "Stop after this many frames")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()));
  app.add_option("--seed", options.seed, "Seed of the game's random generator");
  // A validator accepts by returning an empty string. An empty folder is refused because further
  // down an empty dataDir means that the option was not given.
  app.add_option("--data-dir", options.dataDir, "Folder for saved data (default: XDG data home)")
      ->check(CLI::Validator(
          [](const std::string& folder) {
            return folder.empty() ? std::string("the data folder must not be empty")
                                  : std::string();
          },
          "FOLDER"));
  auto* headless = app.get_option("--headless");
  app.add_option("--screenshot", options.screenshot,
                 "Draw the frames offscreen and save the last one as PNG")
      ->needs(headless);
  app.add_option("--assets", options.assets, "Folder of the game's data and art")
      ->check(CLI::ExistingDirectory);
  app.add_option("--level", options.level, "Start straight in this stage")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // Text that is no whole number and a number that is no offered stage both end in the
            // message below, which lists the stages.
            int level = 0;
            if (CLI::detail::lexical_cast(text, level) && IsOfferedStage(level)) {
              return std::string();
            }
            return "there is no stage " + text + "; the stages are " + OfferedStageList();
          },
          "STAGE"));
  app.add_option("--lang", options.language, "Device language the game sees: zh, zh-tw or en");
  app.add_option("--quality", options.launch.quality, "Render quality: low (the default) or high")
      ->transform(
          CLI::CheckedTransformer(std::map<std::string, QualityLevel>{{"low", QualityLevel::LOW},
                                                                      {"high", QualityLevel::HIGH}},
                                  CLI::ignore_case));
  app.add_flag("--no-ads", options.launch.noAds, "Never load an advert");
  app.add_flag("--no-analytics", options.launch.noAnalytics, "Write no analytics lines");
  auto* scene = app.add_option(
      "--scene", options.scene,
      "Start in a developer scene instead: RenderTest, or ShadowStress (stage 0 played by the bot "
      "around a hero no hit hurts, with --shadows live shadows replaying its path)");
  app.add_option("--shadows", options.shadows,
                 "With --scene ShadowStress: live shadows (default 20)")
      ->check(CLI::Range(0, 500))
      ->needs(scene);
  auto* autoplay = app.add_flag("--autoplay", options.autoplay,
                                "Let the bot play; one JSON line per run on standard output")
                       ->excludes(scene);
  app.add_option("--runs", options.runs, "Runs the bot plays before drellin ends (default 1)")
      ->check(CLI::PositiveNumber)
      ->needs(autoplay);
  app.add_option("--run-seconds", options.runSeconds,
                 "Game seconds after which a bot run the hero survives ends (default 120)")
      ->check(CLI::Validator(
          [](const std::string& text) {
            float seconds = 0.0f;
            // The words "inf" and "nan" can be read as floats too, so isfinite has to turn them
            // away.
            if (CLI::detail::lexical_cast(text, seconds) && std::isfinite(seconds) &&
                seconds > 0.0f) {
              return std::string();
            }
            return "the run's seconds must be a positive number, not " + text;
          },
          "SECONDS"))
      ->needs(autoplay);
  app.add_option("--retry", options.retry,
                 "When the bot takes the retry: never (the default), money, ads or always")
      ->transform(CLI::CheckedTransformer(
          std::map<std::string, RetryPolicy>{{"never", RetryPolicy::NEVER},
                                             {"money", RetryPolicy::MONEY},
                                             {"ads", RetryPolicy::ADS},
                                             {"always", RetryPolicy::ALWAYS}},
          CLI::ignore_case))
      ->needs(autoplay);
  // The stage comes from the tape, so --level is refused beside it, as are the bot and the
  // developer scenes.
  auto* replay = app.add_option("--replay", options.replay,
                                "Play a replay file back (headless: print the run's JSON line)")
                     ->excludes(autoplay)
                     ->excludes(scene)
                     ->excludes(app.get_option("--level"));
  app.add_option("--record", options.record,
                 "Write the replay of each run to this file (it keeps the last run played)")
      ->excludes(replay)
      ->excludes(scene);
  app.add_option("--renderer", options.renderer,
                 "How the window draws: software or accelerated (default: the GPU where there is "
                 "one, SDL's software renderer where the only GL is a software rasteriser)")
      ->transform(CLI::CheckedTransformer(
          std::map<std::string, engine::Renderer::Backend>{
              {"software", engine::Renderer::Backend::SOFTWARE},
              {"accelerated", engine::Renderer::Backend::ACCELERATED}},
          CLI::ignore_case));
  app.add_flag("--stats", options.stats,
               "At exit print the frames' figures as one JSON line (frames, fps, CPU ms per frame "
               "p50 and p99, wall ms p99, resident MB); in a window F3 shows them live");
  app.add_flag("--verbose", options.verbose, "Print debug lines");
  app.add_flag("--version", showVersion, "Print the version and exit");
  try {
    // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help
    // would print as an error and end with 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "drellin: %s\n\n%s", error.what(), app.help().c_str());
    return 2;
  }
  if (app.count("--level") > 0) options.launch.level = options.level;
  // The bot plays stages, not menus: without --level it plays the first stage.
  if (options.autoplay && !options.launch.level) options.launch.level = 0;

  // Reached only once the whole line has parsed, so a bad option beside --version still ends with
  // 2.
  if (showVersion) {
    std::printf("drellin %s\n", engine::APPLICATION_VERSION);
    return 0;
  }
  engine::Log::SetVerbose(options.verbose);
  // Players see warnings and errors only; the start-up switches debug lines off in any case.
  engine::Log::SetDebugEnabled(false);
  // Each launch plays a game of its own; --seed repeats one exactly.
  if (app.count("--seed") == 0) options.seed = std::random_device{}();
  // Counting the option, not testing for 0, keeps --seed 0 a real seed. The value stays in options
  // because the bot is given it as well.
  engine::Random::Shared().Seed(options.seed);
  engine::Log::Debug("Random seed: {0}", options.seed);
  if (!options.language.empty() && !engine::Device::SetLanguageOverride(options.language)) {
    std::fprintf(stderr, "drellin: unknown language \"%s\" (use zh, zh-tw or en)\n",
                 options.language.c_str());
    return 2;
  }
  // Both folders are set before PrepareLaunch and StartGame run, so that neither starts with the
  // defaults.
  if (!options.dataDir.empty()) engine::Device::SetDataFolderOverride(options.dataDir);
  if (!options.assets.empty()) engine::AssetPaths::SetRoot(options.assets);

  std::string error;
  std::optional<ReplayTape> tape;
  if (!options.replay.empty()) {
    tape = ReplayTape::Load(options.replay, error);
    // A tape can load and still be refused; the reason goes into error, so the one test below
    // covers a failed load and a refusal alike.
    if (tape) {
      if (auto refusal = tape->RefusalReason()) error = *refusal;
    }
    if (!tape || !error.empty()) {
      std::fprintf(stderr, "drellin: the replay %s cannot be played: %s\n", options.replay.c_str(),
                   error.c_str());
      return 1;
    }
    options.launch.level = tape->info.level;
  }
  if (!PrepareLaunch(options.launch, error)) {
    std::fprintf(stderr, "drellin: %s\n", error.c_str());
    return 1;
  }
  int status = 0;
  std::int32_t watchedRun = 1;
  {
    // The enclosing block destroys the engine before the last FinishLaunch; status is declared
    // outside it to survive for the return.
    engine::Engine engine;
    if (options.scene == "RenderTest") {
      // Registered first, because LoadSceneAsync asks for the scene by this name.
      engine.RegisterScene("RenderTest", [](engine::Engine& e) {
        engine::BuildRenderTestScene(e);
        e.CreateNode("QuitOnBackKey").AddComponent<QuitOnBackKey>();
      });
      engine.LoadSceneAsync("RenderTest");
    } else if (!options.scene.empty() && options.scene != SHADOW_STRESS_SCENE) {
      std::fprintf(stderr, "drellin: unknown scene \"%s\"\n", options.scene.c_str());
      return 2;
    } else if (options.scene == SHADOW_STRESS_SCENE) {
      // Replaces whatever --level asked for, since this scene is played on stage 0.
      options.launch.level = 0;
      if (!StartGame(engine, options.launch, error)) {
        std::fprintf(stderr, "drellin: %s\n", error.c_str());
        FinishLaunch();
        return 1;
      }
      // The bot plays one endless run; --frames or the window ends it.
      options.autoplay = true;
      options.runs = 1;
      // At 1.0e7 game seconds, about 115 days, the bot's time limit does not end the run in
      // practice.
      options.runSeconds = STRESS_RUN_SECONDS;
      ShadowStress::Install(engine, options.shadows);
    } else if (!StartGame(engine, options.launch, error)) {
      std::fprintf(stderr, "drellin: %s\n", error.c_str());
      FinishLaunch();
      return 1;
    }
    ReplayDirectorOptions replayOptions;
    replayOptions.recordFile = options.record;
    if (auto dataFolder = engine::Device::PersistentDataPath()) {
      replayOptions.libraryFolder = *dataFolder / ReplayLibrary::FOLDER;
    }
    replayOptions.watchBanner = WatchBannerLayout();
    ReplayDirector& replays = ReplayDirector::Install(engine, std::move(replayOptions));
    MenuNavigator::Install(engine);
    AutoplaySession* bot = nullptr;
    if (tape) {
      // A copy, because PlayOnLaunch is handed the tape by move and its info is still needed
      // afterwards.
      const ReplayInfo run = tape->info;
      if (!replays.PlayOnLaunch(std::move(*tape), !options.launch.headless, error)) {
        std::fprintf(stderr, "drellin: the replay %s cannot be played: %s\n",
                     options.replay.c_str(), error.c_str());
        FinishLaunch();
        return 1;
      }
      // Headless, the run is followed and reported as the bot reported it when it was recorded.
      if (options.launch.headless) {
        options.autoplay = true;
        options.runs = 1;
        options.seed = run.botSeed;
        // A bot's recording is followed under its own time limit and run number. One played by a
        // person keeps the default 120 s, as --run-seconds needs --autoplay, which --replay
        // excludes, and counts as run 1.
        options.runSeconds = run.driver == "bot" ? run.botRunSeconds : options.runSeconds;
        watchedRun = run.driver == "bot" ? run.botRun : 1;
      }
    }
    if (options.autoplay) {
      AutoplayOptions autoplayOptions;
      autoplayOptions.runs = options.runs;
      autoplayOptions.seed = options.seed;
      autoplayOptions.runSeconds = options.runSeconds;
      autoplayOptions.retry = options.retry;
      autoplayOptions.firstRun = watchedRun;
      autoplayOptions.watchReplay = !options.replay.empty();
      autoplayOptions.writeLine = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Standard output to a pipe or file is buffered, so without the flush a reader would not
        // get each line as it is written.
        std::fflush(stdout);
      };
      bot = &AutoplaySession::Install(engine, std::move(autoplayOptions));
    }
    status = options.launch.headless ? RunHeadless(engine, options) : RunWindow(engine, options);
    // The loop may stop in the middle of a run, at the frame limit or on a quit, so the run is
    // finished here while the engine still lives.
    replays.FinishRun();
    // A replay that started well can still fail during play; that turns a loop status of 0 into 1.
    if (const auto& problem = ReplayDeck::Of(engine).PlaybackError()) {
      std::fprintf(stderr, "drellin: the replay %s: %s\n", options.replay.c_str(),
                   problem->c_str());
      status = 1;
    }
    // Failure is settled before stuck runs are looked at: 3 is given only while status is still 0,
    // so it cannot hide a 1.
    if (bot != nullptr && bot->Failed()) status = 1;
    // A stuck run is an error of the game, told apart from a failed start.
    if (bot != nullptr && status == 0 && bot->StuckRuns() > 0) {
      std::fprintf(stderr, "drellin: %d run(s) got stuck\n", bot->StuckRuns());
      status = 3;
    }
  }
  FinishLaunch();
  return status;
}
