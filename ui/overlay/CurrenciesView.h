#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/overlay/CurrencyView.h"

class CurrencyEvent;
namespace engine {
class RectTransform;
}

// A bar of currency counters: it slides in from above and out again, keeps its counters current while
// enabled (a drawn change punches the counter's text), can mark one currency as missing and shows the
// power its owner hands in.
class CurrenciesView : public engine::Component {
 public:
  static constexpr float PunchScaleForce = 0.15f;
  static constexpr float PunchAnimationDuration = 0.2f;
  static constexpr int PunchVibrato = 15;
  static constexpr float StartPositionY = 200;
  static constexpr float TargetPositionY = -50;
  static constexpr float MoveDuration = 0.7f;

  std::vector<CurrencyView> _currencyViews;
  engine::Color _idleBackgroundColor{0.1f, 0.1f, 0.13f, 0.72f};
  engine::Color _idleTextColor{1, 1, 1, 1};
  engine::Color _notEnoughBackgroundColor{0.55f, 0.08f, 0.1f, 0.9f};
  engine::Color _notEnoughTextColor{1, 0.45f, 0.4f, 1};
  // The bar's rectangle; the object's own when none is set.
  engine::Ref<engine::RectTransform> _root;
  engine::Ref<engine::ui::Text> _powerText;
  // The player's strongest power, written into the power text; without it the text is left alone.
  std::function<std::int32_t()> PowerSource;

  // Every counter from its balance, and the power.
  void DrawCurrencies();
  // Starts from y 200, redraws and slides to y -50.
  void Show();
  // Slides back to y 200.
  void Hide();
  // The first counter of `type` in the not-enough colours, or back in the idle ones.
  void CurrencyToNotEnoughColors(EItemType type);
  void CurrencyToIdleColors(EItemType type);
  void AllCurrenciesToIdleColors();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::RectTransform* Root();
  void Slide(float y);
  void Paint(EItemType type, engine::Color text, engine::Color background);
  void OnCurrency(const CurrencyEvent& e);

  engine::SubscriptionToken token_ = 0;
};
