#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class RectTransform;
}

// Tells the QA harness where a tutorial step wants the tap: the target is announced once it has stood still
// for StableSeconds, and again only after it moved more than MovedPixels and stood still again. Lines:
// "tutorial_target" with "place=<place> state=shown adb=<x>,<y> rect=<left>,<top>,<right>,<bottom>" (adb
// coordinates), and "state=<state>" when the step ends.
class QaTutorialTarget {
 public:
  static constexpr int CheckMilliseconds = 100;
  static constexpr float StableSeconds = 0.25f;
  static constexpr float MovedPixels = 8.0f;
  static constexpr const char* ShownState = "shown";

  // The watcher's stillness test, fed the target's centre at each check.
  class Stillness {
   public:
    // Whether to announce the target now.
    bool Step(engine::Vector2 centre, double now);

   private:
    std::optional<engine::Vector2> last_;
    std::optional<engine::Vector2> announced_;
    double stableSince_ = 0;
  };

  // Switch-only. While the QA trace is on, watches `rect` (not awaited) until `token` is cancelled or the
  // rectangle is gone.
  static void Watch(const std::string& place, engine::RectTransform* rect, engine::CancellationToken token);
  // Switch-only. The tutorial step of `place` ended.
  static void Finished(std::string_view place, std::string_view state);

 private:
  static engine::Task<> WatchAsync(std::string place, engine::Ref<engine::RectTransform> rect,
                                   engine::CancellationToken token);
  static void Announce(std::string_view place, std::string_view state, engine::Vector2 centre, engine::Vector2 min,
                       engine::Vector2 max);
  static bool TryScreenRect(const engine::RectTransform& rect, engine::Vector2& min, engine::Vector2& max);

  static inline std::array<engine::Vector3, 4> Corners{};
};
