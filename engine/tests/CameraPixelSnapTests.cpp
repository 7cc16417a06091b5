/*
 * Checks how SnappedToPixels rounds the position and size of an orthographic view so that its
 * picture moves by whole pixels. The tests take BoardView, shift or resize a copy, snap the views
 * and compare where a few world points land on screen. Unit turns pixels into world units for
 * those moves, while SamePicture and CommonShift do the comparing. Perspective views and views
 * without pixels must come back unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/camera/CameraView.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace camera_pixel_snap_tests {

using engine::CameraView;
using engine::Vector3;

// A board camera's lens: tilted down and turned, orthographic, on a 540 × 960 screen.
CameraView BoardView() {
  CameraView v;
  v.rotation = engine::Quaternion::Euler(30, 45, 0);
  v.orthographicSize = 9;
  v.aspect = 540.0f / 960.0f;
  v.pixelRect = {0, 0, 540, 960};
  v.position = {3.3f, 10.7f, -4.1f};
  // From a place already on the pixel grid, so that the moves below stay inside or cross its steps as meant.
  v.position = v.SnappedToPixels().position;
  return v;
}

// World units a pixel covers at the view's snapped size.
float Unit(const CameraView& v) {
  // orthographicSize is half the view's height, hence the 2: at size 9 on 960 pixels this is about
  // 18 / 960 = 0.01875 units.
  return 2 * v.SnappedToPixels().orthographicSize / v.pixelRect.height;
}

// The points differ in height and in place, so a change of scale shows as unequal shifts instead
// of passing for a move.
const Vector3 kPoints[] = {{0, 0, 0}, {2.5f, 0, -1.25f}, {-3, 0.5f, 4}, {6, 0, 6}};

bool SamePicture(const CameraView& a, const CameraView& b) {
  for (const Vector3& p : kPoints) {
    const Vector3 sa = a.WorldToScreenPoint(p), sb = b.WorldToScreenPoint(p);
    // Compared bit by bit, without tolerance: a still picture must not differ even in the last
    // digit. Depth is left out because a move along the view axis may change it.
    if (std::memcmp(&sa.x, &sb.x, sizeof sa.x) != 0 || std::memcmp(&sa.y, &sb.y, sizeof sa.y) != 0) return false;
  }
  return true;
}

// How many pixels every point moved on screen between the two views, when all moved alike (NaN otherwise).
engine::Vector2 CommonShift(const CameraView& a, const CameraView& b) {
  const Vector3 first = b.WorldToScreenPoint(kPoints[0]) - a.WorldToScreenPoint(kPoints[0]);
  for (const Vector3& p : kPoints) {
    const Vector3 d = b.WorldToScreenPoint(p) - a.WorldToScreenPoint(p);
    // NaN fails any EXPECT_NEAR, so a picture that stretched cannot pass as one that moved.
    if (std::abs(d.x - first.x) > 1e-3f || std::abs(d.y - first.y) > 1e-3f) return {NAN, NAN};
  }
  return {first.x, first.y};
}

TEST(CameraPixelSnap, AViewThatWaversWithinAPixelDrawsTheSamePictureAndOneThatMovesFartherMovesByWholePixels) {
  const CameraView rest = BoardView();
  const float unit = Unit(rest);
  // Moves go along the camera's own axes, where one unit length is exactly one pixel on screen;
  // along world axes the tilt would shorten them.
  const Vector3 right = rest.rotation * Vector3::right(), up = rest.rotation * Vector3::up();
  const Vector3 forward = rest.forward();
  struct Case {
    const char* name;
    Vector3 move;
    float sizeChange;
    bool samePicture;
    engine::Vector2 shift;  // in pixels, where the picture moves
  };
  // Moves round to the nearest pixel, and the picture goes the opposite way to the camera: 1.33
  // right gives -1 across, 2.75 down gives +3 up. A size step is 2 / 960 of the size, which shifts
  // an edge 480 pixels from the centre by one pixel.
  const Case cases[] = {
      {"a third of a pixel right and a quarter up", right * (0.33f * unit) + up * (0.25f * unit), 0, true, {}},
      {"a third of a pixel left and down", right * (-0.33f * unit) - up * (0.3f * unit), 0, true, {}},
      {"along the view axis only, by a third of a pixel", forward * (0.33f * unit), 0, true, {}},
      {"a size change of a third of a step", {}, 9 * 0.33f * 2 / 960, true, {}},
      {"a pixel and a third right", right * (1.33f * unit), 0, false, {-1, 0}},
      {"two pixels and three quarters down", up * (-2.75f * unit), 0, false, {0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraView moved = rest;
    moved.position = rest.position + c.move;
    moved.orthographicSize = rest.orthographicSize + c.sizeChange;
    EXPECT_EQ(SamePicture(rest.SnappedToPixels(), moved.SnappedToPixels()), c.samePicture);
    if (!c.samePicture) {
      const engine::Vector2 shift = CommonShift(rest.SnappedToPixels(), moved.SnappedToPixels());
      EXPECT_NEAR(shift.x, c.shift.x, 1e-3f);
      EXPECT_NEAR(shift.y, c.shift.y, 1e-3f);
    }
  }
}

TEST(CameraPixelSnap, AMoveAlongTheViewAxisLeavesTheOrthographicPictureWhereItWas) {
  const CameraView rest = BoardView();
  CameraView moved = rest;
  // 1.7 units is some 90 pixels' worth, so this is no move that rounding alone could hide.
  moved.position = rest.position + rest.forward() * 1.7f;
  const engine::Vector2 shift = CommonShift(rest.SnappedToPixels(), moved.SnappedToPixels());
  EXPECT_NEAR(shift.x, 0, 1e-3f);
  EXPECT_NEAR(shift.y, 0, 1e-3f);
}

TEST(CameraPixelSnap, TheSizeKeepsWithinHalfAStepThatMovesTheEdgesByAPixelAtAnyZoom) {
  for (const float size : {0.5f, 3.0f, 9.0f, 14.2f, 40.0f}) {
    SCOPED_TRACE(size);
    CameraView v = BoardView();
    v.orthographicSize = size;
    const float snapped = v.SnappedToPixels().orthographicSize;
    // The edge, 480 pixels from the centre, moves by at most half a pixel.
    EXPECT_LE(std::abs(480 * (1 - size / snapped)), 0.5f + 1e-3f);
    CameraView next = v;
    // One whole step from a snapped size must land on another size; a coarser grid would pass the
    // half-pixel check above less often and fail here.
    next.orthographicSize = snapped * (1 + 2.0f / 960);
    EXPECT_NE(next.SnappedToPixels().orthographicSize, snapped) << "a step further is the next size";
  }
}

TEST(CameraPixelSnap, APerspectiveViewOrOneWithNoPixelsIsLeftAsItIs) {
  CameraView perspective = BoardView();
  perspective.orthographic = false;
  // Off the pixel grid on purpose, so that any snapping would show. In perspective a pixel covers
  // more world the deeper it looks, so no single step fits.
  perspective.position = {1.234f, 5.678f, -9.1011f};
  CameraView empty = BoardView();
  // With a height of 0 there is no pixel size to divide by, so the view has to be passed through.
  empty.pixelRect = {0, 0, 0, 0};
  empty.position = {1.234f, 5.678f, -9.1011f};
  for (const CameraView& v : {perspective, empty}) {
    const CameraView s = v.SnappedToPixels();
    EXPECT_EQ(s.position, v.position);
    EXPECT_EQ(s.orthographicSize, v.orthographicSize);
  }
}

}  // namespace camera_pixel_snap_tests
