/*
 * Turns passed-tile play events into points for one race event. The factory checks the goal text,
 * reads the number behind its prefix and returns a tracker that is already subscribed. From then
 * on each PlayEvent_PassTile makes the tracker raise OnPointsEarned with its event id and its
 * fixed points, until Dispose ends the subscription.
 */
#include "features/liveops/ratrace/RatRaceGoalTrackers.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/Log.h"
#include "features/liveops/ratrace/RatRaceText.h"

namespace {

constexpr std::string_view kPassTilePrefix = "PassTile";

bool GoalStartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  // The cast to unsigned char matters: std::tolower has undefined behaviour for a negative char.
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

}  // namespace

RatRaceGoalTrackerPassTile::RatRaceGoalTrackerPassTile(std::string eventId, std::int32_t pointsPerTile)
    : _eventId(std::move(eventId)), _pointsPerTile(pointsPerTile) {}

std::shared_ptr<RatRaceGoalTrackerPassTile> RatRaceGoalTrackerPassTile::Start(std::string eventId,
                                                                              std::int32_t pointsPerTile) {
  auto tracker = std::make_shared<RatRaceGoalTrackerPassTile>(std::move(eventId), pointsPerTile);
  // A listener may dispose and drop the tracker while it raises: the raise holds it (and the event id it
  // passes) until every listener has run.
  std::weak_ptr<RatRaceGoalTrackerPassTile> weak = tracker;
  // The handler captures only a weak pointer, so the subscription does not keep the tracker alive
  // and its destructor can run. The raw pointer is the key Dispose unsubscribes with.
  MEvent::Subscribe<PlayEvent_PassTile>(tracker.get(), [weak](const PlayEvent_PassTile&) {
    if (const auto self = weak.lock()) {
      const std::string eventId = self->_eventId;
      self->_onPointsEarned.Raise(eventId, self->_pointsPerTile);
    }
  });
  tracker->_subscribed = true;
  return tracker;
}

RatRaceGoalTrackerPassTile::~RatRaceGoalTrackerPassTile() { Dispose(); }

void RatRaceGoalTrackerPassTile::Dispose() {
  _onPointsEarned.Clear();
  // An explicit Dispose is followed by the destructor's, so the second pass stops here.
  if (!_subscribed) return;
  _subscribed = false;
  MEvent::Unsubscribe<PlayEvent_PassTile>(this);
}

std::shared_ptr<IRatRaceGoalTracker> RatRaceGoalTrackerFactory::Create(const std::string& eventId,
                                                                       const std::string& goalProgress) {
  // A blank goal gives null without a warning; callers must check for it.
  if (rat_race_text::IsBlank(goalProgress)) return nullptr;
  if (!GoalStartsWithIgnoringCase(goalProgress, kPassTilePrefix)) {
    engine::Log::Warning("[RatRaceGoalTrackerFactory] Unsupported goal type: " + goalProgress);
    return nullptr;
  }
  // For "PassTile5" the remainder is "5", so each tile earns 5; "passtile0" falls back to 1.
  const std::optional<std::int32_t> points =
      rat_race_text::PositiveInt(std::string_view(goalProgress).substr(kPassTilePrefix.size()));
  if (!points) engine::Log::Warning("[RatRaceGoalTrackerFactory] Invalid " + goalProgress + ", using 1");
  return RatRaceGoalTrackerPassTile::Start(eventId, points.value_or(1));
}
