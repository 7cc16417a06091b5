/*
 * Supplies fakes and a fixture for running a real PopupQueueController without the game's own
 * features, parameter data, conditions or tutorial. A test adds features and rows to
 * PopupQueueFixture, calls Start, and then changes public fields of the fakes to steer what the
 * queue sees. Fixture and queue share the fakes through shared pointers, so no second copy has to
 * be kept in step. Shows land in the fixture's one `shows` vector, which gives tests their order
 * across features. Features have to be added first, because Start builds the controller's list
 * from them.
 */
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/Game.h"
#include "config/IUniversalConditionsController.h"
#include "core/TimeManager.h"
#include "engine/Exception.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "ui/tutorial/ITutorialController.h"
#include "ui/tutorial/ITutorialStorage.h"
#include "hud/GameUI.h"
#include "player/PlayerStatsStorage.h"
#include "tests/support/Harness.h"
#include "tests/support/HudLinkScope.h"
#include "ui/BlockingUiState.h"
#include "ui/popupqueue/IAutoShowController.h"
#include "ui/popupqueue/IAutoShowParametersDataProviders.h"
#include "ui/popupqueue/PopupQueueController.h"
#include "ui/popupqueue/PopupQueueCooldownStorage.h"

namespace popup_queue_testing {

using Row = FeatureAutoShowParametersData;
using Trigger = EAutoShowTriggerType;

// The row is enabled for auto show; callers set a field on the result for anything the parameters
// don't cover.
inline Row MakeRow(std::string featureId, std::string type, Trigger trigger, int priority = 0,
                   int maxPerRun = 1, std::string condition = {}) {
  Row row;
  row.FeatureId = std::move(featureId);
  row.Type = std::move(type);
  row.AutoShowEnabled = true;
  row.Condition = std::move(condition);
  row.MaxShowPerSession = maxPerRun;
  row.AutoShowPriority = priority;
  row.AutoShowTrigger = trigger;
  return row;
}

class FakeRows final : public IFeatureAutoShowParametersDataProvider {
 public:
  std::vector<Row> rows;
  const std::vector<Row>& GetAll() const override { return rows; }
  std::vector<Row> GetForFeature(std::string_view featureId) const override {
    std::vector<Row> found;
    for (const auto& row : rows)
      if (row.FeatureId == featureId) found.push_back(row);
    return found;
  }
};

class FakeCommon final : public IPopupQueueCommonParametersDataProvider {
 public:
  CommonAutoShowParametersData data{10, 0, 3, 2};
  const CommonAutoShowParametersData& GetCommonParameters() const override { return data; }
};

class FakeConditions final : public IUniversalConditionsController {
 public:
  // The ids that count as satisfied. The transparent comparator lets IsConditionSatisfied look up
  // a string_view without building a string.
  std::set<std::string, std::less<>> holding;
  bool IsConditionSatisfied(std::string_view id) override { return holding.contains(id); }
  // Answers false whatever the list holds, so `holding` has no effect on this call.
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return false; }
};

// One object plays both tutorial interfaces, and the fixture hands the same instance to both of
// the queue's lazies, so a flag set here is seen through either. Just `active` and `uncompleted`
// can be steered; the other queries give fixed negative or empty answers and the commands do
// nothing.
class FakeTutorial final : public ITutorialController, public ITutorialStorage {
 public:
  using ITutorialController::StartTutorial;
  bool active = false;
  bool uncompleted = false;
  bool TutorialIsActive() override { return active; }
  bool HaveUncompletedTutorial() override { return uncompleted; }
  std::string GetActiveTutorialId() override { return {}; }
  bool ThisTutorialAlreadyStarted(const std::string&) override { return false; }
  bool HistoryContainsTutorial(const std::string&) override { return false; }
  bool ActiveTutorialHaveSameVersion(int) override { return false; }
  bool LegacyTutorialCompleted() override { return false; }
  bool KeyStepPassed() override { return false; }
  void StartTutorial(const TutorialData&) override {}
  void SetCurrentStep(const TutorialStepData&) override {}
  std::optional<std::string> GetCurrentStepId() override { return std::nullopt; }
  void SetPaidStep(const std::string&) override {}
  bool StepAlreadyPaid(const std::string&) override { return false; }
  void CompleteTutorial() override {}
  void CompleteTutorial(const std::string&) override {}
  void RemoveTutorialFromHistory(const std::string&) override {}
};

// A feature that can ask for shows; each show is recorded as "FeatureId/Type" and answers as told.
class FakeFeature : public IFeatureAutoShowTrigger {
 public:
  enum class Answer { Shown, Declined, Throws, Cancelled, Pending };

  FakeFeature(std::string id, std::string type, std::vector<std::string>* shows)
      : id_(std::move(id)), type_(std::move(type)), shows_(shows) {}

  std::string FeatureId() const override { return id_; }
  std::string Type() const override { return type_; }
  engine::Event<const std::string&>& OnBecameAvailable() override { return available; }
  engine::Event<const std::string&>& OnFeatureAutoShowRequested() override { return requested; }
  engine::Task<bool> ShowAutoAsync() override {
    // Recorded before the answer is chosen, so a declined, failed or cancelled show leaves an
    // entry too. Id "Shop" with type "Daily" adds "Shop/Daily".
    shows_->push_back(id_ + "/" + type_);
    switch (answer) {
      case Answer::Shown:
        return engine::Task<bool>::FromResult(true);
      case Answer::Declined:
        return engine::Task<bool>::FromResult(false);
      case Answer::Throws:
        return engine::Task<bool>::FromException(engine::InvalidOperation("the popup's view is gone"));
      case Answer::Cancelled:
        return engine::Task<bool>::FromException(engine::OperationCanceled());
      case Answer::Pending:
        // Replaces any earlier source, so a feature can hold one show open at a time.
        pending.emplace();
        return pending->Task();
    }
    return engine::Task<bool>::FromResult(false);
  }
  void Dispose() override {}

