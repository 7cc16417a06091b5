/*
 * Runs a DemandLoader against a fake asset manager, a spinner that writes a journal and popups
 * with scripted answers, on a clock that moves 0.05 s a frame. The spinner and the manager write
 * to one vector, so a test can check the order of a whole cover: lock, push, show, then pop, hide,
 * unlock. A test sets sizes, failing labels or held loads first, starts a guarded call, runs
 * frames, and then reads the journal and the recorded requests. The scripted answers decide
 * whether a wait that has run out of time begins again or fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DemandLoader.h"
#include "content/tests/FakeRemoteAssets.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "tests/support/Harness.h"

namespace demand_loader_cover_tests {

using ::testing::ElementsAre;
using content_testing::FakeRemoteAssets;

// Writes its calls into the manager's journal, so that one list shows the whole cover in order.
struct JournalSpinner final : ILoadingSpinner {
  explicit JournalSpinner(std::vector<std::string>& j) : journal(j) {}
  void Show() override { journal.push_back("show"); }
  engine::Task<> Hide() override {
    journal.push_back("hide");
    return engine::CompletedTask();
  }
  void LockInput() override { journal.push_back("lock"); }
  void UnlockInput() override { journal.push_back("unlock"); }
  // Refers to the vector inside FakeRemoteAssets, so that object must outlive the spinner. The
  // fixture declares `assets` before `loader`, so its pointer is still alive while the loader is
  // destroyed.
  std::vector<std::string>& journal;
};

// Answers each choice with the next scripted answer.
struct ScriptedPopups final : IContentPopups {
  engine::Task<bool> ShowProgress(const std::string&, const std::string&, float) override {
    return engine::Task<bool>::FromResult(true);
  }
  void UpdateProgress(const std::string&, const std::string&, float) override {}
  void ForceClose() override {}
  engine::Task<bool> AskChoice(const std::string& description, const std::string& confirm,
                               const std::string& cancel) override {
    asked.push_back(description + " | " + confirm + " | " + cancel);
    // An empty script answers false, so a test has to list a `true` for each retry it wants
    // accepted.
    const bool answer = answers.empty() ? false : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return engine::Task<bool>::FromResult(answer);
  }
  std::vector<bool> answers;
  std::vector<std::string> asked;
};

class CoverTest : public ::testing::Test {
 protected:
  CoverTest() { h.Boot(); }
  // Ends on success and on failure alike, because a failed task also counts as completed; a test
  // tells the two apart with IsFailed afterwards.
  void Settle(engine::Task<>& task, int frames = 100'000) { h.RunUntil([&] { return task.IsCompleted(); }, frames); }

  testing_support::Harness h{0.05};
  std::shared_ptr<FakeRemoteAssets> assets = std::make_shared<FakeRemoteAssets>();
  std::shared_ptr<ScriptedPopups> popups = std::make_shared<ScriptedPopups>();
  // Declared last because members are built in order: it takes `assets` and its journal, and its
  // lambda reads `popups`. It is built before h.Boot(), which runs in the constructor's body.
  DemandLoader loader{assets, std::make_shared<JournalSpinner>(assets->journal),
                      engine::di::Lazy<IContentPopups>([this] { return std::shared_ptr<IContentPopups>(popups); })};
};

TEST_F(CoverTest, ADownloadShowsTheSpinnerAtOnceAndPaintsAFrameBeforeLoading) {
  // A size above zero is what brings the spinner at once; the next test leaves it at 0 and gets
  // the delayed one.
  assets->downloadSize = 4096;
  assets->holdLoads = true;
  auto ready = loader.EnsureReadyAsync({"feature_shop"});
  EXPECT_THAT(assets->journal, ElementsAre("lock", "push", "show"));
  EXPECT_TRUE(assets->requests.empty()) << "the spinner is drawn first";
  h.RunFrames(1);
  ASSERT_EQ(assets->requests.size(), 1u);
  EXPECT_EQ(assets->requests[0].priority, EAddressablePriority::Low);
  EXPECT_FALSE(assets->requests[0].yieldToPriorityLoads);
  assets->CompleteHeld();
  Settle(ready);
  EXPECT_THAT(assets->journal, ElementsAre("lock", "push", "show", "pop", "hide", "unlock"));
}

TEST_F(CoverTest, ACachedLoadShowsTheSpinnerOnlyAfterHalfASecond) {
  assets->holdLoads = true;
  auto quick = loader.EnsureReadyAsync({"feature_shop"});
  // 0.3 s is short of the half second, so neither show nor hide is written, yet the lock and the
  // push still come at the start.
  h.RunFor(0.3);
  assets->CompleteHeld();
  Settle(quick);
  EXPECT_THAT(assets->journal, ElementsAre("lock", "push", "pop", "unlock"));

  assets->journal.clear();
  auto slow = loader.EnsureReadyAsync({"feature_quests"});
  h.RunFor(0.7);
  EXPECT_THAT(assets->journal, ElementsAre("lock", "push", "show"));
  assets->CompleteHeld();
  Settle(slow);
  EXPECT_THAT(assets->journal, ElementsAre("lock", "push", "show", "pop", "hide", "unlock"));

  // Nothing pending: no cover for a plain wait, always a cover around a guarded load.
  assets->journal.clear();
  // The quick load above left feature_shop loaded, and the blank label adds nothing to wait for,
  // so the task is complete on return.
  EXPECT_TRUE(loader.EnsureReadyAsync({"feature_shop", " "}).IsCompleted());
  bool loaded = false;
  auto scene = loader.LoadGuardedAsync({"feature_shop"}, [&]() -> engine::Task<> {
    loaded = true;
    co_return;
  });
  // holdLoads is still on, so a load request would wait for CompleteHeld; this ends because the
  // label is already loaded.
  Settle(scene);
  EXPECT_TRUE(loaded);
  EXPECT_THAT(assets->journal, ElementsAre("lock", "push", "pop", "unlock"));
}

TEST_F(CoverTest, AnUnknownLabelEndsTheCoverAtOnceWithItsName) {
  assets->unknown = {"feature_moon"};
  engine::LogCapture log;
  auto ready = loader.EnsureReadyAsync({"feature_shop", "feature_moon"});
  Settle(ready);
  ASSERT_TRUE(ready.IsFailed());
  EXPECT_THROW(ready.Result(), engine::InvalidOperation);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[DemandLoader] Requested label(s) not found in the current Addressables catalog (typo, "
                           "renamed label, or missing content build) — giving up: [feature_moon]"))
      << log.Dump();
  // Labels are checked before anything is loaded, so not even the known feature_shop was
  // requested.
  EXPECT_TRUE(assets->requests.empty());
  EXPECT_EQ(assets->journal.back(), "unlock");

  bool opened = false;
  // The same missing label fails EnsureReadyAsync, but here the caller gets a task that ends
  // normally and only the skipped callback shows the failure.
  auto open = loader.OpenGuardedAsync({"feature_moon"}, [&]() -> engine::Task<> {
    opened = true;
    co_return;
  });
  Settle(open);
  EXPECT_FALSE(open.IsFailed());
  EXPECT_FALSE(opened);
}

TEST_F(CoverTest, AFailingLoadRetriesAfterOneTwoFourEightEightSecondsAndAtOnceOnFocus) {
  assets->failing = {"feature_pvp"};
  auto ready = loader.EnsureReadyAsync({"feature_pvp"});
  // With those waits the attempts fall at about 0, 1, 3, 7, 15 and 23 s, so 24 s holds six of them
  // and the next is due near 31 s.
  h.RunFor(24);
  const auto& t = assets->requestTimes;
  ASSERT_GE(t.size(), 6u);
  const std::vector<double> gaps = {1, 2, 4, 8, 8};
  for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(t[i + 1] - t[i], gaps[i], 0.35) << i;
  const std::size_t before = t.size();
  // At about 26 s the loop is deep in an 8 s wait, so an attempt within the next half second can
  // come only from the focus change.
  h.RunFor(2);
  h.SetFocus(false);
  h.SetFocus(true);
  h.RunFor(0.5);
  ASSERT_EQ(t.size(), before + 1) << "focus regained: tried again at once";
  h.RunFor(1.2);
  EXPECT_EQ(t.size(), before + 2) << "and the next wait is 1 s again";
  assets->failing.clear();
  Settle(ready);
  EXPECT_FALSE(ready.IsFailed());
  EXPECT_EQ(assets->journal.back(), "unlock");
}

TEST_F(CoverTest, ACoverStillWaitingAfterAMinuteAsksAndFailsWithATimeOutWhenDeclined) {
  assets->failing = {"feature_raid"};
  // The first answer buys a second minute under a new cover; the second one ends the wait.
  popups->answers = {true, false};
  engine::LogCapture log;
  auto ready = loader.EnsureReadyAsync({"feature_raid"});
  h.RunFor(59);
  EXPECT_TRUE(popups->asked.empty());
  h.RunFor(1.5);
  ASSERT_EQ(popups->asked.size(), 1u);
  EXPECT_EQ(popups->asked[0], "PopupInfo/retry_popup_description | PopupInfo/retry_popup_ok | PopupInfo/modal.no");
  EXPECT_EQ(std::count(assets->journal.begin(), assets->journal.end(), "unlock"), 1) << "the cover ended first";
  EXPECT_EQ(std::count(assets->journal.begin(), assets->journal.end(), "lock"), 2) << "then covered again";
  const std::size_t attempts = assets->requests.size();
  // The second minute began at about 60 s and the clock now stands near 60.5 s, so 61 s more
  // passes its end at about 120 s.
  h.RunFor(61);
  ASSERT_TRUE(ready.IsCompleted());
  ASSERT_TRUE(ready.IsFailed());
  EXPECT_THROW(ready.Result(), engine::TimeoutError);
  EXPECT_EQ(assets->journal.back(), "unlock");
  // Zero means no push was left without its pop. A surplus pop would not show here, since the fake
  // never counts below zero.
  EXPECT_EQ(assets->priorityDepth, 0);
  h.RunFor(20);
  // Nine fits one minute of these waits: after a first attempt, the others fall at 1, 3, 7, 15,
  // 23, 31, 39, 47 and 55 s.
  EXPECT_LE(assets->requests.size(), attempts + 9) << "the stopped retry loop ends";
  const std::size_t settled = assets->requests.size();
  h.RunFor(20);
  EXPECT_EQ(assets->requests.size(), settled);

  // A waiting screen that never gets ready is given up the same way; the feature stays closed.
  popups->answers = {false};
  bool opened = false;
  // With no labels there is nothing to load, so the predicate alone keeps the cover up until the
  // minute is over. The timeout then goes to the log and the task does not fail.
  auto open = loader.EnsureReadyAndOpenAsync({}, [] { return false; }, [&] { opened = true; });
  h.RunFor(61);
  ASSERT_TRUE(open.IsCompleted());
  EXPECT_FALSE(open.IsFailed());
  EXPECT_FALSE(opened);
  EXPECT_TRUE(log.ContainsPart("TimeoutException")) << log.Dump();
}

TEST_F(CoverTest, ANotReadyScreenIsCoveredUntilItIs) {
  bool screenReady = false;
  bool opened = false;
  auto open = loader.EnsureReadyAndOpenAsync({"feature_shop"}, [&] { return screenReady; }, [&] { opened = true; });
  // The label loads at once here, so only the predicate holds the cover, and 1 s is long enough
  // for the delayed spinner to appear.
  h.RunFor(1);
  EXPECT_FALSE(opened);
  EXPECT_THAT(assets->journal, ElementsAre("lock", "push", "show"));
  screenReady = true;
  Settle(open);
  EXPECT_TRUE(opened);
  EXPECT_THAT(assets->journal, ElementsAre("lock", "push", "show", "pop", "hide", "unlock"));
}

}  // namespace demand_loader_cover_tests
