/*
 * Measures what each pass of a loop costs and turns the samples into figures. Tick() reads two
 * clocks and stores the differences from its previous reading twice: in histograms that cover the
 * whole run, and in a ring of the latest RECENT_FRAMES samples. Total() answers from the
 * histograms, Recent() sorts copies of the ring's values, and both add the memory resident at the
 * moment of the call.
 */
#include "engine/render/frame_stats.h"

#include <fmt/format.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The sorted sample's value at the fraction (0.5 the median), by the nearest rank.
template <typename T>
double RankOf(const T& sorted, std::size_t count, double fraction) {
  if (count == 0) return 0.0;
  // With 120 samples the fraction 0.99 gives ceil(118.8) = 119, so index 118, the second largest
  // value.
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(count)));
  return static_cast<double>(sorted[std::clamp<std::size_t>(rank, 1, count) - 1]);
}

}  // namespace

FrameStats::FrameStats() = default;

void FrameStats::Histogram::Add(double ms) {
  // Negative times count as 0 and the division truncates: 16.678 ms falls in bin 1667.
  const auto bin = static_cast<std::size_t>(std::max(0.0, ms) / BIN_MS);
  ++bins[std::min(bin, BIN_COUNT - 1)];
}

// Walks up the bins until they hold `rank` frames; `count` must be the number of values added.
// With 5 frames the median is rank ceil(2.5) = 3, and if the third frame lies in bin 1667 the
// result is 16.68 ms.
double FrameStats::Histogram::Percentile(double fraction, int count) const {
  if (count <= 0) return 0.0;
  const auto rank =
      static_cast<std::uint64_t>(std::max(1.0, std::ceil(fraction * static_cast<double>(count))));
  std::uint64_t seen = 0;
  for (std::size_t bin = 0; bin < BIN_COUNT; ++bin) {
    seen += bins[bin];
    // The bin's upper edge: a percentile is never reported below the frames it stands for.
    if (seen >= rank) return static_cast<double>(bin + 1) * BIN_MS;
  }
  return static_cast<double>(BIN_COUNT) * BIN_MS;
}

void FrameStats::Tick() {
  const double wall = Seconds(CLOCK_MONOTONIC);
  const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  // The first call has no earlier reading to subtract, so it records no sample and _frames counts
  // intervals, one fewer than the calls.
  if (!_started) {
    _started = true;
    _startWall = wall;
  } else {
    const double cpuMs = (cpu - _lastCpu) * 1e3;
    const double wallMs = (wall - _lastWall) * 1e3;
    _cpu.Add(cpuMs);
    _wall.Add(wallMs);
    _recent[static_cast<std::size_t>(_recentNext)] = {static_cast<float>(cpuMs),
                                                      static_cast<float>(wallMs)};
    _recentNext = (_recentNext + 1) % RECENT_FRAMES;
    ++_frames;
  }
  _lastWall = wall;
  _lastCpu = cpu;
}

FrameStats::Figures FrameStats::Total() const {
  Figures figures;
  figures.frames = _frames;
  const double seconds = _lastWall - _startWall;
  figures.fps = seconds > 0.0 ? _frames / seconds : 0.0;
  figures.cpuMsP50 = _cpu.Percentile(0.5, _frames);
  figures.cpuMsP99 = _cpu.Percentile(0.99, _frames);
  figures.wallMsP99 = _wall.Percentile(0.99, _frames);
  figures.rssMb = ResidentMegabytes();
  return figures;
}

FrameStats::Figures FrameStats::Recent() const {
  Figures figures;
  // Until the ring has filled, the samples lie in slots 0 to _frames - 1. Afterwards every slot
  // counts, and their order does not matter to the sorting and the sum.
  const auto count = static_cast<std::size_t>(std::min(_frames, RECENT_FRAMES));
  std::array<float, RECENT_FRAMES> cpu{};
  std::array<float, RECENT_FRAMES> wall{};
  double wallSum = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    cpu[i] = _recent[i].cpuMs;
    wall[i] = _recent[i].wallMs;
    wallSum += _recent[i].wallMs;
  }
  std::sort(cpu.begin(), cpu.begin() + static_cast<std::ptrdiff_t>(count));
  std::sort(wall.begin(), wall.begin() + static_cast<std::ptrdiff_t>(count));
  figures.frames = static_cast<int>(count);
  // 120 frames that took 2000 ms together give 120 * 1000 / 2000 = 60 fps.
  figures.fps = wallSum > 0.0 ? static_cast<double>(count) * 1e3 / wallSum : 0.0;
  figures.cpuMsP50 = RankOf(cpu, count, 0.5);
  figures.cpuMsP99 = RankOf(cpu, count, 0.99);
  figures.wallMsP99 = RankOf(wall, count, 0.99);
  figures.rssMb = ResidentMegabytes();
  return figures;
}

std::string FrameStats::ToJsonLine(const Figures& figures) {
  return fmt::format(
      R"({{"frames":{},"fps":{:.1f},"cpu_ms_p50":{:.2f},"cpu_ms_p99":{:.2f},"wall_ms_p99":{:.2f},"rss_mb":{:.1f}}})",
      figures.frames, figures.fps, figures.cpuMsP50, figures.cpuMsP99, figures.wallMsP99,
      figures.rssMb);
}

double FrameStats::ResidentMegabytes() {
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (file == nullptr) return 0.0;
  long pages = 0;
  long resident = 0;
  // The first two fields are the total and the resident size, both in pages, hence the page size
  // below.
  const int read = std::fscanf(file, "%ld %ld", &pages, &resident);
  std::fclose(file);
  if (read != 2) return 0.0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

}  // namespace engine
