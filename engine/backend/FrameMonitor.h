#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// The frame-rate overlay of development builds: frame time over the last second of frames, and in the
// fuller modes memory and draw counts. Off by default.
class FrameMonitor {
 public:
  enum class Mode { FrameRate, FrameRateAndMemory, Everything };

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  Mode mode() const { return mode_; }
  void SetMode(Mode mode) { mode_ = mode; }
  // Off → frame rate → + memory → everything → off (Ctrl+G).
  void Cycle();

  // Real seconds one frame took, begin to presented.
  void RecordFrame(double seconds);
  void RecordDraws(int cameras, int renderers, std::size_t triangles);
  double AverageFrameSeconds() const;
  double WorstFrameSeconds() const;
  double FramesPerSecond() const;
  std::size_t SampleCount() const { return frames_.size(); }
  // -1 when unknown.
  static std::int64_t MemoryBytes();

  std::vector<std::string> Lines() const;
  void Draw(DrawList& list) const;

 private:
  static constexpr std::size_t kWindow = 60;
  bool enabled_ = false;
  Mode mode_ = Mode::FrameRate;
  std::deque<double> frames_;
  int cameras_ = 0;
  int renderers_ = 0;
  std::size_t triangles_ = 0;
};

}  // namespace engine
