/*
 * Turns a dice roll into a Seeds reward, claims it, then decides how to show it. The claim comes
 * before any view is opened, so it does not depend on how the offer ends. Outside the tutorial a
 * multiplier offer is tried first, and the plain popup follows only if that offer yields no
 * result.
 */
#include "board/granny/GrannyController.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "economy/currency/CurrencyOpArgs.h"
#include "core/ItemRewardFactory.h"
#include "engine/Log.h"
#include "engine/task/Task.h"

// The lazy controllers are resolved through Value() during a roll, not here.
GrannyController::GrannyController(std::shared_ptr<IMiscInfoDataProvider> miscInfoDataProvider,
                                   engine::di::Lazy<IAdOfferController> doubleRewardAdvertismentView,
                                   engine::di::Lazy<IRewardController> rewardController,
                                   engine::di::Lazy<IRewardPopupController> rewardPopupController,
                                   engine::di::Lazy<ITutorialController> tutorialController)
    : _miscInfoDataProvider(std::move(miscInfoDataProvider)),
      _doubleRewardAdvertismentView(std::move(doubleRewardAdvertismentView)),
      _rewardController(std::move(rewardController)),
      _rewardPopupController(std::move(rewardPopupController)),
      _tutorialController(std::move(tutorialController)) {}

engine::Task<> GrannyController::OnRollDice(std::int32_t dieA, std::int32_t dieB) {
  // Held in 64 bits so that the products below cannot wrap before the clamp.
  const std::int64_t perEdge = _miscInfoDataProvider->GetValue<std::int32_t>(EMiscType::GrannySeedsPerEdge);
  std::int64_t amount = perEdge * (static_cast<std::int64_t>(dieA) + dieB);
  // At 10 seeds per edge, dice 3 and 4 give 70, while a double 3 gives 60, doubled to 120.
  if (dieA == dieB) amount *= 2;
  // Saturated rather than wrapped, so an oversized table value never turns the seeds negative.
  amount = std::clamp<std::int64_t>(amount, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
  const RewardContainerPtr reward =
      ItemRewardFactory::CreateCurrency(EItemType::Seeds, static_cast<std::int32_t>(amount));
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Map;
  args.MechanicDetail = EMechanicDetail::Granny;
  _rewardController.Value()->Claim(reward, args, nullptr, true);

  // An active tutorial skips the offer and goes straight to the plain popup.
  if (!_tutorialController.Value()->TutorialIsActive()) {
    engine::Task<std::optional<RewardContainerList>> offer =
        _doubleRewardAdvertismentView.Value()->TryShowRewardMultiplierOffer(reward, _adTarget, args, true);
    const std::optional<RewardContainerList> shown = co_await offer;
    // The test is for a present optional, not for its contents, so even an empty list ends here
    // and the popup is not shown on top.
    if (shown) co_return;
  }

  const std::shared_ptr<IRewardPopupController> popup = _rewardPopupController.Value();
  // The logged number is a hash of the controller's address cut to 32 bits, for comparing
  // instances between log lines.
  engine::Log::Info(fmt::format("[RewardDbg] {0}.{1} showPath=plain ctrl#{2}", "GrannyController",
                                "OnRollDice",
                                static_cast<std::int32_t>(std::hash<const void*>{}(popup.get()))));
  engine::Task<> show = popup->Show(reward);
  // Unlike the offer, the popup is not awaited, so the roll's task ends without waiting for it to
  // close.
  show.Forget();
}
