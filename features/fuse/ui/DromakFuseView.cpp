/*
 * Turns clicks on the fuse screen into events and draws the state that its owner passes back.
 * Awake connects the buttons; Show opens the screen by choosing a rarity, which raises
 * OnRarityChanged so that listeners can supply cards and slider values. InitializeCards rebuilds
 * the grid, and UpdateCardView later refreshes single cards using the portraits kept from that
 * rebuild. UpdateSlider decides from points and price whether the exchange is free, paid or off,
 * and also sets the auto-select button's mode.
 */
#include "features/fuse/ui/DromakFuseView.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "board/IBoardHud.h"
#include "engine/numeric/Value.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "features/fuse/ui/DromakCardsMiniView.h"
#include "features/fuse/ui/DromakFuseRarityView.h"
#include "ui/IGangScreenController.h"
#include "ui/UINodes.h"

namespace {

// Tint of the exchange button while it is disabled.
const engine::Color kInactiveExchange{0.5f, 0.5f, 0.5f, 1};
constexpr float kPulseSeconds = 0.3f;

}  // namespace

// Any of the three may be absent. Without localization the texts show their keys, and without the
// gang screen or the HUD, Hide skips the redraw.
void DromakFuseView::Construct(engine::di::Optional<ILocalization> localization,
                               engine::di::Optional<IGangScreenController> gang,
                               engine::di::Optional<IBoardHud> hud) {
  _localization = std::move(localization);
  _gang = std::move(gang);
  _hud = std::move(hud);
}

void DromakFuseView::Awake() {
  engine::Ref<DromakFuseView> self(this);
  if (_closeButton) _closeButton->onClick.AddListener([self] {
    if (self) self->Hide();
  });
  if (_exchangeButton) _exchangeButton->onClick.AddListener([self] {
    if (self) self->OnExchangeButtonClicked.Raise();
  });
  if (_autoSelectButton) _autoSelectButton->onClick.AddListener([self] {
    if (!self) return;
    // The mode is read at the moment of the click, so one listener serves both meanings of the
    // button.
    if (self->_isAutoSelectMode)
      self->OnAutoSelectButtonClicked.Raise();
    else
      self->OnResetButtonClicked.Raise();
  });
  if (_sortButton) _sortButton->onClick.AddListener([self] {
    if (self) self->OnSortButtonClicked.Raise();
  });
  if (_root) _root->SetActive(false);
  // The colours are taken before SetExchangeButtonState or UpdateAutoSelectButton first tints the
  // images; read later, they could be the grey or the reset colour.
  if (_exchangeButtonImage) _exchangeButtonColor = _exchangeButtonImage->color();
  if (_autoSelectButtonImage) _autoSelectButtonColor = _autoSelectButtonImage->color();
  // Subscribed under this as owner, which OnDestroy uses to unsubscribe. The lambda holds a plain
  // pointer, so that step must stay.
  for (const auto& rarity : _rarityViews)
    if (rarity) rarity->OnRaritySelected.Subscribe(this, [this](ERarity chosen) { OnRarityClicked(chosen); });
}

void DromakFuseView::OnDestroy() {
  for (const auto& rarity : _rarityViews)
    if (rarity) rarity->OnRaritySelected.UnsubscribeAll(this);
  if (_slider) engine::tween::Kill(static_cast<const engine::Transform*>(&_slider->transform()));
  OnRarityChanged.Clear();
  OnCardSelectButtonClicked.Clear();
  OnCardDecreaseButtonClicked.Clear();
  OnExchangeButtonClicked.Clear();
  OnAutoSelectButtonClicked.Clear();
  OnResetButtonClicked.Clear();
  OnSortButtonClicked.Clear();
}

std::string DromakFuseView::Localized(const char* key) const {
  return _localization ? _localization->Get(key) : std::string(key);
}

// Without localization the value is appended to the key, so a value of 5 still shows as the key, a
// space and 5.
std::string DromakFuseView::Format(const char* key, std::int32_t value) const {
  if (!_localization) return std::string(key) + " " + std::to_string(value);
  const std::array<engine::Value, 1> args{engine::Value(value)};
  return _localization->GetFormat(key, args);
}

void DromakFuseView::Show() {
  if (_root) _root->SetActive(true);
  gameObject().SetActive(true);
  // Raises OnRarityChanged, so listeners run before the next two lines. Those lines then set the
  // final button states, whatever the listeners chose.
  ChooseRarity(ERarity::Legendary);
  SetExchangeButtonState(false);
  UpdateAutoSelectButton(false);
}

