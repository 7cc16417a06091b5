#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "ui/overlay/CurrencyView.h"

class CurrencyEvent;

// The sliding currencies panel of the card overlay. Least form until NotEnoughPopupView exists. It slides in and
// out and keeps its own slots current while enabled, without the power readout.
class CurrenciesView : public engine::Component {
 public:
  static constexpr float ShownY = -50;
  static constexpr float HiddenY = 200;
  static constexpr float SlideSeconds = 0.7f;

  std::vector<CurrencyView> slots;

  // Starts from y 200, redraws every slot from the balances and slides to y -50.
  void Show();
  // Slides to y 200.
  void Hide();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Slide(float y);
  void OnCurrency(const CurrencyEvent& e);

  engine::SubscriptionToken token_ = 0;
};
