/*
 * Runs the PvP season pass on top of a shared pass engine, which holds progress, line locks and
 * claims. Season points are the source of progress: a points change is copied into the engine, and
 * levels, bonus counts and prices are then worked out from it on demand. The pass plus flag, the
 * number of claimed bonus rewards and the last season's id live in the pass storage and are reset
 * together with the engine when a run starts. Purchases go through strategies that act on the same
 * engine instance.
 */
#include "features/passes/pvppass/PvpPassController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "features/passes/PassRewardGrants.h"
#include "features/passes/pvppass/PvpPassData.h"

namespace {

// Gives the analytics context the reward grants here share; only the detail varies.
CurrencyOpArgs PvpPassArgs(EMechanicDetail detail) {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::PvpEvent;
  args.MechanicDetail = detail;
  return args;
}

}  // namespace

PvpPassController::PvpPassController(std::shared_ptr<BattlePassControllerFactory> factory,
                                     std::shared_ptr<IBattlePassLevels> levels,
                                     std::shared_ptr<IPvpPassDataProvider> dataProvider,
                                     std::shared_ptr<IPvpPassStorage> storage,
                                     std::shared_ptr<IPvpEventParamsProvider> eventParams,
                                     std::shared_ptr<IPvpRunController> run,
                                     std::shared_ptr<IPvpPointsController> points,
                                     std::shared_ptr<IRewardController> rewardController,
                                     std::shared_ptr<PvpPassPurchaseStrategyFactory> strategyFactory)
    : _factory(std::move(factory)),
      _levels(std::move(levels)),
      _dataProvider(std::move(dataProvider)),
      _storage(std::move(storage)),
      _eventParams(std::move(eventParams)),
      _run(std::move(run)),
      _points(std::move(points)),
      _rewardController(std::move(rewardController)),
      _strategyFactory(std::move(strategyFactory)) {
  _battlePass = _factory->Create(_dataProvider);
}

PvpPassController::~PvpPassController() { Dispose(); }

// Gives the engine its lines before anything else here uses it, and subscribes before looking at
// the stored season. The final sync comes after a possible reset, so it compares the points with
// the state that will stay.
void PvpPassController::Initialize() {
  _battlePass->SetupBattlePass({PvpPassLines::Premium}, BattlePassId, 0);
  _modelToken = _battlePass->OnModelChanged().Subscribe([this] { _onProgressChanged.Raise(); });
  _strategyFactory->Initialize(_battlePass, [this] { _onProgressChanged.Raise(); });
  _run->OnRunStarted().Subscribe(this, [this](const std::string& eventId) { HandleRunStarted(eventId); });
  // The finish pays out but doesn't reset; the pass keeps its state until the next run starts.
  _run->OnRunFinished().Subscribe(
      this, [this] { GrantUnclaimedRewards(EventEndLootboxName, EMechanicDetail::PvpEvent); });
  _points->OnPointsChanged().Subscribe(this, [this](std::int32_t) { SyncProgress(); });
  _subscribed = true;
  const std::string active = _run->ActiveEventId();
  // An empty stored id means no season has been recorded yet, so the active id is adopted without
  // payout or reset. Otherwise a differing id counts only during a run: with "s1" stored and "s2"
  // running, the start of "s2" is handled now.
  if (_storage->LastPassEventId().empty())
    _storage->SetLastPassEventId(active);
  else if (_run->IsRunActive() && _storage->LastPassEventId() != active)
    // The run started while the game was closed: the old season's reached rewards are still to hand out.
    HandleRunStarted(active);
  SyncProgress();
}

void PvpPassController::Dispose() {
  if (_subscribed) {
    _battlePass->OnModelChanged().Unsubscribe(_modelToken);
    _run->OnRunStarted().UnsubscribeAll(this);
    _run->OnRunFinished().UnsubscribeAll(this);
    _points->OnPointsChanged().UnsubscribeAll(this);
    _subscribed = false;
  }
  _onProgressChanged.Clear();
}

// Overwrites the progress with the points total instead of adding to it, so repeated calls do no
// harm. With 100 in the engine and a total of 120, it sets 120; when both are equal it leaves the
// engine alone.
void PvpPassController::SyncProgress() {
  if (_battlePass->GetProgress() != _points->Total()) _battlePass->SetProgress(_points->Total());
}

