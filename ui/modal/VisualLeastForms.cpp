/*
 * Answers every request for a currency or event visual at once, with an already completed task
 * that carries no visual. Callers therefore never wait, but must accept null.
 */
#include "ui/modal/VisualLeastForms.h"

#include "engine/Log.h"

engine::Task<std::shared_ptr<const ItemCommonVisualData>> NoCurrencyVisualProvider::GetCurrencyViewData(
    EItemType type, std::string amount) {
  static_cast<void>(type);
  static_cast<void>(amount);
  engine::Log::Error("CurrencyVisualProvider: failed to load CurrencyIconBundle.");
  return engine::Task<std::shared_ptr<const ItemCommonVisualData>>::FromResult(nullptr);
}

engine::Task<ICurrencyVisualProvider::VisualRef> NoCurrencyVisualProvider::GetCurrencyViewData(
    std::shared_ptr<const RewardContainer>) {
  engine::Log::Error("CurrencyVisualProvider: failed to load CurrencyIconBundle.");
  return engine::Task<VisualRef>::FromResult(nullptr);
}

// Returns a list as long as the request, filled with nulls: three rewards give three nulls, so
// indexes still match. Nothing is logged.
engine::Task<ICurrencyVisualProvider::VisualListRef> NoCurrencyVisualProvider::GetCurrencyViewData(
    std::vector<std::shared_ptr<const RewardContainer>> currencyItem) {
  return engine::Task<VisualListRef>::FromResult(
      std::make_shared<const std::vector<VisualRef>>(currencyItem.size(), nullptr));
}

// A missing event icon is not reported as an error.
engine::Task<std::shared_ptr<engine::Sprite>> NoEventVisualProvider::GetEventSprite(std::string iconId) {
  static_cast<void>(iconId);
  return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr);
}
