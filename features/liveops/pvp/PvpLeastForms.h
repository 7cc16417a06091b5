#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/DateTime.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpHistoryController.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/passes/pvppass/IPvpPassController.h"
#include "startup/foundation/Initializables.h"

// Least form until PvpRunController exists. Follows the calendar's start, completion and cancel of the
// parameters' event id into the stored run and raises the three run events in order.
class PvpRunLeastForm final : public IPvpRunController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPvpEventParamsProvider, IPvpRunStorage, IEventsCalendarController>;
  using Interfaces = engine::di::Implements<IPvpRunController, IInitializable, engine::IDisposable>;

  PvpRunLeastForm(std::shared_ptr<IPvpEventParamsProvider> params, std::shared_ptr<IPvpRunStorage> storage,
                  std::shared_ptr<IEventsCalendarController> calendar);

  engine::Event<const std::string&>& OnRunStarted() override { return _onRunStarted; }
  engine::Event<>& OnRunFinished() override { return _onRunFinished; }
  engine::Event<>& OnRunCancelled() override { return _onRunCancelled; }
  bool IsRunActive() const override;
  std::string ActiveEventId() const override { return _storage->ActiveEventId(); }

  void Initialize() override;
  void Dispose() override;

 private:
  bool IsSeason(const std::string& eventId) const;
  void ClearRun();

  std::shared_ptr<IPvpEventParamsProvider> _params;
  std::shared_ptr<IPvpRunStorage> _storage;
  std::shared_ptr<IEventsCalendarController> _calendar;
  engine::Event<const std::string&> _onRunStarted;
  engine::Event<> _onRunFinished;
  engine::Event<> _onRunCancelled;
};

// Least form until PvpPointsController exists. Keeps the season total, resets it on every run start and
// cancel, and multiplies rewards by the season's pass plus multiplier while the PvP pass has the pass plus.
class PvpPointsLeastForm final : public IPvpPointsController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPvpRunController, IPvpPointsStorage, engine::di::Optional<IPvpEventParamsProvider>,
                                  engine::di::Lazy<engine::di::Optional<IPvpPassController>>>;
  using Interfaces = engine::di::Implements<IPvpPointsController, IInitializable, engine::IDisposable>;

  // Without parameters or a pass the multiplier is 1. The pass is looked up at first use: it reads the
  // points itself.
  PvpPointsLeastForm(std::shared_ptr<IPvpRunController> run, std::shared_ptr<IPvpPointsStorage> storage,
                     std::shared_ptr<IPvpEventParamsProvider> params = nullptr,
                     engine::di::Lazy<engine::di::Optional<IPvpPassController>> pass = NoPass());

  std::int32_t Total() const override { return _storage->PointsTotal(); }
  engine::Event<std::int32_t>& OnPointsChanged() override { return _onPointsChanged; }
  void Add(std::int32_t amount) override;
  float RewardMultiplier() const override;
  std::int32_t Multiplied(std::int32_t base) const override { return MultipliedBy(RewardMultiplier(), base); }
  std::int32_t AddReward(std::int32_t base) override;

  // multiplier × base in single precision, to the nearest whole number, ties to the even one.
  static std::int32_t MultipliedBy(float multiplier, std::int32_t base);

  void Initialize() override;
  void Dispose() override;

 private:
  static engine::di::Lazy<engine::di::Optional<IPvpPassController>> NoPass() {
    return engine::di::Lazy<engine::di::Optional<IPvpPassController>>(
        [] { return engine::di::Optional<IPvpPassController>(); });
  }
  void Reset();

  std::shared_ptr<IPvpRunController> _run;
  std::shared_ptr<IPvpPointsStorage> _storage;
  std::shared_ptr<IPvpEventParamsProvider> _params;
  engine::di::Lazy<engine::di::Optional<IPvpPassController>> _pass;
  engine::Event<std::int32_t> _onPointsChanged;
};

// Least form until PvpTicketsController exists. Spends and refunds PvP tickets through the economy, shows
// the not-enough popup, and regenerates a ticket per RestoreTime up to MaxCount whenever the tickets are
// spent or the game starts (no timer of its own).
class PvpTicketsLeastForm final : public IPvpTicketsController, public IConfigRequiredInitializer {
 public:
  using Inject = engine::di::Deps<IPvpEventParamsProvider, IPvpTicketsStorage>;
  using Interfaces = engine::di::Implements<IPvpTicketsController, IConfigRequiredInitializer>;

  PvpTicketsLeastForm(std::shared_ptr<IPvpEventParamsProvider> params, std::shared_ptr<IPvpTicketsStorage> storage);

  engine::Event<>& OnTicketsChanged() override { return _onTicketsChanged; }
  bool TrySpend(const std::string& goal) override;
  void Refund(const std::string& goal) override;
  void Initialize() override { Regenerate(); }

  // The tickets due since the last claim, up to the cap: how many to add and the claim time to store.
  // Nothing regenerates without a positive restore time.
  struct Regeneration {
    std::int32_t added = 0;
    engine::DateTime claimUtc;
  };
  static Regeneration Due(std::int32_t balance, std::int32_t maxCount, engine::TimeSpan restoreTime,
                          engine::DateTime lastClaimUtc, engine::DateTime nowUtc);
  void Regenerate();

 private:
  std::shared_ptr<IPvpEventParamsProvider> _params;
  std::shared_ptr<IPvpTicketsStorage> _storage;
  engine::Event<> _onTicketsChanged;
};

// Least form until PvpRefreshController exists. Grants a free refresh once the cooldown is over, else a paid
// one in dollars at min(default + step × paid refreshes of the UTC day, max).
class PvpRefreshLeastForm final : public IPvpRefreshController {
 public:
  using Inject = engine::di::Deps<IPvpEventParamsProvider, IPvpRefreshStorage>;
  using Interfaces = engine::di::Implements<IPvpRefreshController>;

  PvpRefreshLeastForm(std::shared_ptr<IPvpEventParamsProvider> params, std::shared_ptr<IPvpRefreshStorage> storage);

  engine::Event<>& OnRefreshGranted() override { return _onRefreshGranted; }
  bool TryRefresh() override;
  std::optional<std::int32_t> PaidPrice(engine::DateTime nowUtc) const override;

 private:
  std::shared_ptr<IPvpEventParamsProvider> _params;
  std::shared_ptr<IPvpRefreshStorage> _storage;
  engine::Event<> _onRefreshGranted;
};
