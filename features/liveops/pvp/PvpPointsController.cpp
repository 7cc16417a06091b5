/*
 * Keeps the season total in the storage and announces its changes. Rewards pass through the
 * multiplier and then through the same checked add as plain amounts. Run start and cancel both
 * lead to a reset, while a finished run keeps its total until one of them comes.
 */
#include "features/liveops/pvp/PvpPointsController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/Log.h"

PvpPointsController::PvpPointsController(std::shared_ptr<IPvpRunController> run,
                                       std::shared_ptr<IPvpPointsStorage> storage,
                                       std::shared_ptr<IPvpEventParamsProvider> params,
                                       engine::di::Lazy<engine::di::Optional<IPvpPassController>> pass)
    : _run(std::move(run)), _storage(std::move(storage)), _params(std::move(params)), _pass(std::move(pass)) {}

float PvpPointsController::RewardMultiplier() const {
  if (!_params || !_params->HasData()) return 1.0f;
  // The lazy pass is resolved only here, after the parameters are known to have data.
  const auto& pass = _pass.Value();
  if (!pass || !pass->HasPassPlus()) return 1.0f;
  const float multiplier = _params->Pass()->PremiumPlusRewardMultiplier;
  return multiplier > 0.0f ? multiplier : 1.0f;
}

void PvpPointsController::Add(std::int32_t amount) {
  if (amount < 1) {
    engine::Log::Warning(
        fmt::format("[{0}] Add called with non-positive amount {1}. Ignored.", "PvpPointsController", amount));
    return;
  }
  if (!_run->IsRunActive()) {
    engine::Log::Warning("[PvpPointsController] Add called while PVP run is not active. Ignored.");
    return;
  }
  // Saturates rather than wrapping past the 32-bit range.
  const std::int64_t total = std::min<std::int64_t>(std::int64_t{_storage->PointsTotal()} + amount, INT32_MAX);
  _storage->SetPointsTotal(static_cast<std::int32_t>(total));
  _onPointsChanged.Raise(_storage->PointsTotal());
}

std::int32_t PvpPointsController::MultipliedBy(float multiplier, std::int32_t base) {
  const float product = multiplier * static_cast<float>(base);
  // Under the default rounding mode 1.5 × 3 = 4.5 gives 4, and 1.5 × 5 = 7.5 gives 8.
  return static_cast<std::int32_t>(std::nearbyint(product));
}

std::int32_t PvpPointsController::AddReward(std::int32_t base) {
  const std::int32_t amount = Multiplied(base);
  Add(amount);
  // Returns the multiplied amount, not the new total, so the caller can record it with the reward.
  return amount;
}

void PvpPointsController::Reset() {
  // A total already at zero raises no event.
  if (_storage->PointsTotal() == 0) return;
  _storage->SetPointsTotal(0);
  _onPointsChanged.Raise(0);
}

void PvpPointsController::Initialize() {
  _run->OnRunStarted().Subscribe(this, [this](const std::string&) { Reset(); });
  _run->OnRunCancelled().Subscribe(this, [this] { Reset(); });
}

void PvpPointsController::Dispose() {
  _run->OnRunStarted().UnsubscribeAll(this);
  _run->OnRunCancelled().UnsubscribeAll(this);
}
