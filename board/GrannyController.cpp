#include "board/GrannyController.h"

#include <utility>

#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/task/Task.h"

GrannyController::GrannyController(std::shared_ptr<IMiscInfoDataProvider> miscInfoDataProvider)
    : _miscInfoDataProvider(std::move(miscInfoDataProvider)) {}

engine::Task<> GrannyController::OnRollDice(std::int32_t dieA, std::int32_t dieB) {
  const std::int32_t perEdge = _miscInfoDataProvider->GetValue<std::int32_t>(EMiscType::GrannySeedsPerEdge);
  std::int32_t seeds = perEdge * (dieA + dieB);
  if (dieA == dieB) seeds *= 2;
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Map;
  args.MechanicDetail = EMechanicDetail::Granny;
  Economy::Add(CurrencyContainer::Seeds(seeds), args);
  co_return;
}
