#pragma once

#include <memory>
#include <string>

#include "board/events/GameEventSO.h"
#include "economy/currency/CurrencyContainer.h"

// While its lap event runs, the fee paid when the hero passes an acquired kiosk or business is multiplied
// by (1 + amount), the drawn change kept in the saved entry, as the last step of the fee.
class GameEvent_ChangeFee final : public GameEventKind<GameEvent_ChangeFee> {
 public:
  // Backed by the saved entry; a missing one is created with a fresh draw and a warning.
  float amount() const;
  void setAmount(float value);
  // Each amount times (1 + amount), in single precision, cut toward zero.
  CurrencyContainer ModifyPrice(const CurrencyContainer& price) const;

  void OnStart(bool showWindow) override;
  // The key's text with the row's full duration.
  std::string GetDescription() const override;

 protected:
  std::shared_ptr<GameEventModel> CreateEventDataInner() const override;
};
