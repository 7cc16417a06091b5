#pragma once

#include <cstdint>
#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/passes/pvppass/IPvpPassController.h"
#include "startup/foundation/Initializables.h"

// The PvP season points. Keeps the season total, resets it on every run start and
// cancel, and multiplies rewards by the season's pass plus multiplier while the PvP pass has the pass plus.
class PvpPointsController final : public IPvpPointsController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPvpRunController, IPvpPointsStorage, engine::di::Optional<IPvpEventParamsProvider>,
                                  engine::di::Lazy<engine::di::Optional<IPvpPassController>>>;
  using Interfaces = engine::di::Implements<IPvpPointsController, IInitializable, engine::IDisposable>;

  // Without parameters or a pass the multiplier is 1. The pass is looked up at first use: it reads the
  // points itself.
  PvpPointsController(std::shared_ptr<IPvpRunController> run, std::shared_ptr<IPvpPointsStorage> storage,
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
