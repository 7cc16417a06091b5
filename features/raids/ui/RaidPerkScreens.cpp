#include "features/raids/ui/RaidPerkScreens.h"

#include "engine/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"

void PerkCardView::Show(const PerkInfo& info) {
  _info = info;
  if (button && !_bound) {
    button->onClick.AddListener([this] { Clicked.Raise(_info); });
    _bound = true;
  }
  if (titleText) titleText->SetText(info.Title);
  if (descriptionText) descriptionText->SetText(info.ShortDesc);
  if (rarityText) rarityText->SetText(std::string(engine::Enum::ToString(info.Rarity)));
  if (countText) countText->SetText("x" + std::to_string(info.StackCount));
  gameObject().SetActive(true);
}

void RaidPerksSelectionScreen::Init() {
  UIScreen::Init();
  for (const auto& card : cards)
    if (card) card->Clicked.Subscribe(this, [this](const PerkInfo& info) { OnPerkSelected.Raise(info); });
}

void RaidPerksSelectionScreen::SetSelectablePerks(const std::vector<PerkInfo>& perks) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (!cards[i]) continue;
    if (i < perks.size())
      cards[i]->Show(perks[i]);
    else
      cards[i]->gameObject().SetActive(false);
  }
}

void RaidPerksScreen::SetAvailablePerks(const std::vector<PerkInfo>& perksInfos) {
  if (noPerksPanel) noPerksPanel->SetActive(perksInfos.empty());
  while (_cards.size() < perksInfos.size() && cardsRoot && cardTemplate.IsValid()) {
    engine::GameObject& made = engine::Instantiate(cardTemplate, cardsRoot.get());
    _cards.emplace_back(made.GetComponent<PerkCardView>());
  }
  for (std::size_t i = 0; i < _cards.size(); ++i) {
    if (!_cards[i]) continue;
    if (i < perksInfos.size())
      _cards[i]->Show(perksInfos[i]);
    else
      _cards[i]->gameObject().SetActive(false);
  }
}

std::int32_t RaidPerksScreen::ShownCardsCount() const {
  std::int32_t count = 0;
  for (const auto& card : _cards)
    if (card && card->gameObject().activeSelf()) ++count;
  return count;
}

void RaidPerksForAdScreen::Init() {
  UIScreen::Init();
  if (currencyButton) currencyButton->Clicked.Subscribe(this, [this] { OnCurrencyPurchaseClicked.Raise(); });
  if (adButton) adButton->Clicked.Subscribe(this, [this] { OnAdPurchaseClicked.Raise(); });
}

void RaidPerksForAdScreen::OnDestroy() {
  OnCurrencyPurchaseClicked.Clear();
  OnAdPurchaseClicked.Clear();
  UIScreen::OnDestroy();
}

void RaidPerksForAdScreen::SetBuyButtonVisible(bool visible) {
  if (currencyButton) currencyButton->SetActive(visible);
}

void RaidPerksForAdScreen::SetUsdButtonText(const std::string& text) {
  if (currencyButtonText) currencyButtonText->SetText(text);
}

void RaidPerksForAdScreen::SetCounter(std::int32_t current, std::int32_t max) {
  if (counterText) counterText->SetText(std::to_string(current) + " / " + std::to_string(max));
}