void PvpPassController::HandleRunStarted(const std::string& eventId) {
  const std::string last = _storage->LastPassEventId();
  // The payout has to come before the reset, because it reads the old season's progress and claims
  // from the engine. A start with the stored id, or with none stored, skips the payout but still
  // resets the pass below.
  if (!last.empty() && last != eventId) GrantUnclaimedRewards(EventEndLootboxName, EMechanicDetail::PvpEvent);
  _battlePass->Reset({PvpPassLines::Premium});
  _storage->SetHasPassPlus(false);
  _storage->SetInfiniteRewardsClaimed(0);
  _storage->SetLastPassEventId(eventId);
  _onProgressChanged.Raise();
  // The reset progress may differ from the current points total, so it is brought in line again
  // here.
  SyncProgress();
}

// Serves both the claim-all call and the season payouts, which differ only in box title and
// analytics detail. It works on the engine's two lines; the repeating bonus is counted in the
// storage and has its own claim.
void PvpPassController::GrantUnclaimedRewards(const char* title, EMechanicDetail detail) {
  CurrencyOpArgs args = PvpPassArgs(detail);
  args.FireEvent = false;
  pass_rewards::GrantAllClaimable(*_battlePass, *_rewardController, title, args, "PvpPassController");
}

bool PvpPassController::HasPass() const { return _battlePass->IsLineUnlocked(PvpPassLines::Premium); }

// Recalculated on each call from the free line alone. That is enough because the data provider
// gives both lines the same point requirement at each level.
BattlePassLevelInfo PvpPassController::LevelInfo() const {
  return _levels->Calculate(_battlePass->GetRewardsToShow(), PvpPassLines::Free, Progress());
}

bool PvpPassController::TryClaimReward(std::int32_t level, std::int32_t line) {
  return _battlePass->TryClaimReward(level, line);
}

void PvpPassController::ClaimAllRewards() { GrantUnclaimedRewards(ClaimAllLootboxName, EMechanicDetail::AllRewards); }

// Without event data the bonus is open to everyone; only the paid-pass setting ties it to the
// premium line.
bool PvpPassController::IsInfiniteRewardAvailable() const {
  if (_eventParams->HasData() &&
      _eventParams->Pass()->InfiniteRewardAvailability == EPvpInfiniteRewardAvailability::PaidPassOnly)
    return HasPass();
  return true;
}

std::int32_t PvpPassController::GetInfiniteRewardCount() const {
  if (!IsInfiniteRewardAvailable()) return 0;
  const std::int32_t earned =
      _levels->InfiniteRewardsEarned(LevelInfo().ExcessProgress(), GetInfiniteRewardRequired());
  // With 5 earned and 3 claimed, 2 are left. The lower bound keeps the result at 0 if the claimed
  // number exceeds the earned one, as it can when the required points are raised in the table.
  return std::max(0, earned - GetClaimedInfiniteRewards());
}

// Unlike the count, the progress is not held back when the bonus is unavailable.
std::int32_t PvpPassController::GetInfiniteRewardProgress() const {
  return _levels->InfiniteRewardProgress(LevelInfo().ExcessProgress(), GetInfiniteRewardRequired());
}

void PvpPassController::ClaimInfiniteRewards() {
  if (!IsInfiniteRewardAvailable()) return;
  const std::int32_t count = GetInfiniteRewardCount();
  if (count < 1) return;
  const std::string rewardId = GetInfiniteRewardId();
  // Returns before the claimed number is saved, so the rewards stay claimable once the table names
  // one.
  if (rewardId.empty()) {
    engine::Log::Error("[PvpPassController] BonusReward is empty, infinite rewards cannot be granted.");
    return;
  }
  std::vector<std::string> ids(static_cast<std::size_t>(count), rewardId);
  std::vector<CurrencyOpArgs> args;
  args.reserve(ids.size());
  // Each copy gets its own context at the same index as its id. A count of 3 gives
  // InfiniteReward_1 to InfiniteReward_3, and the numbering starts over with the next claim.
  for (std::int32_t copy = 1; copy <= count; ++copy) {
    CurrencyOpArgs context = PvpPassArgs(EMechanicDetail::PvpEvent);
    context.ObjectName = "InfiniteReward_" + std::to_string(copy);
    args.push_back(std::move(context));
  }
  // Saved before the grant, so code that runs during the claim and asks for the count already sees
  // these rewards as taken.
  _storage->SetInfiniteRewardsClaimed(GetClaimedInfiniteRewards() + count);
  _rewardController->Claim(ids, args, false);
  _onProgressChanged.Raise();
}

