/*
 * Turns the dice of a granny roll into a seeds reward and claims it through the reward controller.
 * Nothing is kept between rolls, and the seeds per edge are read anew each time.
 */
#include "board/GrannyController.h"

#include <utility>

#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "economy/rewards/ItemRewardFactory.h"
#include "engine/task/Task.h"

GrannyController::GrannyController(std::shared_ptr<IMiscInfoDataProvider> miscInfoDataProvider,
                                   std::shared_ptr<IRewardController> rewardController)
    : _miscInfoDataProvider(std::move(miscInfoDataProvider)), _rewardController(std::move(rewardController)) {}

engine::Task<> GrannyController::OnRollDice(std::int32_t dieA, std::int32_t dieB) {
  const std::int32_t perEdge = _miscInfoDataProvider->GetValue<std::int32_t>(EMiscType::GrannySeedsPerEdge);
  std::int32_t seeds = perEdge * (dieA + dieB);
  // At 5 seeds per edge, a 2 and a 4 give 30, while a double 3 gives 60.
  if (dieA == dieB) seeds *= 2;
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Map;
  args.MechanicDetail = EMechanicDetail::Granny;
  _rewardController->Claim(ItemRewardFactory::CreateCurrency(EItemType::Seeds, seeds), args, nullptr, false);
  // Nothing is awaited; this statement is what makes the body a coroutine.
  co_return;
}
