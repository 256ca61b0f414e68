#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The cost of the window loop's frames: for each frame the process CPU time (every thread, the
// driver's and the mixer's included) and the wall time from one frame's start to the next's.
// Tick() once a frame, at the same point of the loop; the first call only starts the clock.
class FrameStats {
 public:
  struct Figures {
    int frames = 0;
    double fps = 0.0;
    double cpuMsP50 = 0.0;
    double cpuMsP99 = 0.0;
    double wallMsP99 = 0.0;
    double rssMb = 0.0;
  };

  FrameStats();

  void Tick();
  // Since the first tick.
  Figures Total() const;
  // Over the last RECENT_FRAMES frames (the live figures).
  Figures Recent() const;
  // {"frames":..,"fps":..,"cpu_ms_p50":..,"cpu_ms_p99":..,"wall_ms_p99":..,"rss_mb":..}
  static std::string ToJsonLine(const Figures& figures);
  // The process's resident memory now; 0 where the system does not say.
  static double ResidentMegabytes();

  static constexpr int RECENT_FRAMES = 120;

 private:
  // Frame times in BIN_MS steps up to BIN_COUNT * BIN_MS; longer ones fall in the last bin.
  static constexpr double BIN_MS = 0.01;
  static constexpr std::size_t BIN_COUNT = 20000;
  struct Histogram {
    std::vector<std::uint32_t> bins = std::vector<std::uint32_t>(BIN_COUNT);
    void Add(double ms);
    double Percentile(double fraction, int count) const;
  };
  struct Sample {
    float cpuMs = 0.0f;
    float wallMs = 0.0f;
  };

  bool _started = false;
  double _startWall = 0.0;
  double _lastWall = 0.0;
  double _lastCpu = 0.0;
  int _frames = 0;
  Histogram _cpu;
  Histogram _wall;
  std::array<Sample, RECENT_FRAMES> _recent{};
  int _recentNext = 0;
};

}  // namespace engine
