/*
 * Trades one rewarded ad for multiplied rewards or for a one-off effect. The list overload books a
 * view per reward and prepares the scaled rewards first, then shows a single ad for the whole
 * list, claims only the surplus and returns the scaled list. The bool overload books one view and
 * runs the target's behaviour once the ad has succeeded. Both suspend while the ad runs, so the
 * number of booked views lives in a local of the coroutine and is refunded from there.
 */
#include "features/ads/AdRewardController.h"

#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "economy/currency/CurrencyOpArgs.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"

namespace {

// Maps a target to the mechanic reported with a multiplied reward. An empty result makes the list
// overload log an error and carry on with EMechanicName::Error; FightRestart, for one, is mapped
// only in the bool overload.
std::optional<EMechanicName> MultiplyMechanic(EAdTarget target) {
  switch (target) {
    case EAdTarget::MinigameReward: return EMechanicName::Minigame;
    case EAdTarget::GrannyTileReward: return EMechanicName::Map;
    case EAdTarget::Achievement: return EMechanicName::Achievement;
    case EAdTarget::DailyFinalReward: return EMechanicName::DailyFinalReward;
    case EAdTarget::OfflineBonus: return EMechanicName::OfflineBonus;
    default: return std::nullopt;
  }
}

// Gives back every view booked so far.
void Refund(IAdPermissionController& permissions, EAdTarget target, int& charged) {
  // Counts the caller's variable down to zero, so a second call gives nothing back, and neither
  // does a call after a skipped ad.
  for (; charged > 0; --charged) permissions.RefundPermission(target);
}

void LogNoPermission(EAdTarget target) {
  engine::Log::Error(fmt::format("No permission for {0}. Check with {1} method before.",
                                 engine::Enum::ToString(target), "HasPermission"));
}

}  // namespace

AdRewardController::AdRewardController(std::shared_ptr<IAdPermissionController> permissions,
                                       std::shared_ptr<IRewardAdSettingsProvider> settings,
                                       std::shared_ptr<IRewardMultiplierController> multiplier,
                                       std::shared_ptr<IAdBehaviourFactory> behaviours,
                                       engine::di::Lazy<IRewardController> rewards,
                                       std::shared_ptr<IAdsController> ads)
    : _permissions(std::move(permissions)),
      _settings(std::move(settings)),
      _multiplier(std::move(multiplier)),
      _behaviours(std::move(behaviours)),
      _rewards(std::move(rewards)),
      _ads(std::move(ads)) {}

engine::Task<RewardContainerList> AdRewardController::Handle(RewardContainerPtr rewardData, EAdTarget adTarget,
                                                             bool shouldSkipAd, const CurrencyOpArgs& args,
                                                             float customMultiplier) {
  // Not a coroutine itself: args is copied into the vector before the task is returned, so the
  // caller's reference need not outlive the ad.
  return Handle(RewardContainerList{std::move(rewardData)}, adTarget, shouldSkipAd, std::vector<CurrencyOpArgs>{args},
                customMultiplier);
}

