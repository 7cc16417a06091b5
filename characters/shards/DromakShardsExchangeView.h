#pragma once

#include <cstdint>
#include <memory>

#include "engine/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui
class MButton_Click;
class UIContainer;

// What the exchange panel draws: the chosen amount of universal shards against the most that may be
// exchanged, what stays, and the own shards gained.
struct ExchangeViewData {
  std::shared_ptr<engine::Sprite> DromakShardSprite;
  engine::Color RarityColor;
  std::int32_t Amount = 0;
  std::int32_t MaxAmount = 0;
  std::int32_t UniversalLeft = 0;
  std::int32_t DromakGain = 0;
  bool CanIncrease = false;
  bool CanDecrease = false;
  bool CanConfirm = false;
};

// The exchange panel's view; drawing skips an unset part, the container is required.
class DromakShardsExchangeView : public engine::Component {
 public:
  engine::Ref<UIContainer> _container;
  engine::Ref<engine::ui::Image> _universalShardBackground;
  engine::Ref<engine::ui::Text> _universalLeftText;
  engine::Ref<engine::ui::Image> _dromakShardIcon;
  engine::Ref<engine::ui::Image> _dromakShardBackground;
  engine::Ref<engine::ui::Text> _dromakGainText;
  engine::Ref<MButton_Click> _plusButton;
  engine::Ref<MButton_Click> _minusButton;
  engine::Ref<engine::ui::Slider> _amountSlider;
  engine::Ref<engine::ui::Text> _amountText;
  engine::Ref<MButton_Click> _confirmButton;
  engine::Ref<MButton_Click> _closeButton;
  engine::Ref<MButton_Click> _backgroundCloseButton;

  // Raised by the plus, minus and confirm buttons and by both close buttons; cleared when destroyed.
  engine::Event<> OnIncreaseClicked;
  engine::Event<> OnDecreaseClicked;
  engine::Event<> OnConfirmClicked;
  engine::Event<> OnCloseClicked;

  // Wires the buttons to the events; run again after setting the buttons on a view made in code.
  void WireButtons();
  void Show(const ExchangeViewData& data);
  void Draw(const ExchangeViewData& data);
  void Hide();

 protected:
  void Awake() override { WireButtons(); }
  void OnDestroy() override;
};
