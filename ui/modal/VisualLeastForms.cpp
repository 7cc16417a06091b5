#include "ui/modal/VisualLeastForms.h"

#include "engine/Log.h"

engine::Task<std::shared_ptr<const ItemCommonVisualData>> NoCurrencyVisualProvider::GetCurrencyViewData(
    EItemType type, std::string amount) {
  static_cast<void>(type);
  static_cast<void>(amount);
  engine::Log::Error("CurrencyVisualProvider: failed to load CurrencyIconBundle.");
  return engine::Task<std::shared_ptr<const ItemCommonVisualData>>::FromResult(nullptr);
}

engine::Task<std::shared_ptr<engine::Sprite>> NoEventVisualProvider::GetEventSprite(std::string iconId) {
  static_cast<void>(iconId);
  return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr);
}