  // Ends a pending show.
  void Finish(bool shown) {
    // The source is moved out and `pending` emptied before the result is set: code that continues
    // from the finished task may ask for another show at once, and the source emplaced for it must
    // not be wiped here. Needs a pending show, as an empty optional must not be dereferenced.
    auto source = std::move(*pending);
    pending.reset();
    source.TrySetResult(shown);
  }

  Answer answer = Answer::Shown;
  std::optional<engine::TaskCompletionSource<bool>> pending;
  engine::Event<const std::string&> available;
  engine::Event<const std::string&> requested;

 protected:
  std::string id_;
  std::string type_;
  std::vector<std::string>* shows_;
};

// One implementation for every type of its feature.
class FakeTypedFeature final : public FakeFeature, public ITypedAutoShowController {
 public:
  using FakeFeature::FakeFeature;
  // Changes what Type() and later `shows` entries report, and keeps the history of the types
  // chosen.
  void SetType(const std::string& type) override {
    type_ = type;
    typesSet.push_back(type);
  }
  std::vector<std::string> typesSet;
};

// The queue over fakes, in a scene with a ready game root and the HUD on the board, during a player's
// second game start. Features are added before Start.
class PopupQueueFixture {
 public:
  // The harness member is already built when this body runs, so objects can be created. The static
  // time state is reset before the clock gets `now`, and the game root exists before its load
  // state is set to ready.
  PopupQueueFixture() {
    TimeManager::ResetForTests();
    harness.clock().SetUtcNow(now);
    engine::GameObject::Create("Game").AddComponent<Game>();
    Game::loadState = LoadState::Ready;
    hud = &engine::GameObject::Create("GameUI").AddComponent<GameUI>();
    stats->SetStat(EPlayerStatInt::GameEntersCount, 2);
  }
  // The queue is disposed and released while the HUD, the fakes and the harness still exist, since
  // members are destroyed after this body. The static game and time state is reset so that it does
  // not reach the next test. `queue` is null if Start was never called.
  ~PopupQueueFixture() {
    if (queue) queue->Dispose();
    queue.reset();
    Game::Testing::Reset();
    TimeManager::ResetForTests();
  }

  template <class F = FakeFeature>
  std::shared_ptr<F> AddFeature(std::string id, std::string type = {}) {
    // F needs FakeFeature's three-argument constructor, which FakeTypedFeature inherits. The
    // returned pointer is the very instance put in the list, so a test can change its answer or
    // raise its events later.
    auto feature = std::make_shared<F>(std::move(id), std::move(type), &shows);
    features.push_back(feature);
    return feature;
  }

  // Builds and initializes the queue; the wait for the game ends in the next frame. With `runFrames` the
  // start of play also ends: a start-of-play window still waiting for features to announce runs out, and
  // the wall clock is put back to `now`.
  void Start(bool runFrames = true) {
    engine::di::List<IAutoShowController> list(features.begin(), features.end());
    // Each lambda captures a copy of the shared pointer and not `this`, so a lazy resolved late
    // still has a live fake.
    queue = std::make_shared<PopupQueueController>(
        list, blocking, rows, common, cooldown, stats,
        engine::di::Lazy<IUniversalConditionsController>(
            [c = conditions] { return std::shared_ptr<IUniversalConditionsController>(c); }),
        engine::di::Lazy<ITutorialController>(
            [t = tutorial] { return std::shared_ptr<ITutorialController>(t); }),
        engine::di::Lazy<ITutorialStorage>([t = tutorial] { return std::shared_ptr<ITutorialStorage>(t); }));
    queue->Initialize();
    // Here the test drives the frames itself and can look at the queue while it still waits for
    // the game.
    if (!runFrames) return;
    harness.RunFrames(2);
    if (!queue->IsStartOfPlayWindowOpen()) return;
    // The extra 0.2 s carries the run past the window's end.
    harness.RunFor(PopupQueueController::StartOfPlayWindowSeconds + 0.2);
    harness.clock().SetUtcNow(now);
  }

  // The HUD leaves the board and comes back.
  void ReturnToBoard() {
    hud->SetGameUIState(GameUI::EGameUIState::Tile);
    hud->SetGameUIState(GameUI::EGameUIState::Vovurido);
  }

  testing_support::Harness harness{0.1};
  testing_support::HudLinkScope hudLink;
  engine::DateTime now{2026, 5, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc};
  GameUI* hud = nullptr;
  // Declared before `features` and `queue`, so it is destroyed after them; the features keep a raw
  // pointer to it.
  std::vector<std::string> shows;
  std::vector<std::shared_ptr<IAutoShowController>> features;
  std::shared_ptr<BlockingUiState> blocking = std::make_shared<BlockingUiState>();
  std::shared_ptr<FakeRows> rows = std::make_shared<FakeRows>();
  std::shared_ptr<FakeCommon> common = std::make_shared<FakeCommon>();
  std::shared_ptr<PopupQueueCooldownStorage> cooldown = std::make_shared<PopupQueueCooldownStorage>();
  std::shared_ptr<PlayerStatsStorage> stats = std::make_shared<PlayerStatsStorage>();
  std::shared_ptr<FakeConditions> conditions = std::make_shared<FakeConditions>();
  std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
  std::shared_ptr<PopupQueueController> queue;
};

}  // namespace popup_queue_testing
