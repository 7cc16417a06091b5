/*
 * Shows what a fusion will consume and what it will cost, and reports the player's answer through
 * two events. Show rebuilds the list of small cards on each call, then fills in the target rarity
 * and either the paid or the free wording. Closing hides the view itself, while confirming only
 * raises the event and leaves the hiding to the owner.
 */
#include "features/fuse/ui/DromakFuseConfirmationView.h"

#include <array>
#include <string>
#include <utility>

#include "engine/numeric/Value.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/fuse/ui/DromakCardsMiniView.h"

void DromakFuseConfirmationView::Construct(engine::di::Optional<ILocalization> localization) {
  // Localization is optional. Without it, the texts below fall back to the raw key or the bare
  // numbers.
  _localization = std::move(localization);
}

void DromakFuseConfirmationView::Awake() {
  engine::Ref<DromakFuseConfirmationView> self(this);
  if (_confirmButton) _confirmClick = _confirmButton->onClick.AddListener([self] {
    if (self) self->OnConfirmButtonClicked.Raise();
  });
  if (_closeButton) _closeClick = _closeButton->onClick.AddListener([self] {
    if (!self) return;
    self->OnCloseButtonClicked.Raise();
    // A close handler may destroy this view, so the reference is checked again before it is used.
    if (self) self->Hide();
  });
  if (_root) _root->SetActive(false);
}

void DromakFuseConfirmationView::OnDestroy() {
  if (_confirmButton) _confirmButton->onClick.RemoveListener(_confirmClick);
  if (_closeButton) _closeButton->onClick.RemoveListener(_closeClick);
  OnConfirmButtonClicked.Clear();
  OnCloseButtonClicked.Clear();
}

void DromakFuseConfirmationView::Show(const DromakFuseSelectedCards& selected,
                                      const std::map<std::int32_t, std::shared_ptr<engine::Sprite>>& sprites,
                                      ERarity target, float paymentPrice, std::int32_t missingPoints) {
  // Cards from the previous call are destroyed first, otherwise a second Show would add to them.
  // An entry whose view is already gone is skipped.
  for (const auto& view : _miniViews)
    if (view) engine::Object::Destroy(view->gameObject());
  _miniViews.clear();
  std::int32_t total = 0;
  for (const auto& [card, count] : selected) {
    if (count < 1) continue;
    // Counted before the sprite check, so a card that cannot be drawn still counts: 3 of one card
    // and 2 of another without a sprite draw one small card but give a total of 5.
    total += count;
    const auto sprite = sprites.find(card.ID);
    if (sprite == sprites.end() || !_cardsContainer || !_miniViewTemplate.IsValid()) continue;
    auto* view = engine::Instantiate(_miniViewTemplate, &*_cardsContainer).GetComponent<DromakCardsMiniView>();
    if (!view) continue;
    view->UpdateView(count, count, sprite->second, card.Rarity(), DromakCardDisplayMode::ReadOnly);
    _miniViews.emplace_back(view);
  }
  // A target without an entry here leaves the background and rarity text as they were.
  if (const auto data = _rarityData.find(target); data != _rarityData.end()) {
    if (_backgroundImage) _backgroundImage->SetSprite(data->second.BackgroundSprite);
    if (_rarityText)
      _rarityText->SetText(_localization ? _localization->Get(data->second.LocalizationKey)
                                         : data->second.LocalizationKey);
  }
  // The cast drops the fraction, so 4.99 is shown as 4; the choice between paid and free uses the
  // uncut price.
  const auto price = static_cast<std::int32_t>(paymentPrice);
  if (paymentPrice > 0) {
    if (_confirmButtonText) {
      const std::array<engine::Value, 1> args{engine::Value(price)};
      _confirmButtonText->SetText(_localization ? _localization->GetFormat(ExchangePaidButtonLocalizationKey, args)
                                                : std::to_string(price));
    }
    if (_paymentTooltip) _paymentTooltip->SetActive(true);
    if (_paymentTooltipText) {
      // The line break travels inside the first argument, which is why the points are passed as
      // text. Without localization, 120 missing points at a price of 4 read "120", then "4" on the
      // next line.
      const std::array<engine::Value, 2> args{engine::Value(std::to_string(missingPoints) + "\n"),
                                              engine::Value(price)};
      _paymentTooltipText->SetText(_localization ? _localization->GetFormat(ExchangeTooltipLocalizationKey, args)
                                                 : std::to_string(missingPoints) + "\n" + std::to_string(price));
    }
  } else {
    if (_confirmButtonText) {
      // With nothing to pay, the button shows the number of cards instead of a price.
      const std::array<engine::Value, 1> args{engine::Value(total)};
      _confirmButtonText->SetText(_localization ? _localization->GetFormat(ExchangeButtonLocalizationKey, args)
                                                : std::to_string(total));
    }
    if (_paymentTooltip) _paymentTooltip->SetActive(false);
  }
  // Hide switches off both the root and the view's own object, so both have to be switched on
  // again.
  if (_root) _root->SetActive(true);
  gameObject().SetActive(true);
}

void DromakFuseConfirmationView::Hide() {
  if (_root) _root->SetActive(false);
  gameObject().SetActive(false);
}

// Also false while a parent of the root is inactive, even if the root itself is on.
bool DromakFuseConfirmationView::IsShown() const { return _root && _root->activeInHierarchy(); }
