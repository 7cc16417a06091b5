/*
 * Runs one pass on top of the shared storage: calls are forwarded under the pass id, and claims go
 * on to the reward controller. SetupBattlePass has to come first, since it sets the id the other
 * calls look up. A claim is marked in the storage before its reward is granted. TryClaimReward
 * grants by itself, while TryGetRewardsToClaim only marks cells and leaves the grant to the
 * caller, with UnclaimRewards as the way back.
 */
#include "features/passes/BattlePassController.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Log.h"

BattlePassController::BattlePassController(std::shared_ptr<IBattlePassDataProvider> provider,
                                           engine::di::Lazy<IRewardController> rewardController,
                                           engine::di::Lazy<IBattlePassesStorage> storage)
    : _provider(std::move(provider)), _rewardController(std::move(rewardController)), _storage(std::move(storage)) {}

// The storage outlives its passes (the lazy holds it); its handler must not outlive this controller.
BattlePassController::~BattlePassController() { Dispose(); }

void BattlePassController::SetupBattlePass(const std::vector<std::int32_t>& linesToLock, const std::string& id,
                                           std::int32_t startProgress) {
  _id = id;
  _startProgress = startProgress;
  _premiumLine = linesToLock.empty() ? -1 : linesToLock.front();
  if (!Storage().TryValidateBattlePass(id))
    Storage().SetBattlePass(id, startProgress, _provider->GetBattlePassLines(), linesToLock);
  // One subscription serves repeated setups; a second would overwrite the token that Dispose needs
  // for the first. On the first setup it comes after SetBattlePass, so the write that creates the
  // pass is not passed on.
  if (!_subscribed) {
    _modelUpdated = Storage().OnModelUpdated().Subscribe([this] { _onModelChanged.Raise(); });
    _subscribed = true;
  }
}

void BattlePassController::SetProgress(std::int32_t progress) { Storage().SetProgress(_id, progress); }

std::int32_t BattlePassController::GetProgress() const { return Storage().GetProgress(_id); }

CurrencyOpArgs BattlePassController::ClaimArgs(std::int32_t line, std::int32_t objectNumber) const {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::BP;
  args.MechanicDetail = line == _premiumLine ? EMechanicDetail::Paid : EMechanicDetail::Free;
  args.ObjectName = std::to_string(objectNumber);
  return args;
}

bool BattlePassController::TryClaimReward(std::int32_t level, std::int32_t line) {
  std::string rewardId;
  if (!Storage().TryClaimReward(_id, level, line, rewardId)) return false;
  if (rewardId.empty()) return true;
  RewardNodePtr granted;
  try {
    granted = _rewardController.Value()->Claim(rewardId, ClaimArgs(line, level), false);
  } catch (const std::exception& error) {
    // The reward was marked claimed before the grant: a grant that failed must leave it claimable.
    Storage().UnclaimReward(_id, level, line);
    engine::Log::Error(fmt::format("[BattlePassController] Granting '{0}' of pass '{1}' failed: {2}", rewardId, _id,
                                   error.what()));
    return false;
  }
  // Raised outside the try, so an exception from a handler does not undo a claim whose reward was
  // granted. Handlers get a null container when Claim returned no node.
  _onRewardCollected.Raise(granted ? granted->Reward() : RewardContainerPtr());
  return true;
}

void BattlePassController::UnlockLine(std::int32_t line) { Storage().UnlockLine(_id, line); }

bool BattlePassController::IsLineUnlocked(std::int32_t line) const { return Storage().IsLineUnlocked(_id, line); }

bool BattlePassController::IsAllUnlockedRewadsClaimed() const { return Storage().IsAllUnlockedRewadsClaimed(_id); }

// Replaces the saved lines with the provider's and returns to the setup progress. When the
// provider has no lines, the storage ignores the call and the saved pass stays as it was.
void BattlePassController::Reset(const std::vector<std::int32_t>& linesToLock) {
  Storage().SetBattlePass(_id, _startProgress, _provider->GetBattlePassLines(), linesToLock);
}

ShopData BattlePassController::GetPremiumShopData() {
  std::vector<ShopData> products = _provider->GetAllShopProducts();
  return products.empty() ? ShopData() : products.front();
}

// Marks the reached, unclaimed cells of the unlocked lines and lists what is left to grant; ids
// and args match index by index. After a failed grant the caller passes claimedCells to
// UnclaimRewards.
bool BattlePassController::TryGetRewardsToClaim(std::vector<std::string>& rewardsToClaimIds,
                                                std::vector<CurrencyOpArgs>& args,
                                                std::vector<BattlePassCell>* claimedCells) {
  rewardsToClaimIds.clear();
  args.clear();
  if (claimedCells) claimedCells->clear();
  const BattlePassSavingModel* pass = Storage().GetBattlePassSavingModel(_id);
  if (!pass) return false;
  // Copied: the claims below write into the saved pass.
  const BattlePassSavingModel saved = *pass;
  for (std::size_t line = 0; line < saved.Lines.size(); ++line) {
    if (!saved.Lines[line].IsUnlocked) continue;
    const auto& rewards = saved.Lines[line].Rewards;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      if (rewards[i].IsClaimed || saved.Progress < rewards[i].RequiredProgress) continue;
      const auto level = static_cast<std::int32_t>(i);
      const auto lineIndex = static_cast<std::int32_t>(line);
      std::string rewardId;
      if (!Storage().TryClaimReward(_id, level, lineIndex, rewardId)) continue;
      // Recorded before the check for an empty id: a cell without a reward is marked too and would
      // need undoing. The result can therefore be false while claimedCells has entries.
      if (claimedCells) claimedCells->emplace_back(level, lineIndex);
      if (rewardId.empty()) continue;
      rewardsToClaimIds.push_back(rewardId);
      args.push_back(ClaimArgs(lineIndex, level + 1));
    }
  }
  return !rewardsToClaimIds.empty();
}

void BattlePassController::UnclaimRewards(const std::vector<BattlePassCell>& cells) {
  for (const auto& [level, line] : cells) Storage().UnclaimReward(_id, level, line);
}

std::vector<BattlePassLineModel> BattlePassController::GetRewardsToShow() const {
  return Storage().GetLinesToShow(_id);
}

void BattlePassController::Dispose() {
  _onModelChanged.Clear();
  // IsValueCreated keeps teardown from creating the storage just to unsubscribe. Once _subscribed
  // is cleared, a second Dispose, such as the destructor's, skips this step.
  if (_subscribed && _storage.IsValueCreated()) Storage().OnModelUpdated().Unsubscribe(_modelUpdated);
  _subscribed = false;
}
