#include "features/raids/ui/DromakDeckView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "startup/foundation/GameConfigSO.h"

namespace {

bool RaidTester() { return GameConfigSO::inUse && GameConfigSO::inUse->IAmTester; }

template <typename T>
T& AddChild(engine::GameObject& parent, const std::string& name) {
  return engine::GameObject::CreateUI(name, &parent.transform()).AddComponent<T>();
}

}  // namespace

DromakDeckCardView& DromakDeckView::MakeCard(const DromakCard& unit) {
  engine::Transform* parent = cardsRoot ? cardsRoot.get() : &transform();
  engine::GameObject& root = engine::GameObject::CreateUI("DromakCard_" + std::to_string(unit.ID), parent);
  root.AddComponent<engine::ui::Image>();
  auto& card = root.AddComponent<DromakDeckCardView>();
  card.id = unit.ID;
  card.cardButton = &root.AddComponent<engine::ui::Button>();
  card.nameText = &AddChild<engine::ui::Text>(root, "Name");
  card.nameText->SetText("#" + std::to_string(unit.ID) + " L" + std::to_string(unit.level));
  card.healthBar = &AddChild<engine::ui::Image>(root, "HealthBar");
  card.deadOverlay = &engine::GameObject::CreateUI("DeadOverlay", &root.transform());
  card.deadOverlay->AddComponent<engine::ui::Image>();
  card.selectionMark = &engine::GameObject::CreateUI("SelectionMark", &root.transform());
  card.selectionMark->AddComponent<engine::ui::Image>();
  engine::GameObject& revive = engine::GameObject::CreateUI("ReviveButton", &root.transform());
  revive.AddComponent<engine::ui::Image>();
  card.reviveButton = &revive.AddComponent<engine::ui::Button>();
  engine::GameObject& infoButton = engine::GameObject::CreateUI("InfoButton", &root.transform());
  infoButton.AddComponent<engine::ui::Image>();
  card.infoButton = &infoButton.AddComponent<engine::ui::Button>();
  const std::int32_t id = unit.ID;
  card.cardButton->onClick.AddListener([this, id] { OnDromakCardClicked.Raise(id); });
  card.reviveButton->onClick.AddListener([this, id] { OnReviveButtonClicked.Raise(id); });
  card.infoButton->onClick.AddListener([this, id] { OnDromakInfoClicked.Raise(id); });
  return card;
}

void DromakDeckView::Setup(const std::vector<DromakCard>& units, std::int32_t, Query isAlive, Query isSelected,
                           HealthQuery getHealth) {
  for (auto& [id, card] : _cards)
    if (card) engine::Object::Destroy(card->gameObject());
  _cards.clear();
  _isAlive = std::move(isAlive);
  _isSelected = std::move(isSelected);
  for (const DromakCard& unit : DromakCard::SortDromakCards(units)) {
    DromakDeckCardView& card = MakeCard(unit);
    _cards[unit.ID] = &card;
    Redraw(card, getHealth ? getHealth(unit.ID) : 0.0f);
  }
}

void DromakDeckView::Redraw(DromakDeckCardView& card, float health) {
  const bool alive = _isAlive && _isAlive(card.id);
  const bool selected = _isSelected && _isSelected(card.id);
  if (card.healthBar) card.healthBar->SetFillAmount(health);
  if (card.deadOverlay) card.deadOverlay->SetActive(!alive);
  if (card.reviveButton) card.reviveButton->gameObject().SetActive(!alive);
  if (card.selectionMark) card.selectionMark->SetActive(selected);
  if (card.infoButton) card.infoButton->gameObject().SetActive(selected && RaidTester());
}

void DromakDeckView::SetDromakHealth(std::int32_t id, float health) {
  if (auto card = CardOf(id)) Redraw(*card, health);
}

void DromakDeckView::PlayHealAnimation(std::int32_t id) {
  if (auto card = CardOf(id)) engine::tween::DOPunchScale(card->transform(), {0.1f, 0.1f, 0}, 0.3f);
}

void DromakDeckView::SetDromakSelected(std::int32_t id, bool selected) {
  const auto card = CardOf(id);
  if (!card) return;
  if (card->selectionMark) card->selectionMark->SetActive(selected);
  if (card->infoButton) card->infoButton->gameObject().SetActive(selected && RaidTester());
}

engine::Ref<DromakDeckCardView> DromakDeckView::CardOf(std::int32_t id) const {
  const auto found = _cards.find(id);
  return found == _cards.end() ? engine::Ref<DromakDeckCardView>() : found->second;
}
