/*
 * Checks when PvpHistoryAutoShow asks to be shown and what a show then does, over a real
 * PvpHistoryController and hand-driven fakes for the run, the screen, the tutorial and the offline
 * attacks. The AutoShow fixture ties them together: Attacked() puts an unseen record in the
 * history and raises the resolved event, frames let a waiting request go out, and Show() drives
 * one show to its answer. Requests land in a list and opened screens in a counter, so the tests
 * can tell asking from showing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "features/liveops/pvp/PvpEventStorage.h"
#include "features/liveops/pvp/PvpHistoryAutoShow.h"
#include "features/liveops/pvp/PvpHistoryController.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"
#include "features/liveops/tests/PvpTestSupport.h"

namespace pvp_history_auto_show_tests {

using liveops_test_support::Utc;
using pvp_test_support::Params;
using pvp_test_support::ParamsRow;

const engine::DateTime kNow = Utc(2026, 5, 10, 12);

class OfflineAttacks final : public IPvpOfflineAttacksController {
 public:
  engine::Event<>& OnAttacksResolved() override { return resolved; }
  engine::Event<>& OnScheduleChanged() override { return changed; }
  engine::Task<> SimulateOfflineDaysAsync(std::int32_t) override { return engine::CompletedTask(); }
  engine::Event<> resolved;
  engine::Event<> changed;
};

class Tutorial final : public ITutorialController {
 public:
  bool TutorialIsActive() override { return active; }
  bool active = false;
};

class Ready final : public IGameReadiness {
 public:
  bool IsGameReady() const override { return true; }
};

// The auto-show over a real history on a clock at kNow, its requests counted.
struct AutoShow {
  AutoShow()
      : run(std::make_shared<pvp_test_support::Run>()),
        offline(std::make_shared<OfflineAttacks>()),
        storage(std::make_shared<PvpEventStorage>()),
        history(std::make_shared<PvpHistoryController>(Params("[" + ParamsRow() + "]"), storage)),
        screen(std::make_shared<pvp_test_support::Screen>()),
        tutorial(std::make_shared<Tutorial>()),
        show(run, offline, history, screen,
             engine::di::Lazy<ITutorialController>([t = tutorial]() -> std::shared_ptr<ITutorialController> { return t; }),
             std::make_shared<Ready>()) {
    clock.At(kNow);
    // Subscribed before a test calls Initialize, so a request raised right at the start would be
    // counted too.
    show.OnFeatureAutoShowRequested().Subscribe([this](const std::string& type) { requests.push_back(type); });
  }
  void Attacked() {
    PvpAttackRecord record;
    // The id comes from the number of records, giving a0, then a1, because the history keeps one
    // record per opponent and a repeated id would replace the earlier attack.
    record.Opponent.Id = "a" + std::to_string(history->Records().size());
    record.TimeUtc = kNow - engine::TimeSpan::FromHours(1);
    record.Outcome = EPvpFightOutcome::PlayerLost;
    record.IsOfflineAttack = true;
    record.IsNew = true;
    // The record goes in before the event is raised, so a listener that looks at the history finds
    // the new attack.
    history->Append({record});
    offline->resolved.Raise();
  }
  bool Show() {
    engine::Task<bool> shown = show.ShowAutoAsync();
    EXPECT_TRUE(clock.h.RunUntil([&] { return shown.IsCompleted(); }, 10));
    return shown.Result();
  }
  liveops_test_support::ClockedHarness clock;
  std::shared_ptr<pvp_test_support::Run> run;
  std::shared_ptr<OfflineAttacks> offline;
  std::shared_ptr<PvpEventStorage> storage;
  std::shared_ptr<PvpHistoryController> history;
  std::shared_ptr<pvp_test_support::Screen> screen;
  std::shared_ptr<Tutorial> tutorial;
  // Built from the members above it, and members are initialised in declaration order, so it has
  // to stay below them.
  PvpHistoryAutoShow show;
  std::vector<std::string> requests;
};

TEST(PvpHistoryAutoShowTest, UnseenAttacksAreAnnouncedOnceNoTutorialRuns) {
  AutoShow a;
  EXPECT_EQ(a.show.FeatureId(), "PvpHistoryLogin");
  EXPECT_EQ(a.show.Type(), "");
  a.show.Initialize();
  a.clock.h.RunFrames(3);
  EXPECT_TRUE(a.requests.empty()) << "nothing new at the start";

  a.tutorial->active = true;
  a.Attacked();
  a.clock.h.RunFrames(5);
  EXPECT_TRUE(a.requests.empty()) << "not while a tutorial runs";
  // The attack made during the tutorial isn't lost: ending the tutorial lets its request out
  // without a second event.
  a.tutorial->active = false;
  a.clock.h.RunFrames(2);
  EXPECT_EQ(a.requests, (std::vector<std::string>{""}));

  a.run->active = false;
  a.Attacked();
  a.clock.h.RunFrames(3);
  EXPECT_EQ(a.requests.size(), 1u) << "no request outside a run";
  EXPECT_FALSE(a.Show());
  EXPECT_EQ(a.screen->loginShows, 0);
}

TEST(PvpHistoryAutoShowTest, AShowOpensTheLoginHistoryOnlyWhileAttacksAreUnseenAndAFailureAnswersFalse) {
  AutoShow a;
  a.show.Initialize();
  a.Attacked();
  EXPECT_TRUE(a.Show());
  EXPECT_EQ(a.screen->loginShows, 1);

  a.history->MarkSeen();
  EXPECT_FALSE(a.Show()) << "the History tab was opened in the meantime";
  EXPECT_EQ(a.screen->loginShows, 1);

  engine::LogCapture log;
  a.Attacked();
  a.screen->failLogin = true;
  EXPECT_FALSE(a.Show());
  EXPECT_TRUE(log.ContainsPart("[PvpHistoryAutoShow] The login history could not be shown: ")) << log.Dump();

  // Counted here because the attacks above may have made requests of their own; only growth after
  // Dispose matters.
  const std::size_t before = a.requests.size();
  a.show.Dispose();
  a.Attacked();
  a.clock.h.RunFrames(3);
  EXPECT_EQ(a.requests.size(), before) << "disposal ends the waiting requests and takes no new ones";
}

}  // namespace pvp_history_auto_show_tests
