#pragma once

#include "engine/scene/Object.h"
#include "ui/modal/ModalSubview.h"

namespace engine {
class GameObject;
}

// The body of the pass's level purchase popup: the two rewards of the level about to be bought (the second,
// the paid line's, possibly locked behind the pass), its price in whole dollars, and either one confirm
// button or OK and cancel. It buys nothing: the popup turns its buttons into the caller's answer.
class BattlepassLevelPurchaseSubview : public ModalSubview {
 public:
  engine::Ref<engine::ui::Text> _priceText;
  engine::Ref<ItemAmountView> _reward1View;
  engine::Ref<ItemAmountView> _reward2View;
  engine::Ref<engine::GameObject> _premiumLock;

  // Fills the panel, sets the buttons by mode and slides it in; completes when it is in place. Without params
  // nothing is shown; a mode other than the two the popup knows deactivates the panel. Both are logged.
  engine::Task<> Show(EModalViewMode mode, std::shared_ptr<const ModalPopupParamsView> params) override;
  // Redraws texts, rewards, lock and price; the buttons and the panel's place stay.
  void UpdateState(const ModalPopupParamsView& params) override;

 private:
  void FillTexts(const ModalPopupParamsView& params);
  void FillRewards(const ModalPopupParamsView& params);
};
