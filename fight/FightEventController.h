#pragma once

#include <memory>

#include "characters/IDromaksController.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "fight/IFightEndController.h"
#include "platform/AbstractEventController.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "ui/IGangScreenController.h"

class FightManager;

// "Fight": every ended fight, the fight's record then the player's authority.
class FightEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "Fight";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IFightEndController, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  FightEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                       std::shared_ptr<IFightEndController> fightEndController,
                       std::shared_ptr<IGameLoadState> gameLoadState);
  ~FightEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnFightEnded(const Analytics::Data::FightDetails& details);

  std::shared_ptr<IFightEndController> _fightEndController;
};

// "Dromaks": a card added to the roster, upgraded or merged in the gang screen, or levelled up by a fight.
// The fight manager exists only once a fight scene opened: its handler is added on the first frame it does,
// to that first manager only.
class DromaksEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "Dromaks";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IDromaksController, IGangScreenController, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  DromaksEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                         std::shared_ptr<IDromaksController> dromaksController,
                         std::shared_ptr<IGangScreenController> gangScreen,
                         std::shared_ptr<IGameLoadState> gameLoadState);
  ~DromaksEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnDromakChanged(const Analytics::Data::DromaksDetails& details);

  std::shared_ptr<IDromaksController> _dromaksController;
  std::shared_ptr<IGangScreenController> _gangScreen;
  engine::Ref<FightManager> _fightManager;
  engine::rx::CompositeDisposable _disposables;
};
