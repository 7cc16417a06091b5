#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/IntervalRegen.h"
#include "engine/DateTime.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "startup/foundation/Initializables.h"

// The PvP tickets. Spends and refunds them through the economy, shows the not-enough popup, and gives one
// back per RestoreTime up to MaxCount while the game runs: a spend below the cap, a refund and the start
// schedule the next regeneration, and each regeneration schedules the one after it until the cap is reached.
// The wait for the next ticket starts over when the game clock moves by itself (a server correction, the
// developer offset), so a ticket comes due on the clock the player sees.
class PvpTicketsController final : public IPvpTicketsController,
                                   public IConfigRequiredInitializer,
                                   public engine::IDisposable,
                                   public std::enable_shared_from_this<PvpTicketsController> {
 public:
  using Inject = engine::di::Deps<IPvpEventParamsProvider, IPvpTicketsStorage, IIntervalRegen>;
  using Interfaces = engine::di::Implements<IPvpTicketsController, IConfigRequiredInitializer, engine::IDisposable>;

  PvpTicketsController(std::shared_ptr<IPvpEventParamsProvider> params, std::shared_ptr<IPvpTicketsStorage> storage,
                       std::shared_ptr<IIntervalRegen> regen);
  ~PvpTicketsController() override;

  engine::Event<>& OnTicketsChanged() override { return _onTicketsChanged; }
  bool TrySpend(const std::string& goal) override;
  void Refund(const std::string& goal) override;
  // Regenerates what came due while the game was closed, then schedules the next ticket.
  void Initialize() override;
  void Dispose() override;

  // The tickets due since the last claim, up to the cap, by `regen`: how many to add and the claim time to
  // store. A save that never claimed is due the whole stock, and a stock at the cap keeps its clock at now.
  // Nothing regenerates without a positive restore time.
  struct Regeneration {
    std::int32_t added = 0;
    engine::DateTime claimUtc;
  };
  static Regeneration Due(const IIntervalRegen& regen, std::int32_t balance, std::int32_t maxCount,
                          engine::TimeSpan restoreTime, engine::DateTime lastClaimUtc, engine::DateTime nowUtc);
  // Adds the tickets due by now.
  void Regenerate();
  // The time until the next ticket comes back; none at the cap, without parameters or without a positive
  // restore time.
  std::optional<engine::TimeSpan> UntilNextTicket(engine::DateTime nowUtc) const;

 private:
  using Weak = std::weak_ptr<PvpTicketsController>;
  void OnBalanceChanged(std::int32_t before, std::int32_t after);
  // Starts the regeneration wait unless one runs; it ends by itself at the cap.
  void ScheduleNextRegeneration();
  static engine::Task<> RegenerateWhenDueAsync(Weak weak, engine::CancellationToken token);

  std::shared_ptr<IPvpEventParamsProvider> _params;
  std::shared_ptr<IPvpTicketsStorage> _storage;
  std::shared_ptr<IIntervalRegen> _regen;
  engine::Event<> _onTicketsChanged;
  bool _scheduled = false;
  engine::CancellationTokenSource _lifetime;
  // Cancelled when the game clock moves by itself, which starts the running wait over.
  engine::CancellationTokenSource _clockMoved;
};