void DromakFuseView::Hide() {
  if (_root) _root->SetActive(false);
  gameObject().SetActive(false);
  if (_gang && _hud && _hud->State()) _gang->DrawGang();
}

void DromakFuseView::ChooseRarity(ERarity rarity) { OnRarityClicked(rarity); }

// The buttons are marked first, so a listener already sees the new choice on the screen.
void DromakFuseView::OnRarityClicked(ERarity rarity) {
  SetCurrentRarity(rarity);
  OnRarityChanged.Raise(rarity);
}

// If no button has the rarity, they end up unchosen, since each one is compared on its own.
void DromakFuseView::SetCurrentRarity(ERarity rarity) {
  for (const auto& view : _rarityViews) {
    if (!view) continue;
    if (view->Rarity() == rarity)
      view->SetChosen();
    else
      view->SetUnchosen();
  }
}

void DromakFuseView::ClearMiniViews() {
  for (const Shown& shown : _miniViews)
    if (shown.view) engine::Object::Destroy(shown.view->gameObject());
  _miniViews.clear();
  _sprites.clear();
}

void DromakFuseView::InitializeCards(const std::vector<DromakCard>& cards,
                                     const std::map<std::int32_t, std::shared_ptr<engine::Sprite>>& sprites,
                                     const std::map<std::int32_t, std::int32_t>& counts) {
  // Clearing comes before the check, so a missing container or template leaves an empty grid
  // rather than outdated cards.
  ClearMiniViews();
  if (!_cardsContainer || !_miniViewTemplate.IsValid()) return;
  for (const DromakCard& card : cards) {
    auto* view = engine::Instantiate(_miniViewTemplate, &*_cardsContainer).GetComponent<DromakCardsMiniView>();
    if (!view) continue;
    engine::Ref<DromakFuseView> self(this);
    // The card is captured by value because the caller's list may be gone by the time of the
    // click.
    view->OnSelectButtonClicked.Subscribe([self, card] {
      if (self) self->OnCardSelectButtonClicked.Raise(card);
    });
    view->OnDecreaseButtonClicked.Subscribe([self, card] {
      if (self) self->OnCardDecreaseButtonClicked.Raise(card);
    });
    _miniViews.push_back({card, engine::Ref<DromakCardsMiniView>(view)});
    const auto sprite = sprites.find(card.ID);
    // A card without a portrait stays in the list and in ShownCards, but neither this method nor
    // UpdateCardView fills its view.
    if (sprite == sprites.end()) continue;
    _sprites[card.ID] = sprite->second;
    // The portrait is stored even when the count is missing, so a later UpdateCardView can still
    // draw the card.
    if (const auto count = counts.find(card.ID); count != counts.end())
      view->UpdateView(0, count->second, sprite->second, card.Rarity(), DromakCardDisplayMode::Interactive);
  }
}

// Returns the first match, so if two shown cards share an id, the later one is not reached through
// here.
DromakCardsMiniView* DromakFuseView::MiniViewOf(std::int32_t dromakId) const {
  for (const Shown& shown : _miniViews)
    if (shown.card.ID == dromakId) return shown.view.get();
  return nullptr;
}

DromakFuseRarityView* DromakFuseView::RarityButton(ERarity rarity) const {
  for (const auto& view : _rarityViews)
    if (view && view->Rarity() == rarity) return view.get();
  return nullptr;
}

void DromakFuseView::UpdateCardView(const DromakCard& card, std::int32_t selected, std::int32_t available) {
  DromakCardsMiniView* view = MiniViewOf(card.ID);
  const auto sprite = _sprites.find(card.ID);
  if (!view || sprite == _sprites.end()) return;
  view->UpdateView(selected, available, sprite->second, card.Rarity(), DromakCardDisplayMode::Interactive);
}

std::vector<DromakCard> DromakFuseView::ShownCards() const {
  std::vector<DromakCard> cards;
  for (const Shown& shown : _miniViews) cards.push_back(shown.card);
  return cards;
}

// activeInHierarchy also takes the parents into account, so an inactive ancestor counts as hidden.
bool DromakFuseView::IsShown() const { return _root && _root->activeInHierarchy(); }

