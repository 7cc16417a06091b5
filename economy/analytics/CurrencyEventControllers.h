#pragma once

#include <memory>

#include "board/analytics/IGameSessionEvents.h"
#include "economy/currency/CurrencyDetails.h"
#include "economy/currency/IEnergyController.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "platform/AbstractEventController.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

// The currency controllers: one analytics event per change of a currency, each the common block then the
// change record's fields of the same names. Board income and spending in roubles (mechanic "Map") goes to
// the rouble aggregate instead of "Rubles".

// "Rubles": every rouble change outside the board, from the immediate and the aggregated change alike.
class RublesEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "Rubles";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  RublesEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                        std::shared_ptr<IGameLoadState> gameLoadState);
  ~RublesEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnRublesChanged(const RublesDetails& details);
};

// "Usd": every dollar change.
class USDEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "Usd";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  USDEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                     std::shared_ptr<IGameLoadState> gameLoadState);
  ~USDEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnUsdChanged(const USDDetails& details);
};

// "Seeds": every seeds change, with the card it went to.
class SeedsEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "Seeds";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  SeedsEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                       std::shared_ptr<IGameLoadState> gameLoadState);
  ~SeedsEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnSeedsChanged(const SeedsDetails& details);
};

// "Tickets": ticket gains and the new session's summary; tickets are only gained, so no direction is sent.
class TicketsEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "Tickets";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  TicketsEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                         std::shared_ptr<IGameLoadState> gameLoadState);
  ~TicketsEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnTicketsChanged(const TicketsDetails& details);
};

// "Energy": every energy change that came with a record, and the new session's earned and spent energy.
class EnergyEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "Energy";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IEnergyController, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  EnergyEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                        std::shared_ptr<IEnergyController> energyController,
                        std::shared_ptr<IGameLoadState> gameLoadState);
  ~EnergyEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnEnergyChanged(const Analytics::Data::EnergyDetails& details);

  std::shared_ptr<IEnergyController> _energyController;
  engine::Ref<IGameSessionEvents> _game;
};
