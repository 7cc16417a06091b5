/*
 * Boots the game at chosen UTC moments and checks which live events the calendar runs, which
 * periods it saves, and that the shared information window opens and closes. The start time passed
 * to Boot decides the outcome, so each date sits just before, inside or after the sprint's period.
 * Active events are read from the service while the game runs, and the saved period ids after
 * Quit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "features/liveops/bots/IBotsController.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/eventinfo/EventInfoWindowView.h"
#include "features/liveops/eventinfo/IEventInfoWindowController.h"
#include "ui/IViewProvider.h"

namespace liveops_in_game_test {

class LiveOpsInGameTest : public BootedGameRuns {
 protected:
  // Callers compare the whole vector, so the order of the ids matters as well as their presence.
  static std::vector<std::string> ActiveEvents() {
    return ServiceLocator::Instance()->Get<IEventsCalendarController>()->GetActiveEventIds();
  }
  engine::Json SavedCalendar() const { return ReadSave("EventsCalendarModel"); }
};

// A fresh start runs the race at once and the April sprint from its first minute; a launch after the
// sprint's end completes it.
TEST_F(LiveOpsInGameTest, TheCalendarStartsTheRaceAndTheSprintAndALaterLaunchCompletesTheSprint) {
  // Created before the boot, because the loading lines checked below are written during it.
  engine::LogCapture log;
  {
    // One minute before April begins, so the sprint is still absent from the first list.
    auto h = Boot(engine::DateTime(2026, 3, 31, 23, 59, 0, 0, engine::DateTimeKind::Utc));
    for (const char* line : {"[EventsCalendarDataProvider] Loaded 4 calendar periods",
                             "[BotsCommonDataProvider] Loaded 4 bot groups",
                             "[BotsProfileDataProvider] Loaded 16 nicknames"})
      EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(ActiveEvents(), (std::vector<std::string>{"rat_race", "street_king", "pvp_season"}));

    // The bots are reachable: one rolled from a stage's group, named from the nickname table.
    auto bots = ServiceLocator::Instance()->Get<IBotsController>();
    ASSERT_TRUE(bots);
    const std::optional<std::string> bot = bots->CreateBot("rat_race", "rr_easy", 1, nullptr, nullptr);
    ASSERT_TRUE(bot);
    // The race's first stage already holds rr_easy_0 and rr_easy_1.
    EXPECT_EQ(*bot, "rr_easy_2");
    // Searching backwards from position 0 makes this a prefix test: it gives 0 when the key begins
    // with "Bots/" and npos otherwise.
    EXPECT_EQ(bots->GetBotNicknameKey(*bot).rfind("Bots/", 0), 0u) << bots->GetBotNicknameKey(*bot);
    EXPECT_GE(bots->GetBotPoints(*bot), 0);
    // Takes the extra bot out again so that it does not linger through the rest of the run.
    bots->RemoveBot(*bot);

    h->SetStep(1);
    // Carries the clock over midnight: 23:59:00 plus 120 seconds is 00:01:00 on April 1, and the
    // sprint joins the end of the list.
    h->RunFor(120);
    EXPECT_EQ(ActiveEvents(), (std::vector<std::string>{"rat_race", "street_king", "pvp_season", "rat_race_sprint"}));
    Quit(*h);
  }
  // The save holds period ids, not event ids: rat_race_sprint appears as rr_sprint_2026_04.
  EXPECT_EQ(SavedCalendar()["StartedPeriodIds"], engine::Json::parse(R"(["rr_main", "sk_s1", "pvp_s1", "rr_sprint_2026_04"])"));

  // The sprint ends as April 8 begins, so this launch comes a day and a half too late for it.
  auto h = Boot(engine::DateTime(2026, 4, 9, 12, 0, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(ActiveEvents(), (std::vector<std::string>{"rat_race", "street_king", "pvp_season"}));
  Quit(*h);
  // Completing the sprint also removes its period from the save, not just from the active list.
  EXPECT_EQ(SavedCalendar()["StartedPeriodIds"], engine::Json::parse(R"(["rr_main", "sk_s1", "pvp_s1"])"));
}

// An hour before the sprint's end is too late to join it.
TEST_F(LiveOpsInGameTest, ALaunchInTheSprintsLastHourDoesNotStartIt) {
  engine::LogCapture log;
  auto h = Boot(engine::DateTime(2026, 4, 7, 23, 0, 0, 0, engine::DateTimeKind::Utc));
  // The boot's own seconds come off the hour.
  bool refused = false;
  // The minutes left depend on how long the boot took, so the line is matched by the text before
  // and after the number.
  for (const std::string& line : log.Lines())
    refused |= line.rfind("[EventsCalendarController] Event rat_race_sprint (PeriodId=rr_sprint_2026_04) not starting: "
                          "only ", 0) == 0 &&
               line.find(" minutes left") != std::string::npos;
  EXPECT_TRUE(refused) << log.Dump();
  EXPECT_EQ(ActiveEvents(), (std::vector<std::string>{"rat_race", "street_king", "pvp_season"}));
  Quit(*h);
}

// The rat race's rules open in the shared information window, in the player's language.
TEST_F(LiveOpsInGameTest, TheInfoWindowOpensWithTheRaceRules) {
  auto h = Boot(start);
  auto window = ServiceLocator::Instance()->Get<IEventInfoWindowController>();
  ASSERT_TRUE(window);
  // The fields hold localization keys in the window's order; the first one feeds texts[0], read
  // below as "HOW TO PLAY".
  EventInfoWindowData rules{"LiveOps/ratrace.info.howto",          "LiveOps/ratrace.info.common.title",
                            "LiveOps/ratrace.info.common.description", "LiveOps/ratrace.info.personal.title",
                            "LiveOps/ratrace.info.personal.description", "LiveOps/ratrace.info.competition.title",
                            "LiveOps/ratrace.info.competition.description", "LiveOps/ratrace.info.restart.title",
                            "LiveOps/ratrace.info.restart.description"};
  window->Show(rules);
  auto views = ServiceLocator::Instance()->Get<IViewProvider>();
  EventInfoWindowView* view = nullptr;
  // TryGet must come first: the view is null until it succeeds, and the second test dereferences
  // it.
  ASSERT_TRUE(h->PumpRealTime([&] { return views->TryGet(view) && view->gameObject().activeInHierarchy(); }, 30));
  ASSERT_TRUE(view->texts[0]);
  h->RunFrames(2);
  EXPECT_EQ(view->texts[0]->gameObject().GetComponent<engine::ui::Text>()->text(), "HOW TO PLAY");
  // Invokes the click handler directly and runs no frames before the check, so the window must
  // close within the call itself.
  view->closeButton->onClick.Invoke();
  EXPECT_FALSE(view->gameObject().activeSelf());
  Quit(*h);
}

}  // namespace liveops_in_game_test
