/*
 * Checks how screen points turn into adb pixels, and what TryAdb leaves in its output when given a
 * null pointer.
 */
#include "ui/qa/QaTraceLayout.h"

#include <gtest/gtest.h>

namespace qa_trace_layout_tests {

// adb counts y from the top; halves round to the even pixel.
TEST(QaTraceLayoutTest, ScreenPointsBecomeAdbPointsFromTheTopLeft) {
  const struct {
    engine::Vector2 screen;
    float height;
    QaAdbPoint adb;
  } cases[] = {
      {{200.0f, 600.0f}, 2400.0f, {200, 1800}},
      {{0.0f, 0.0f}, 2400.0f, {0, 2400}},
      {{540.5f, 1199.5f}, 2400.0f, {540, 1200}},
      {{541.5f, 1200.5f}, 2400.0f, {542, 1200}},
      {{1079.6f, 2399.6f}, 2400.0f, {1080, 0}},
  };
  for (const auto& c : cases) {
    // For {540.5, 1199.5} at height 2400, 540.5 gives 540, and 2400 - 1199.5 = 1200.5 gives 1200.
    const QaAdbPoint adb = QaTraceLayout::FromScreen(c.screen, c.height);
    EXPECT_EQ(adb, c.adb) << c.screen.x << "," << c.screen.y << " -> " << adb.x << "," << adb.y;
  }
  // Starts non-zero to show that a failed TryAdb resets its output.
  QaAdbPoint adb{7, 7};
  EXPECT_FALSE(QaTraceLayout::TryAdb(nullptr, {1.0f, 2.0f, 3.0f}, adb));
  EXPECT_EQ(adb, (QaAdbPoint{0, 0}));
}

}  // namespace qa_trace_layout_tests