engine::Task<RewardContainerList> AdRewardController::Handle(RewardContainerList rewardData, EAdTarget adTarget,
                                                             bool shouldSkipAd, std::vector<CurrencyOpArgs> args,
                                                             float customMultiplier) {
  // A copy held by the coroutine, so the refund after the ad does not read the member again.
  const auto permissions = _permissions;
  int charged = 0;
  RewardContainerList multiplied;
  RewardContainerList extras;
  for (const auto& reward : rewardData) {
    if (!reward) {
      engine::Log::Error("ArgumentNullException: reward");
      Refund(*permissions, adTarget, charged);
      co_return RewardContainerList{};
    }
    if (!shouldSkipAd) {
      // Checked and booked reward by reward. If a list of three fails here on its third reward,
      // the two views already booked are refunded and no ad is shown.
      if (!permissions->HasPermission(adTarget)) {
        // No view left: no ad, nothing multiplied.
        LogNoPermission(adTarget);
        Refund(*permissions, adTarget, charged);
        co_return rewardData;
      }
      permissions->UsePermission(adTarget);
      ++charged;
    }
    // NaN stands for "no custom multiplier". It has to be tested with isnan, because NaN compares
    // unequal even to itself.
    const float factor = std::isnan(customMultiplier) ? _settings->GetRewardValue(adTarget) : customMultiplier;
    RewardContainerPtr scaled = _multiplier->Multiply(*reward, factor);
    // Kept apart from the scaled reward because only this difference is claimed below: if 10 is
    // scaled to 20, the claim is for 10 while the returned list shows 20.
    extras.push_back(_multiplier->Difference(*scaled, *reward));
    multiplied.push_back(std::move(scaled));
  }
  EMechanicName mechanic = EMechanicName::Error;
  if (const auto picked = MultiplyMechanic(adTarget)) {
    mechanic = *picked;
  } else {
    engine::Log::Error(fmt::format("ArgumentOutOfRangeException({0}, {1})", "adTarget", engine::Enum::ToString(adTarget)));
  }
  // One ad serves the whole list, so the first entry's detail speaks for all of them.
  const EMechanicDetail detail = args.empty() ? EMechanicDetail::Simple : args.front().MechanicDetail;
  engine::Task<RewardAdEvent> shown = _ads->ShowRewardedAsync(kMultiplyRewardId, mechanic, detail, shouldSkipAd);
  const RewardAdEvent ad = co_await shown;
  // On failure the caller gets back the list it passed in, as when a view is missing; a null
  // reward instead gives an empty list.
  if (!ad.success) {
    Refund(*permissions, adTarget, charged);
    co_return rewardData;
  }
  // Overwrites the caller's object and mechanic names so the claim is booked under the ad;
  // MechanicDetail stays as given.
  for (auto& arg : args) {
    arg.ObjectName = kMultiplyRewardId;
    arg.MechanicName = mechanic;
  }
  // Claim receives one args entry per extra: three rewards with a single entry get two default
  // ones appended, and surplus entries are dropped.
  args.resize(extras.size());
  _rewards->Claim(extras, args, true);
  co_return multiplied;
}

engine::Task<bool> AdRewardController::Handle(EAdTarget adTarget, bool shouldSkipAd) {
  EMechanicName mechanic = EMechanicName::Error;
  EMechanicDetail detail = EMechanicDetail::Simple;
  // Runs before anything is booked, so an unsupported target returns false with no view to refund.
  switch (adTarget) {
    case EAdTarget::MinigameReward: mechanic = EMechanicName::Minigame; break;
    case EAdTarget::GrannyTileReward:
      mechanic = EMechanicName::Map;
      detail = EMechanicDetail::Granny;
      break;
    case EAdTarget::FightRestart:
      mechanic = EMechanicName::Fight;
      detail = EMechanicDetail::RestartAdd;
      break;
    default:
      engine::Log::Error(fmt::format("ArgumentOutOfRangeException: {0}, {1}", "adTarget", engine::Enum::ToString(adTarget)));
      co_return false;
  }
  bool charged = false;
  if (!shouldSkipAd) {
    if (!_permissions->HasPermission(adTarget)) {
      LogNoPermission(adTarget);
      co_return false;
    }
    _permissions->UsePermission(adTarget);
    charged = true;
  }
  // Copies taken before the suspension: past the co_await only locals and parameters are used, so
  // this part does not need the controller to be alive still.
  const auto permissions = _permissions;
  const auto behaviours = _behaviours;
  engine::Task<RewardAdEvent> shown = _ads->ShowRewardedAsync(kCustomRewardId, mechanic, detail, shouldSkipAd);
  const RewardAdEvent ad = co_await shown;
  if (!ad.success) {
    if (charged) permissions->RefundPermission(adTarget);
    co_return false;
  }
  // True reports that the ad succeeded; when the factory gives no behaviour there is simply no
  // effect to run.
  if (const auto behaviour = behaviours->Create(adTarget)) behaviour->TakeReward();
  co_return true;
}
