/*
 * Checks the text that TooltipLapEventController builds from a list of game events. Each case
 * builds its events through one helper, passes them with two colours to the static LapEventsText,
 * and compares the whole string, so order, colour tags and blank lines are checked together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/events/EventData.h"
#include "board/events/GameEventInfoData.h"
#include "board/events/GameEventSO.h"
#include "board/events/GameEventTypes.h"
#include "hud/tooltips/TooltipLapEventController.h"

namespace tooltip_lap_event_controller_tests {

// An event kind whose description is the test's own.
class LapTextEvent final : public GameEventKind<LapTextEvent> {
 public:
  std::string description;
  std::string GetDescription() const override { return description; }
};

// Only the type, impact and description vary between cases; id and subtype are the same for every
// event, so they cannot explain a difference in the text. The impact travels as the number in
// `Relation`, from which the event info is built.
std::shared_ptr<GameEventSO> LapTextEventOf(const char* type, EGameEventImpact impact,
                                            std::string description) {
  EventData row;
  row.Id = 150;
  row.Type = type;
  row.Subtype = "ChangeFee";
  row.Relation = static_cast<std::int32_t>(impact);
  auto event = std::make_shared<LapTextEvent>();
  event->eventInfo = std::make_shared<GameEventInfoData>(row);
  event->description = std::move(description);
  return event;
}

// The expected strings spell these values out, so changing a colour here means changing them too.
constexpr const char* kGreen = "#00C853";
constexpr const char* kRed = "#D50000";

struct LapTextCase {
  const char* name;
  std::vector<std::shared_ptr<GameEventSO>> events;
  std::string expected;
};

// The good lap events come first in the fresh colour, then the bad ones in the alert colour, each in the
// manager's order with a blank line between any two; neutral ones, one-off ones and holes are left out.
TEST(TooltipLapEventControllerTest, TheLapTextListsTheGoodLapEventsThenTheBadOnesInTheirColours) {
  // In the mixed case "Police raids" is first in the list but third in the text, because both good
  // events go before it. The nullptr entry is the hole.
  const std::vector<LapTextCase> cases = {
      {"good and bad mixed",
       {LapTextEventOf("Lap", EGameEventImpact::Bad, "Police raids"),
        LapTextEventOf("Lap", EGameEventImpact::Good, "Fees up"),
        LapTextEventOf("Lap", EGameEventImpact::Neutral, "Rain"),
        LapTextEventOf("Once", EGameEventImpact::Good, "A gift"), nullptr,
        LapTextEventOf("Lap", EGameEventImpact::Good, "Goods dearer"),
        LapTextEventOf("Lap", EGameEventImpact::Bad, "Strike")},
       "<color=#00C853>Fees up</color>\n\n<color=#00C853>Goods dearer</color>\n\n"
       "<color=#D50000>Police raids</color>\n\n<color=#D50000>Strike</color>"},
      {"only a bad one, without a blank line before it",
       {LapTextEventOf("Lap", EGameEventImpact::Bad, "Police raids")},
       "<color=#D50000>Police raids</color>"},
      {"only a good one", {LapTextEventOf("Lap", EGameEventImpact::Good, "Fees up")},
       "<color=#00C853>Fees up</color>"},
      {"only neutral and one-off events",
       {LapTextEventOf("Lap", EGameEventImpact::Neutral, "Rain"),
        LapTextEventOf("Once", EGameEventImpact::Bad, "A fine")},
       ""},
      {"none", {}, ""},
  };
  for (const LapTextCase& c : cases) {
    // Names the failing case, as all of them share one EXPECT_EQ.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TooltipLapEventController::LapEventsText(c.events, kGreen, kRed), c.expected);
  }
}

}  // namespace tooltip_lap_event_controller_tests
