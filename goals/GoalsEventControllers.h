#pragma once

#include <memory>
#include <optional>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "platform/AbstractEventController.h"
#include "platform/AnalyticsDetails.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "ui/tutorial/ITutorialController.h"

class DailyManager;
class QuestManager;

// "QuestsArea": each status change of a quest (unlocked, completed, collected); the same status of the same
// quest right after it was sent is dropped.
class QuestsEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "QuestsArea";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;
  QuestsEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                        std::shared_ptr<IGameLoadState> gameLoadState);
  ~QuestsEventController() override;

  void OnQuestStatusChanged(const Analytics::Data::QuestsAreaDetails& details);

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  std::optional<Analytics::Data::QuestsAreaDetails> _lastLogged;
  engine::Ref<QuestManager> _questManager;
};

// "QuestsDaily": each state change or claim of a daily, weekly or seasonal task.
class DailyEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "QuestsDaily";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;
  DailyEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                       std::shared_ptr<IGameLoadState> gameLoadState);
  ~DailyEventController() override;

  void OnDailyDetailsChanged(const Analytics::Data::DailyDetails& details);

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  engine::Ref<DailyManager> _dailyManager;
};

// "Tutorial": each tutorial step that succeeded, with the tutorial's name and the step's id. The tutorial
// runner is asked for only once the game is ready; without one the controller says so once and stays idle.
class TutorialEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "Tutorial";
  using Tutorial = engine::di::Lazy<engine::di::Optional<ITutorialController>>;
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, Tutorial, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;
  TutorialEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher, Tutorial tutorial,
                          std::shared_ptr<IGameLoadState> gameLoadState);
  ~TutorialEventController() override;

  void OnStepChanged(const Analytics::Data::TutorialDetails& details);

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  Tutorial _tutorial;
  // The runner subscribed to, kept so the handler comes off the one it was added to.
  std::shared_ptr<ITutorialController> _subscribed;
};
