#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "features/raids/PerkInfo.h"
#include "ui/UIScreen.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class ObservedButton;

// One perk as a card: its title, short description, rarity and stack count; a tap reports the card.
class PerkCardView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> descriptionText;
  engine::Ref<engine::ui::Text> rarityText;
  engine::Ref<engine::ui::Text> countText;
  engine::Ref<engine::ui::Button> button;
  engine::Event<const PerkInfo&> Clicked;

  void Show(const PerkInfo& info);
  const PerkInfo& Info() const { return _info; }

 private:
  PerkInfo _info;
  bool _bound = false;
};

// The choice of one of a few drawn perks.
class RaidPerksSelectionScreen : public UIScreen {
 public:
  std::vector<engine::Ref<PerkCardView>> cards;
  engine::Event<const PerkInfo&> OnPerkSelected;

  // How many perks one choice shows.
  std::int32_t CardsCount() const { return static_cast<std::int32_t>(cards.size()); }
  // Fills the cards in order and hides the surplus ones.
  void SetSelectablePerks(const std::vector<PerkInfo>& perks);

 protected:
  void Init() override;
};

// The squad's perks: one card per held stack, or the no-perks panel.
class RaidPerksScreen : public UIScreen {
 public:
  engine::Ref<engine::Transform> cardsRoot;
  engine::Template cardTemplate;
  engine::Ref<engine::GameObject> noPerksPanel;

  void SetAvailablePerks(const std::vector<PerkInfo>& perksInfos);
  std::int32_t ShownCardsCount() const;

 private:
  std::vector<engine::Ref<PerkCardView>> _cards;
};

// An extra perk for a rewarded ad or for dollars, with the purchases left.
class RaidPerksForAdScreen : public UIScreen {
 public:
  engine::Ref<ObservedButton> currencyButton;
  engine::Ref<engine::ui::Text> currencyButtonText;
  engine::Ref<ObservedButton> adButton;
  engine::Ref<engine::ui::Text> counterText;
  engine::Event<> OnCurrencyPurchaseClicked;
  engine::Event<> OnAdPurchaseClicked;

  void SetBuyButtonVisible(bool visible);
  void SetUsdButtonText(const std::string& text);
  // "{0} / {1}".
  void SetCounter(std::int32_t current, std::int32_t max);

 protected:
  void Init() override;
  void OnDestroy() override;
};
