#pragma once

#include <array>
#include <cstdint>

namespace engine {

// How long frames took, counted in fixed bins so that recording a frame allocates nothing: 0.1 ms bins up to
// 200 ms, and one bin for all the longer ones. A percentile reads the middle of its bin (within 0.05 ms), or the
// longest frame recorded once it falls past the last bin.
class FrameWorkHistogram {
 public:
  static constexpr double kBinSeconds = 0.0001;
  static constexpr int kBins = 2000;

  void Record(double seconds);
  std::int64_t Count() const { return count_; }
  // The frame time below which `fraction` (0 to 1) of the recorded frames lie: 0.5 the median, 0.99 the 99th
  // percentile. 0 when nothing is recorded.
  double Percentile(double fraction) const;

 private:
  // The last bin holds every frame of kBins × kBinSeconds or longer.
  std::array<std::int64_t, kBins + 1> bins_{};
  std::int64_t count_ = 0;
  double longest_ = 0;
};

}  // namespace engine
