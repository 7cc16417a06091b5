#include "engine/backend/FrameWorkHistogram.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameWorkHistogram::Record(double seconds) {
  const double bin = std::floor(std::max(0.0, seconds) / kBinSeconds);
  ++bins_[bin >= kBins ? kBins : static_cast<int>(bin)];
  ++count_;
  longest_ = std::max(longest_, seconds);
}

double FrameWorkHistogram::Percentile(double fraction) const {
  if (count_ == 0) return 0;
  // The rank of the frame asked for, counted from 1: the smallest frame that at least `fraction` of all reach.
  const auto rank =
      std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(std::clamp(fraction, 0.0, 1.0) * count_)));
  std::int64_t seen = 0;
  for (int i = 0; i < kBins; ++i) {
    seen += bins_[i];
    if (seen >= rank) return std::min((i + 0.5) * kBinSeconds, longest_);
  }
  return longest_;
}

}  // namespace engine
