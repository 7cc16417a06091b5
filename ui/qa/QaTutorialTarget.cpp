/*
 * Reports to the QA trace where a tutorial target sits once it has stopped moving. Each watch is a
 * detached loop that measures the target's screen rectangle, feeds its centre to a stillness check
 * and writes an event when that check says so. It runs until its token is cancelled or the target
 * is destroyed.
 */
#include "ui/qa/QaTutorialTarget.h"

#include <fmt/format.h>

#include <utility>

#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceEvents.h"
#include "core/qa/QaTraceValues.h"
#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/qa/QaTraceLayout.h"

namespace qa_tutorial_target {

float SquaredDistance(engine::Vector2 a, engine::Vector2 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace qa_tutorial_target

bool QaTutorialTarget::Stillness::Step(engine::Vector2 centre, double now) {
  // Squared to match SquaredDistance: with a limit of 3 pixels, a move of (2, 2) gives 8 against 9
  // and counts as still, while (3, 1) gives 10 and counts as moved.
  const float limit = MovedPixels * MovedPixels;
  // Small moves don't update the reference point, so a slow drift adds up until it passes the
  // limit and restarts the wait. The first call only sets the reference.
  if (!last_ || qa_tutorial_target::SquaredDistance(centre, *last_) > limit) {
    last_ = centre;
    stableSince_ = now;
    return false;
  }
  if (now - stableSince_ < StableSeconds) return false;
  // A target that rests where it was last announced is not announced again, even if it moved in
  // between without coming to rest.
  if (announced_ && qa_tutorial_target::SquaredDistance(centre, *announced_) <= limit) return false;
  announced_ = centre;
  return true;
}

void QaTutorialTarget::Watch(const std::string& place, engine::RectTransform* rect, engine::CancellationToken token) {
  if (!QaTrace::Enabled() || !rect) return;
  // The coroutine outlives this call, so it owns a copy of the place and holds the target by a Ref
  // that tests false once the target is destroyed.
  engine::Task<> watching = WatchAsync(place, engine::Ref<engine::RectTransform>(rect), std::move(token));
  watching.Forget();
}

void QaTutorialTarget::Finished(std::string_view place, std::string_view state) {
  if (!QaTrace::Enabled()) return;
  QaTrace::Event(QaTraceEvents::TutorialTarget, fmt::format("place={} state={}", QaTraceValues::Clean(place), QaTraceValues::Clean(state)));
}

engine::Task<> QaTutorialTarget::WatchAsync(std::string place, engine::Ref<engine::RectTransform> rect,
                                            engine::CancellationToken token) {
  Stillness stillness;
  while (!token.IsCancellationRequested() && rect) {
    engine::Vector2 min, max;
    // A check without a usable rectangle skips the stillness step and leaves its state as it was.
    if (TryScreenRect(*rect, min, max)) {
      const engine::Vector2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
      // Time unaffected by the game's time scale.
      if (stillness.Step(centre, engine::Time::unscaledTimeAsDouble())) Announce(place, ShownState, centre, min, max);
    }
    try {
      co_await engine::Delay(CheckMilliseconds, engine::TimeKind::Unscaled, token);
    } catch (const engine::OperationCanceled&) {
      // Cancelling during the wait is a normal end, so the exception stays inside the forgotten
      // task.
      co_return;
    }
  }
}

void QaTutorialTarget::Announce(std::string_view place, std::string_view state, engine::Vector2 centre,
                                engine::Vector2 min, engine::Vector2 max) {
  const auto height = static_cast<float>(engine::Screen::height());
  const QaAdbPoint adb = QaTraceLayout::FromScreen(centre, height);
  // The y flip makes the engine's max.y the top edge. With a height of 1080, min (100, 200) and
  // max (300, 260) give adb=200,850 rect=100,820,300,880.
  const QaAdbPoint topLeft = QaTraceLayout::FromScreen({min.x, max.y}, height);
  const QaAdbPoint bottomRight = QaTraceLayout::FromScreen({max.x, min.y}, height);
  QaTrace::Event(QaTraceEvents::TutorialTarget,
                 fmt::format("place={} state={} adb={},{} rect={},{},{},{}", QaTraceValues::Clean(place), state, adb.x, adb.y, topLeft.x,
                             topLeft.y, bottomRight.x, bottomRight.y));
}

bool QaTutorialTarget::TryScreenRect(const engine::RectTransform& rect, engine::Vector2& min, engine::Vector2& max) {
  engine::ui::Canvas* canvas = rect.gameObject().GetComponentInParent<engine::ui::Canvas>();
  if (!canvas) return false;
  engine::ui::Canvas& root = canvas->rootCanvas();
  // An overlay canvas has its world coordinates in screen pixels already, which the null camera
  // tells the conversion.
  const engine::Camera* camera =
      root.renderMode == engine::ui::RenderMode::ScreenSpaceOverlay ? nullptr : root.worldCamera.get();
  Corners = rect.GetWorldCorners();
  // Corners run clockwise from the bottom left, so 0 and 2 are the opposite ends of the rectangle.
  min = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, Corners[0]);
  max = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, Corners[2]);
  // A target under two pixels wide or high, such as one scaled down to nothing, counts as not on
  // screen yet.
  return max.x - min.x >= 2 && max.y - min.y >= 2;
}
