/*
 * Keeps the durations of recent frames and the latest draw counts, and turns them into a few text
 * lines over the frame. RecordFrame and RecordDraws supply the figures, Lines formats them for the
 * current mode, and Draw adds nothing while the monitor is disabled.
 */
#include "engine/backend/FrameMonitor.h"

#include <fmt/format.h>
#include <algorithm>
#include <numeric>

#include "engine/Application.h"

namespace engine {

void FrameMonitor::Cycle() {
  if (!enabled_) {
    enabled_ = true;
    // Switching on starts at the first mode again, whatever mode was left behind.
    mode_ = Mode::FrameRate;
    return;
  }
  switch (mode_) {
    case Mode::FrameRate:
      mode_ = Mode::FrameRateAndMemory;
      break;
    case Mode::FrameRateAndMemory:
      mode_ = Mode::Everything;
      break;
    case Mode::Everything:
      enabled_ = false;
      break;
  }
}

void FrameMonitor::RecordFrame(double seconds) {
  // Once 60 durations are held, each new one pushes out the oldest.
  frames_.push_back(seconds);
  while (frames_.size() > kWindow) frames_.pop_front();
}

void FrameMonitor::RecordDraws(int cameras, int renderers, std::size_t triangles) {
  cameras_ = cameras;
  renderers_ = renderers;
  triangles_ = triangles;
}

double FrameMonitor::AverageFrameSeconds() const {
  if (frames_.empty()) return 0;
  return std::accumulate(frames_.begin(), frames_.end(), 0.0) / static_cast<double>(frames_.size());
}

double FrameMonitor::WorstFrameSeconds() const {
  return frames_.empty() ? 0 : *std::max_element(frames_.begin(), frames_.end());
}

double FrameMonitor::FramesPerSecond() const {
  const double average = AverageFrameSeconds();
  // The rate comes from the mean duration: frames of 10 ms and 30 ms average 20 ms, so 50 FPS.
  // With no samples the average is 0 and so is the rate.
  return average > 0 ? 1.0 / average : 0;
}

std::int64_t FrameMonitor::MemoryBytes() {
  return Application::ManagedHeapBytes();
}

std::vector<std::string> FrameMonitor::Lines() const {
  std::vector<std::string> lines;
  lines.push_back(fmt::format("FPS {:.0f}  {:.2f} ms", FramesPerSecond(), AverageFrameSeconds() * 1000));
  if (mode_ != Mode::FrameRate) {
    const auto bytes = MemoryBytes();
    lines.push_back(bytes < 0 ? std::string("MEM -1") : fmt::format("MEM {:.1f} MB", bytes / 1048576.0));
  }
  if (mode_ == Mode::Everything) {
    lines.push_back(fmt::format("WORST {:.2f} ms", WorstFrameSeconds() * 1000));
    lines.push_back(fmt::format("CAM {}  REN {}  TRI {}", cameras_, renderers_, triangles_));
  }
  return lines;
}

void FrameMonitor::Draw(DrawList& list) const {
  if (!enabled_) return;
  const auto lines = Lines();
  constexpr float kLine = 16;
  // The box grows with the text: four lines give a height of 16 × 4 + 6 = 70.
  list.AddRect(Rect(4, 4, 190, kLine * static_cast<float>(lines.size()) + 6), {0, 0, 0, 160});
  float y = 7;
  for (const auto& line : lines) {
    list.AddText(line, {9, y}, 14, {120, 255, 120, 255});
    y += kLine;
  }
}

}  // namespace engine
