#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/FrameWorkHistogram.h"

namespace frame_work_histogram_tests {

TEST(FrameWorkHistogram, ReadsTheMedianAndThe99thPercentileWithinHalfABin) {
  struct Case {
    const char* name;
    std::vector<double> frames;  // seconds
    double median, p99;
  };
  std::vector<double> oneToHundred;
  for (int i = 1; i <= 100; ++i) oneToHundred.push_back(i * 0.001);
  // 990 ordinary frames and 10 slow ones: the 99th percentile is still an ordinary frame, the 991st is not.
  std::vector<double> fewSlow(990, 0.004);
  fewSlow.insert(fewSlow.end(), 10, 0.030);
  std::vector<double> elevenSlow(989, 0.004);
  elevenSlow.insert(elevenSlow.end(), 11, 0.030);
  const Case cases[] = {
      {"nothing recorded", {}, 0, 0},
      {"one frame", {0.00812}, 0.00812, 0.00812},
      {"1 to 100 ms", oneToHundred, 0.050, 0.099},
      {"1 % slow", fewSlow, 0.004, 0.004},
      {"1.1 % slow", elevenSlow, 0.004, 0.030},
      // Past the last bin the longest frame stands for them.
      {"stalls past the bins", {0.004, 0.350, 0.900}, 0.900, 0.900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::FrameWorkHistogram h;
    for (double f : c.frames) h.Record(f);
    EXPECT_EQ(h.Count(), static_cast<std::int64_t>(c.frames.size()));
    const double halfBin = engine::FrameWorkHistogram::kBinSeconds / 2 + 1e-9;
    EXPECT_NEAR(h.Percentile(0.5), c.median, halfBin);
    EXPECT_NEAR(h.Percentile(0.99), c.p99, halfBin);
  }
}

}  // namespace frame_work_histogram_tests
