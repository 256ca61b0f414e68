#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/version.h"

namespace {

struct LaunchOptions {
  bool headless = false;
  int frames = 0;
  unsigned seed = 0;
  bool seedGiven = false;
  std::string dataDir;
  bool verbose = false;
};

constexpr double HEADLESS_FRAME_SECONDS = 1.0 / 60.0;

int RunHeadless(engine::Engine& engine, const LaunchOptions& options) {
  // Without a frame limit a headless run plays until the game asks to quit.
  for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
    engine.RunFrame(HEADLESS_FRAME_SECONDS);
    if (engine.QuitRequested()) break;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Drellin: a 2D arcade platformer", "drellin"};
  LaunchOptions options;
  bool showVersion = false;
  app.add_flag("--headless", options.headless, "Run without a window, on a simulated clock");
  app.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", options.seed, "Seed of the game's random generator");
  app.add_option("--data-dir", options.dataDir, "Folder for saved data (default: XDG data home)");
  app.add_flag("--verbose", options.verbose, "Print debug lines");
  app.add_flag("--version", showVersion, "Print the version and exit");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "drellin: %s\n\n%s", error.what(), app.help().c_str());
    return 2;
  }
  options.seedGiven = app.count("--seed") > 0;

  if (showVersion) {
    std::printf("drellin %s\n", engine::APPLICATION_VERSION);
    return 0;
  }
  engine::Log::SetVerbose(options.verbose);
  if (options.seedGiven) engine::Random::Shared().Seed(options.seed);

  engine::Engine engine;
  engine.RegisterScene("Empty", [](engine::Engine&) {});
  engine.LoadSceneAsync("Empty");
  if (!options.headless) {
    engine::Log::Warning("The window is not built yet; running headless");
  }
  return RunHeadless(engine, options);
}
