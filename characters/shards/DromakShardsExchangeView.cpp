/*
 * Draws the exchange panel from one ExchangeViewData and turns its buttons into four events. The
 * amount is not decided here: a click only raises an event, and the new numbers come back through
 * Draw. Show and Hide switch the container, while the back key component sits on the view's own
 * object and is told of each opening and closing.
 */
#include "characters/shards/DromakShardsExchangeView.h"

#include <algorithm>

#include "core/MFormat.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/UIBackKey.h"
#include "ui/UIContainer.h"

namespace {

std::string Short(std::int32_t value) { return MFormat::SplitThousands(value, true); }

}  // namespace

void DromakShardsExchangeView::WireButtons() {
  engine::Ref<DromakShardsExchangeView> self(this);
  auto wire = [&self](const engine::Ref<MButton_Click>& button, engine::Event<> DromakShardsExchangeView::*event) {
    if (!button) return;
    button->OnClickSet([self, event] {
      if (self) ((*self).*event).Raise();
    });
  };
  wire(_plusButton, &DromakShardsExchangeView::OnIncreaseClicked);
  wire(_minusButton, &DromakShardsExchangeView::OnDecreaseClicked);
  wire(_confirmButton, &DromakShardsExchangeView::OnConfirmClicked);
  wire(_closeButton, &DromakShardsExchangeView::OnCloseClicked);
  // Both close buttons raise the same event, so a subscriber cannot tell them apart and needs only
  // one handler.
  wire(_backgroundCloseButton, &DromakShardsExchangeView::OnCloseClicked);
}

void DromakShardsExchangeView::OnDestroy() {
  OnIncreaseClicked.Clear();
  OnDecreaseClicked.Clear();
  OnConfirmClicked.Clear();
  OnCloseClicked.Clear();
}

void DromakShardsExchangeView::Show(const ExchangeViewData& data) {
  if (_container) _container->Show();
  // Over the rank-up panel, the back key closes the exchange alone, as its close button (else a tap beside
  // it) does.
  UIBackKey& back = UIBackKey::On(gameObject());
  // The back key acts through a single button: the close button if it is set, otherwise the
  // background one.
  back.clickButton = _closeButton ? _closeButton : _backgroundCloseButton;
  back.Opened();
  Draw(data);
}

void DromakShardsExchangeView::Hide() {
  // The component may be absent, so it is looked up and tested rather than created just to be
  // closed.
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
  if (_container) _container->Hide();
}

void DromakShardsExchangeView::Draw(const ExchangeViewData& data) {
  if (_dromakShardIcon) _dromakShardIcon->SetSprite(data.DromakShardSprite);
  if (_universalShardBackground) _universalShardBackground->SetColor(data.RarityColor);
  if (_dromakShardBackground) _dromakShardBackground->SetColor(data.RarityColor);
  if (_amountSlider) {
    _amountSlider->SetMinValue(0);
    // At least 1, so that a limit of 0 still gives a valid range: the slider runs from 0 to 1 and
    // stands at 0. With an amount of 12 and a limit of 30 it stands at 12 of 30.
    _amountSlider->SetMaxValue(static_cast<float>(std::max(data.MaxAmount, 1)));
    // Set without notifying, so drawing does not look like the player moving the slider.
    _amountSlider->SetValueWithoutNotify(static_cast<float>(data.Amount));
  }
  if (_amountText) _amountText->SetText(Short(data.Amount) + "/" + Short(data.MaxAmount));
  if (_universalLeftText) _universalLeftText->SetText(Short(data.UniversalLeft));
  if (_dromakGainText) _dromakGainText->SetText(Short(data.DromakGain));
  // At a limit the buttons stay visible but cannot be pressed: plus at the maximum, minus and
  // confirm at 0.
  if (_plusButton) _plusButton->SetInteractable(data.CanIncrease);
  if (_minusButton) _minusButton->SetInteractable(data.CanDecrease);
  if (_confirmButton) _confirmButton->SetInteractable(data.CanConfirm);
}