// Example with price 100, 20 payable points and a priceValue of 0.5: at 85 points the bar is at
// 0.85, the mark at 0.8, and the 15 missing points cost 7.5. At 70 points the 30 missing exceed
// what can be bought, so the price is capped at 20 * 0.5 = 10 and the exchange stays off. A price
// below 1 gives 0 for bar and mark instead of dividing by zero.
void DromakFuseView::UpdateSlider(std::int32_t points, std::int32_t price, std::int32_t payablePoints,
                                  float priceValue) {
  if (_slider)
    _slider->SetValueWithoutNotify(price < 1 ? 0.0f : static_cast<float>(points) / static_cast<float>(price));
  if (_sliderText) _sliderText->SetText(std::to_string(points) + "/" + std::to_string(price));
  if (_paymentDelimiter) {
    const float at = price < 1 ? 0.0f : static_cast<float>(price - payablePoints) / static_cast<float>(price);
    _paymentDelimiter->SetAnchorMin({at, _paymentDelimiter->anchorMin().y});
    _paymentDelimiter->SetAnchorMax({at, _paymentDelimiter->anchorMax().y});
  }
  // Shown as the whole dollars that are charged.
  const float pay = static_cast<float>(std::min(price - points, payablePoints)) * priceValue;
  // The cast cuts the fraction, so 7.5 shows as 7.
  const auto payText = static_cast<std::int32_t>(pay);
  if (_paymentDelimiterText) _paymentDelimiterText->SetText(Format(ExchangeDelimeterLocalizationKey, payText));
  UpdateAutoSelectButton(points > 0);

  bool active = false;
  // Takes both ends: the price is reached, or the gap is larger than the payable points. The label
  // is the plain one in both, and the next lines tell them apart. What remains is a gap that can
  // be paid for; in the example that is 80 to 99 points.
  if (points >= price || points < price - payablePoints) {
    if (_exchangeButtonText) _exchangeButtonText->SetText(Localized(ExchangeButtonLocalizationKey));
    active = points >= price;
    if (_paymentDelimiter) _paymentDelimiter->gameObject().SetActive(points < price);
    if (_paymentTooltip) _paymentTooltip->SetActive(false);
  } else {
    if (_exchangeButtonText) _exchangeButtonText->SetText(Format(ExchangePaidButtonLocalizationKey, payText));
    active = true;
    if (_paymentDelimiter) _paymentDelimiter->gameObject().SetActive(true);
    if (_paymentTooltip) _paymentTooltip->SetActive(true);
  }
  SetExchangeButtonState(active);

  if (_slider) {
    engine::Transform& pulsed = _slider->transform();
    // A quick second update would otherwise start its pulse from a half-stretched bar while the
    // first tween still runs.
    engine::tween::Kill(static_cast<const engine::Transform*>(&pulsed));
    pulsed.SetLocalScale({1, 1, 1});
    auto pulse = engine::tween::DOScale(pulsed, engine::Vector3{1, 1.25f, 1}, kPulseSeconds);
    pulse->SetEase(engine::tween::Ease::OutQuad);
    // The callback holds a reference to the slider and tests it, because the slider may be
    // destroyed before the pulse ends.
    engine::Ref<engine::ui::Slider> slider = _slider;
    pulse->OnComplete([slider] {
      if (slider) slider->transform().SetLocalScale({1, 1, 1});
    });
  }
}

void DromakFuseView::ShowSliderWithoutPrice() {
  UpdateSlider(0, 0, 0, 0);
  // Needed after the update: with 0 points and price 0, UpdateSlider counts the price as reached
  // and switches the exchange on.
  SetExchangeButtonState(false);
}

void DromakFuseView::SetExchangeButtonState(bool active) {
  if (_exchangeButton) _exchangeButton->SetInteractable(active);
  if (_exchangeButtonImage) _exchangeButtonImage->SetColor(active ? _exchangeButtonColor : kInactiveExchange);
}

// With nothing selected the button offers auto-select; otherwise it offers the reset. The stored
// mode also decides which event a click raises.
void DromakFuseView::UpdateAutoSelectButton(bool anySelected) {
  _isAutoSelectMode = !anySelected;
  if (_autoSelectButtonText)
    _autoSelectButtonText->SetText(
        Localized(_isAutoSelectMode ? AutoSelectButtonLocalizationKey : ResetButtonLocalizationKey));
  if (_autoSelectButtonImage) _autoSelectButtonImage->SetColor(_isAutoSelectMode ? _autoSelectButtonColor : _resetColor);
}

void DromakFuseView::UpdateSortButtonImage(bool ascending) {
  if (!_sortButtonImage) return;
  engine::Transform& icon = _sortButtonImage->transform();
  const engine::Vector3 scale = icon.localScale();
  // A negative height mirrors the arrow, so one sprite serves both directions.
  icon.SetLocalScale({scale.x, ascending ? 1.0f : -1.0f, scale.z});
}