bool PvpPassController::TryGetBuyLevelCost(std::int32_t& costUsd) const {
  costUsd = 0;
  // Points are taken only during a run: a level bought outside one would be paid for nothing.
  if (!_run->IsRunActive()) return false;
  const std::int32_t missing = LevelInfo().PointsToNextLevel();
  if (missing <= 0) return false;
  const std::int32_t perUsd = _dataProvider->GetPaylablePoints();
  if (perUsd <= 0) return false;
  // Rounds up to whole USD: 250 missing points at 100 per USD come to 2.5, so the cost is 3. The
  // checks above rule out a division by zero.
  const float price = std::ceil(static_cast<float>(missing) / static_cast<float>(perUsd));
  costUsd = std::max(1, static_cast<std::int32_t>(price));
  return true;
}

bool PvpPassController::TryBuyLevel() {
  std::int32_t costUsd = 0;
  if (!TryGetBuyLevelCost(costUsd)) return false;
  const CurrencyContainer price = CurrencyContainer::USD(costUsd);
  if (!Economy::CanBuy(price)) return false;
  // Exactly the missing points are added, not what the rounded price would buy. In the case of 250
  // missing points costing 3 USD, the player gets 250 and not 300.
  const std::int32_t missing = LevelInfo().PointsToNextLevel();
  auto info = std::make_shared<BuyItemInfo>();
  info->purchaseItemID = BuyLevelItemId;
  info->From = "PvpPass";
  info->Goal = "BuyLevel";
  info->MechanicName = EMechanicName::PvpEvent;
  info->MechanicDetail = EMechanicDetail::PvpEvent;
  Economy::Buy(price, info, true);
  // The points flow back into the progress through the points-changed event.
  _points->Add(missing);
  return true;
}

std::int32_t PvpPassController::GetPassPlusStartPoints() const {
  return _eventParams->HasData() ? _eventParams->Pass()->PremiumPlusStartCurrency : 0;
}

std::int32_t PvpPassController::GetPassPlusBoostPercent() const {
  if (!_eventParams->HasData()) return 0;
  const float multiplier = _eventParams->Pass()->PremiumPlusRewardMultiplier;
  // Negated so that a NaN multiplier gives 0 too, as does any multiplier of 1 or less. Above that,
  // 1.25 gives 25 and 1.125, being 12.5 percent, gives 12.
  if (!(multiplier > 1.0f)) return 0;
  // Rounds half to even, in single precision as the table's value is.
  return static_cast<std::int32_t>(std::nearbyint((multiplier - 1.0f) * 100.0f));
}

engine::Task<bool> PvpPassController::TryUnlockPassAsync(std::function<void(bool)> onPurchased) {
  return _strategyFactory->Line()->TryPurchaseAsync(GetPremiumShopData(), std::move(onPurchased));
}

engine::Task<bool> PvpPassController::TryUnlockPassPlusAsync(std::function<void(bool)> onPurchased) {
  return _strategyFactory->Plus()->TryPurchaseAsync(GetPassPlusShopData(), std::move(onPurchased));
}

// The upgrade uses the same strategy as the full pass plus, so both apply the same result and only
// the product differs.
engine::Task<bool> PvpPassController::TryUpgradeToPassPlusAsync(std::function<void(bool)> onPurchased) {
  return _strategyFactory->Plus()->TryPurchaseAsync(GetUpgradeShopData(), std::move(onPurchased));
}

// Applies a bought product by its id without buying it again; an id that has no strategy here is
// ignored. Applying twice gives nothing more, so a purchase already applied may arrive here as
// well.
void PvpPassController::HandlePurchasedItem(const std::string& sku, bool /*fromShop*/) {
  if (const auto strategy = _strategyFactory->GetStrategy(sku)) strategy->ApplyPurchase();
}
