/*
 * Turns growth of the BPexp balance into pass progress and runs what depends on it: levels,
 * claims, paid levels, repeatable bonus rewards and the change of season. Initialize has to come
 * first, as it sets up the pass engine, subscribes to the economy and takes the current balance as
 * the starting point. After that a BPexp event is compared with the last recorded balance, and a
 * gain goes through AddBPexp into the engine, which holds the progress. Levels and prices are not
 * stored here but computed from that progress on request. A season change resets the engine, the
 * plus flag and the bonus count together.
 */
#include "features/passes/dromakpass/DromakPassController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "config/IUniversalConditionsController.h"
#include "core/ItemRewardFactory.h"
#include "core/TimeManager.h"
#include "economy/currency/Economy.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "features/passes/PassRewardGrants.h"
#include "features/passes/dromakpass/DromakPassSeasonDataProvider.h"

namespace {

// Shared base context for pass operations; callers adjust their own copy, switching off FireEvent
// or adding an ObjectName.
CurrencyOpArgs PassArgs(EMechanicDetail detail) {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::CalendarBonus;
  args.MechanicDetail = detail;
  return args;
}

// Progress saturates at the 32-bit range instead of wrapping.
std::int32_t SaturatedSum(std::int32_t a, std::int64_t b) {
  // Widened before adding, so 2147483647 + 10 is formed in 64 bits and then clamped back to
  // 2147483647. The second operand may be negative, as when bonus rewards are paid for with
  // progress.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

DromakPassController::DromakPassController(std::shared_ptr<BattlePassControllerFactory> factory,
                                           std::shared_ptr<IBattlePassLevels> levels,
                                           std::shared_ptr<IRewardController> rewardController,
                                           engine::di::Lazy<IDromakPassDataProvider> dataProvider,
                                           engine::di::Lazy<IDromakPassSeasonDataProvider> seasonProvider,
                                           engine::di::Lazy<IDromakPassStorage> storage,
                                           engine::di::Lazy<IUniversalConditionsController> conditions,
                                           std::shared_ptr<DromakPassPurchaseStrategyFactory> strategyFactory)
    : _factory(std::move(factory)),
      _levels(std::move(levels)),
      _rewardController(std::move(rewardController)),
      _dataProvider(std::move(dataProvider)),
      _seasonProvider(std::move(seasonProvider)),
      _storage(std::move(storage)),
      _conditions(std::move(conditions)),
      _strategyFactory(std::move(strategyFactory)) {
  // Uses the member, because the parameter of the same service has been moved from. This also
  // resolves the data provider during construction, while the other lazy services are first asked
  // in later calls.
  _battlePass = _factory->Create(_dataProvider.Value());
}

// The subscribed lambda holds a raw this, so the static economy event has to drop it before the
// object is gone, even if Dispose was not called.
DromakPassController::~DromakPassController() { Economy::OnCurrencyEvent.Unsubscribe(_currencyToken); }

void DromakPassController::Initialize() {
  // A second start would count the balance again and subscribe twice.
  if (_initialized) {
    engine::Log::Warning("[DromakPassController] Initialize runs once; this call changes nothing.");
    return;
  }
  // Set before the steps below, so that the replay at the end reaches the strategies instead of
  // being queued again.
  _initialized = true;
  _currencyToken = Economy::OnCurrencyEvent.Subscribe([this](const CurrencyEvent& change) { OnCurrencyEvent(change); });
  _battlePass->SetupBattlePass({PREMIUM_LINE}, ID, 0);
  // A loaded or restored pass save: the balance is read again, so that what it already holds is not counted.
  _modelToken = _battlePass->OnModelChanged().Subscribe([this] {
    ReadBPexpBalance();
    _onProgressChanged.Raise();
  });
  _hasPremiumPass = _storage.Value()->HasPassPlus();
  // Strategies report back through these two callbacks. The first changes only the member in
  // memory; within this class the stored flag is written in one place, ResetProgress.
  _strategyFactory->Initialize(
      _battlePass, ID, [this](bool value) { _hasPremiumPass = value; }, [this] { _onProgressChanged.Raise(); });
  // Read before the season check and the replay, so that BPexp already held at startup is not
  // taken for a gain by the next currency event.
  ReadBPexpBalance();
  CheckSeason();
  // Replayed after CheckSeason, so that a reset made there does not wipe a restored pass. The
  // exchange empties the member first, and the loop walks a detached list.
  for (const std::string& sku : std::exchange(_grantsBeforeInitialize, {})) HandlePurchasedItem(sku, false);
}

void DromakPassController::ReadBPexpBalance() { _lastRecordedBPexp = Economy::Get(EItemType::BPexp).amount; }

// The gain is measured from the last recorded balance, not from change.before, so an amount
// already read is not counted twice. With 100 recorded, an event ending at 130 adds 30. One then
// ending at 90 adds nothing but records 90, so a return to 130 counts 40.
void DromakPassController::OnCurrencyEvent(const CurrencyEvent& change) {
  if (change.after.type != EItemType::BPexp) return;
  // A refresh (a loaded or restored economy, a redraw) carries the balance without a change: it is the new
  // starting point, never a gain.
  const bool isRefresh = change.before.type == change.after.type && change.before.amount == change.after.amount;
  if (!isRefresh) {
    // Computed in 64 bits, since the difference of two 32-bit balances with opposite signs may not
    // fit in 32.
    const std::int64_t gain = static_cast<std::int64_t>(change.after.amount) - _lastRecordedBPexp;
    if (gain > 0) AddBPexp(static_cast<std::int32_t>(std::min<std::int64_t>(gain, std::numeric_limits<std::int32_t>::max())));
  }
  _lastRecordedBPexp = change.after.amount;
}

// Raises progress only; the BPexp balance in the economy stays as it is. Amounts below 1 are
// dropped without an event. With a plus boost of 0.5, an amount of 10 becomes 15, and 3 becomes
// 4.5, which is cut to 4.
void DromakPassController::AddBPexp(std::int32_t amount) {
  if (amount < 1) return;
  std::int64_t added = amount;
  if (_hasPremiumPass) {
    const float boosted = (1.0f + _dataProvider.Value()->GetPassPlusExpBoost()) * static_cast<float>(amount);
    // The limit is tested while the value is still a float, because converting a float that is out
    // of the integer's range is undefined in C++.
    added = boosted >= static_cast<float>(std::numeric_limits<std::int32_t>::max())
                ? std::numeric_limits<std::int32_t>::max()
                : static_cast<std::int64_t>(boosted);
  }
  // The level is derived from progress, so the old one must be read before SetProgress. One call
  // raises the level-up event at most once, however many levels it crosses, and does so before the
  // progress event.
  const std::int32_t levelBefore = CurrentLevel();
  _battlePass->SetProgress(SaturatedSum(Progress(), added));
  if (CurrentLevel() > levelBefore) _onLevelUp.Raise();
  _onProgressChanged.Raise();
}

std::int32_t DromakPassController::Progress() const { return _battlePass->GetProgress(); }

BattlePassLevelInfo DromakPassController::LevelInfo() const {
  return _levels->Calculate(_battlePass->GetRewardsToShow(), FREE_LINE, Progress());
}

std::int32_t DromakPassController::CurrentLevel() const { return LevelInfo().CurrentLevel(); }

bool DromakPassController::HasRegularPass() const { return _battlePass->IsLineUnlocked(PREMIUM_LINE); }

// A condition number below 1 means there is no condition, and the conditions service is not asked.
// Otherwise the number is passed as text, 7 as "7".
bool DromakPassController::IsUnlocked() const {
  const std::int32_t condition = _dataProvider.Value()->GetUnlockCondition();
  if (condition < 1) return true;
  return _conditions.Value()->IsConditionSatisfied(std::to_string(condition));
}

bool DromakPassController::WasButtonTooltipShown() const { return _storage.Value()->WasButtonTooltipShown(); }

void DromakPassController::MarkButtonTooltipShown() { _storage.Value()->SetWasButtonTooltipShown(true); }

bool DromakPassController::TryClaimReward(std::pair<std::int32_t, std::int32_t> position) {
  return _battlePass->TryClaimReward(position.first, position.second);
}

bool DromakPassController::GrantAllClaimable(const char* title, EMechanicDetail detail) {
  CurrencyOpArgs args = PassArgs(detail);
  args.FireEvent = false;
  return pass_rewards::GrantAllClaimable(*_battlePass, *_rewardController, title, args, "DromakPassController");
}

// The outcome is not passed on to the caller. A grant that throws has its claims taken back, so
// those rewards can be claimed again.
void DromakPassController::ClaimAllRewards() {
  GrantAllClaimable(ClaimAllRewardsLootboxName, EMechanicDetail::AllRewards);
}

std::vector<BattlePassLineModel> DromakPassController::GetDromakPassLines() const {
  return _battlePass->GetRewardsToShow();
}

bool DromakPassController::CanClaimReward() const { return !_battlePass->IsAllUnlockedRewadsClaimed(); }

// Parameters are taken by value and the strategy is kept in a local, so all of them live in the
// coroutine frame while the purchase is awaited. A sku without a strategy ends the task with false
// and also tells the callback; otherwise the callback is handed to the strategy.
engine::Task<bool> DromakPassController::Purchase(ShopData product, std::function<void(bool)> onPurchased) {
  std::shared_ptr<IDromakPassPurchaseStrategy> strategy = _strategyFactory->GetStrategy(product.Sku);
  if (!strategy) {
    engine::Log::Error("[DromakPassController] No purchase strategy for the product '" + product.Sku + "'.");
    if (onPurchased) onPurchased(false);
    co_return false;
  }
  engine::Task<bool> purchase = strategy->TryPurchaseAsync(product, std::move(onPurchased));
  co_return co_await purchase;
}

engine::Task<bool> DromakPassController::TryUnlockPremiumAsync(std::function<void(bool)> onPurchased) {
  return Purchase(GetPremiumShopData(), std::move(onPurchased));
}

engine::Task<bool> DromakPassController::TryUnlockPassPlusAsync(std::function<void(bool)> onPurchased) {
  return Purchase(GetPassPlusShopData(), std::move(onPurchased));
}

engine::Task<bool> DromakPassController::TryUnlockUpgradeAsync(std::function<void(bool)> onPurchased) {
  return Purchase(GetUpgradeShopData(), std::move(onPurchased));
}

ShopData DromakPassController::GetPremiumShopData() const { return _dataProvider.Value()->GetPremiumShopData(); }
ShopData DromakPassController::GetPassPlusShopData() const { return _dataProvider.Value()->GetPassPlusShopData(); }
ShopData DromakPassController::GetUpgradeShopData() const { return _dataProvider.Value()->GetUpgradeShopData(); }

std::int32_t DromakPassController::GetPassPlusExpBonus() const { return _dataProvider.Value()->GetPassPlusExpBonus(); }

// The boost is a fraction: 0.25 gives 25, and 0.125 gives 12 because the rest is cut.
std::int32_t DromakPassController::GetPassPlusExpBoostPercent() const {
  return static_cast<std::int32_t>(_dataProvider.Value()->GetPassPlusExpBoost() * 100.0f);
}

bool DromakPassController::HasActiveSeason() const { return _seasonProvider.Value()->HasActiveSeason(); }

// Zero stands for three cases: no current season, an end date that does not parse, and an end
// already passed. The result is therefore never negative.
engine::TimeSpan DromakPassController::GetTimeUntilSeasonEnd() const {
  const auto season = _seasonProvider.Value()->GetCurrentSeason();
  engine::DateTime end;
  if (!season || !DromakPassSeasonDataProvider::TryParseDate(season->EndDate, end)) return engine::TimeSpan();
  const engine::TimeSpan left = end - TimeManager::UtcNow();
  return left > engine::TimeSpan() ? left : engine::TimeSpan();
}

bool DromakPassController::TryGetNextLevelTarget(std::int32_t& missing) const {
  missing = 0;
  const std::vector<BattlePassLineModel> lines = _battlePass->GetRewardsToShow();
  if (lines.empty() || lines[FREE_LINE]._rewards.empty()) return false;
  const std::int32_t progress = Progress();
  // Relies on the rewards being ordered by position with rising thresholds, so the first one above
  // the progress is the nearest. With thresholds 100, 250 and 450 and a progress of 180, the
  // second matches and 70 is missing.
  for (const auto& [position, reward] : lines[FREE_LINE]._rewards) {
    if (reward._requiredProgress > progress) {
      missing = reward._requiredProgress - progress;
      return missing > 0;
    }
  }
  return false;
}

// Rounds up to whole dollars with a minimum of 1: at 100 points per dollar, 250 missing points
// cost 3 and 20 cost 1. The rate is the divisor, so callers must first rule out zero and negative
// values, as the three here do.
std::int32_t DromakPassController::PriceOf(std::int32_t missing) const {
  const float perUsd = static_cast<float>(_dataProvider.Value()->GetPaylableBPexp());
  return std::max(1, static_cast<std::int32_t>(std::ceil(static_cast<float>(missing) / perUsd)));
}

// Quotes the price without looking at the player's balance; CanBuyLevel and TryBuyLevel are the
// ones that check it.
bool DromakPassController::TryGetBuyLevelCost(std::int32_t& costUSD) const {
  costUSD = 0;
  std::int32_t missing = 0;
  if (!TryGetNextLevelTarget(missing) || _dataProvider.Value()->GetPaylableBPexp() <= 0) return false;
  costUSD = PriceOf(missing);
  return true;
}

// Takes the missing points from LevelInfo, while TryBuyLevel and TryGetBuyLevelCost take them from
// TryGetNextLevelTarget. A change to the level rules has to keep both routes in agreement.
bool DromakPassController::CanBuyLevel(std::int32_t& costUSD) const {
  costUSD = 0;
  const BattlePassLevelInfo info = LevelInfo();
  if (info.MaxLevel() == 0 || info.CurrentLevel() >= info.MaxLevel() || info.PointsToNextLevel() < 1 ||
      _dataProvider.Value()->GetPaylableBPexp() < 1)
    return false;
  // Set before the balance check, so false with a non-zero cost means that the level is for sale
  // but the player cannot afford it.
  costUSD = PriceOf(info.PointsToNextLevel());
  return Economy::CanBuy(CurrencyContainer::USD(costUSD));
}

bool DromakPassController::TryBuyLevel(std::int32_t& costUSD) {
  costUSD = 0;
  std::int32_t missing = 0;
  if (!TryGetNextLevelTarget(missing)) return false;
  if (_dataProvider.Value()->GetPaylableBPexp() <= 0) {
    engine::Log::Error("[DromakPassController] Invalid PaylableBPexp");
    return false;
  }
  costUSD = PriceOf(missing);
  const CurrencyContainer price = CurrencyContainer::USD(costUSD);
  if (!Economy::CanBuy(price)) return false;
  auto info = std::make_shared<BuyItemInfo>();
  info->purchaseItemID = "DromakPass_LevelPurchase";
  info->From = "DromakPass";
  info->Goal = "BuyLevel";
  info->MechanicName = EMechanicName::CalendarBonus;
  info->MechanicDetail = EMechanicDetail::DromakPass;
  Economy::Buy(price, info, true);
  // The points are added only after the payment, through the usual path, so that level-up and
  // progress listeners hear of a bought level like any other.
  AddBPexp(missing);
  return true;
}

// Distinguishes two kinds of absence: nullopt for both when there are fewer than two lines or no
// level is left, and an empty string for a line without a reward at that level.
std::pair<std::optional<std::string>, std::optional<std::string>> DromakPassController::GetNextLevelRewardIds() const {
  const std::vector<BattlePassLineModel> lines = _battlePass->GetRewardsToShow();
  if (lines.size() < 2) return {std::nullopt, std::nullopt};
  const std::int32_t level = _levels->Calculate(lines, FREE_LINE, Progress()).CurrentLevel();
  // The current level doubles as the key of the next reward, as keys count from 0. With 10 free
  // rewards, level 9 looks up key 9, and level 10 has nothing ahead.
  if (level >= static_cast<std::int32_t>(lines[FREE_LINE]._rewards.size())) return {std::nullopt, std::nullopt};
  auto idAt = [level](const BattlePassLineModel& line) {
    const auto found = line._rewards.find(level);
    return found == line._rewards.end() ? std::string() : found->second._id;
  };
  return {idAt(lines[FREE_LINE]), idAt(lines[PREMIUM_LINE])};
}

std::int32_t DromakPassController::GetInfiniteRewardCount() const {
  return _levels->InfiniteRewardsEarned(LevelInfo().ExcessProgress(), GetInfiniteRewardRequired());
}

std::int32_t DromakPassController::GetInfiniteRewardProgress() const {
  return _levels->InfiniteRewardProgress(LevelInfo().ExcessProgress(), GetInfiniteRewardRequired());
}

std::int32_t DromakPassController::GetInfiniteRewardRequired() const { return _dataProvider.Value()->GetBonusBPexp(); }

std::string DromakPassController::GetInfiniteRewardId() const { return _dataProvider.Value()->GetBonusReward(); }

std::int32_t DromakPassController::GetClaimedInfiniteRewardsCount() const {
  return _storage.Value()->InfiniteRewardsClaimed();
}

// Bonus rewards are bought with progress beyond the last level. Two available at 100 each take 200
// off the progress, and any remainder counts towards the next one. The count must be read before
// SetProgress, since it is computed from the progress.
void DromakPassController::ClaimInfiniteRewards() {
  const std::int32_t available = GetInfiniteRewardCount();
  const std::string rewardId = GetInfiniteRewardId();
  if (available < 1 || rewardId.empty()) return;
  const std::int32_t required = GetInfiniteRewardRequired();
  _battlePass->SetProgress(SaturatedSum(Progress(), -static_cast<std::int64_t>(available) * required));
  std::vector<std::string> ids(static_cast<std::size_t>(available), rewardId);
  std::vector<CurrencyOpArgs> args;
  args.reserve(ids.size());
  // Builds one context per id, in step with the ids vector, so that each copy carries its own
  // name: InfiniteReward_1, InfiniteReward_2 and so on.
  for (std::int32_t copy = 1; copy <= available; ++copy) {
    CurrencyOpArgs context = PassArgs(EMechanicDetail::DromakPass);
    context.ObjectName = "InfiniteReward_" + std::to_string(copy);
    args.push_back(std::move(context));
  }
  _rewardController->Claim(ids, args, false);
  _storage.Value()->SetInfiniteRewardsClaimed(SaturatedSum(_storage.Value()->InfiniteRewardsClaimed(), available));
  _onProgressChanged.Raise();
}

// Compares the saved season id with the current one, where an empty string stands for no season.
// An ended season with no successor therefore counts as a change too.
void DromakPassController::CheckSeason() {
  const auto season = _seasonProvider.Value()->GetCurrentSeason();
  const std::string current = season ? season->EventID : std::string();
  const std::string last = _storage.Value()->LastSeasonEventId();
  if (last == current) return;
  // With no season saved there is nothing to close, so the current id is adopted and the progress
  // kept.
  if (last.empty()) {
    _storage.Value()->SetLastSeasonEventId(current);
    return;
  }
  // Waiting makes sense only if there is something to hand out. A locked pass, no progress or
  // nothing left to claim leads straight to the reset below.
  if (IsUnlocked() && Progress() >= 1 && CanClaimReward()) {
    // The saved season stays the old one until the rewards are handed out.
    _previousSeasonRewardsPending = true;
    _pendingSeasonId = current;
    _onPreviousSeasonRewardsBecameAvailable.Raise();
    return;
  }
  // Reset first, id second: if the reset throws, the saved id still differs and the next check
  // tries again.
  ResetProgress();
  _storage.Value()->SetLastSeasonEventId(current);
}

// Second half of the change that CheckSeason left pending. The grant must precede ResetProgress,
// which wipes the progress and the unlocked line that the old rewards depend on.
bool DromakPassController::TryShowPreviousSeasonRewards() {
  if (!_previousSeasonRewardsPending) return false;
  // A failed grant keeps the old season and its rewards for the next try.
  if (!GrantAllClaimable(SeasonEndRewardsLootboxName, EMechanicDetail::DromakPass)) return false;
  _previousSeasonRewardsPending = false;
  ResetProgress();
  _storage.Value()->SetLastSeasonEventId(_pendingSeasonId);
  return true;
}

void DromakPassController::ResetProgress() {
  _battlePass->Reset({PREMIUM_LINE});
  _hasPremiumPass = false;
  _storage.Value()->SetHasPassPlus(false);
  // BPexp held at this moment belongs to the past, so it becomes the new starting point and only
  // later gains count in the new season.
  ReadBPexpBalance();
  _storage.Value()->SetInfiniteRewardsClaimed(0);
  _onProgressChanged.Raise();
}

// Purchases reported before Initialize are queued, since the strategies have no pass engine to
// work on yet. Later a sku without a strategy is passed over silently, unlike in Purchase, where
// it is an error.
void DromakPassController::HandlePurchasedItem(const std::string& sku, bool /*fromShop*/) {
  if (!_initialized) {
    _grantsBeforeInitialize.push_back(sku);
    return;
  }
  if (auto strategy = _strategyFactory->GetStrategy(sku)) strategy->HandlePurchase();
}

// Ends the object's use: both subscriptions and all listeners go, but _initialized stays set, so a
// later Initialize only logs a warning.
void DromakPassController::Dispose() {
  Economy::OnCurrencyEvent.Unsubscribe(_currencyToken);
  _currencyToken = 0;
  _battlePass->OnModelChanged().Unsubscribe(_modelToken);
  _modelToken = 0;
  _onProgressChanged.Clear();
  _onLevelUp.Clear();
  _onPreviousSeasonRewardsBecameAvailable.Clear();
}
