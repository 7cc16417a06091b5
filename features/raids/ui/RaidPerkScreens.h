#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SimplePool.h"
#include "engine/Event.h"
#include "engine/math/Color.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/raids/PerkInfo.h"
#include "ui/UIScreen.h"

namespace engine {
class Animator;
class GameObject;
class Sprite;
class Transform;
namespace tween {
class Tween;
}  // namespace tween
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class ObservedButton;

// One perk as a card: its type's icon over its rarity's colour, the title, the short description and the
// stack count on the front, the full description on the back. A toggling card flips open and closed on a
// tap; an open card draws above the rest of its screen.
class PerkCardView : public engine::Component {
 public:
  static constexpr const char* OpenTrigger = "Open";
  static constexpr const char* CloseTrigger = "Close";
  // Unscaled seconds after the closing flip before the card draws in its screen's order again.
  static constexpr float SortingResetDelay = 0.2f;

  struct TypeIcon {
    EPerkType type = EPerkType::BuffAttackCritChance;
    std::shared_ptr<engine::Sprite> sprite;
  };
  struct RarityColor {
    EPerkRarity rarity = EPerkRarity::Common;
    engine::Color color;
  };

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> typeIcon;
  engine::Ref<engine::ui::Image> rarityBackground;
  engine::Ref<engine::GameObject> counterBadge;
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> shortDescriptionText;
  engine::Ref<engine::ui::Text> descriptionText;
  engine::Ref<engine::ui::Text> countText;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Canvas> canvas;
  // Each type and each rarity listed once at most.
  std::vector<TypeIcon> typeIcons;
  std::vector<RarityColor> rarityColors;
  // The background of a rarity the list lacks.
  engine::Color defaultColor = engine::Color::white();

  PerkCardView() = default;
  // A copy keeps the fields set in the editor and none of the card's taps, state or pending calls.
  PerkCardView(const PerkCardView& other);
  PerkCardView& operator=(const PerkCardView&) = delete;
  ~PerkCardView() override;

  bool IsOpen() const { return _isOpen; }

  // A type or a rarity the lists lack shows no icon or the default colour, with a warning.
  void SetType(EPerkType type);
  void SetRarity(EPerkRarity rarity);
  void SetTitle(const std::string& text);
  void SetShortDescription(const std::string& text);
  void SetDescription(const std::string& text);
  void SetCount(std::int32_t count);
  void SetCounterVisible(bool visible);
  void PlayOpen();
  void PlayClose();
  // A change closes the card at once, without a flip, and adds or removes the tap's toggle.
  void SetToggleEnabled(bool enabled);
  void OnToggleClick();
  // Replaces the tap callback; an empty one leaves the tap to the toggle alone.
  void BindClick(std::function<void()> callback);
  // Whether the card draws above its screen now.
  bool IsDrawnAbove() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildLookups();
  void KillPendingReset();
  // The closed pose, without a flip.
  void ShowClosedPose();

  std::unordered_map<EPerkType, std::shared_ptr<engine::Sprite>> _icons;
  std::unordered_map<EPerkRarity, engine::Color> _colors;
  bool _lookupsBuilt = false;
  bool _isOpen = false;
  bool _toggleEnabled = false;
  std::optional<std::uint64_t> _toggleToken;
  std::optional<std::uint64_t> _clickToken;
  std::shared_ptr<engine::tween::Tween> _pendingReset;
};

// The squad's perks: one pooled card per held stack with its count, or the no-perks panel. A tapped card
// opens above a dark panel, whose tap closes it again.
class RaidPerksScreen : public UIScreen {
 public:
  engine::Ref<engine::Transform> cardsContainer;
  // An inactive card the pool copies.
  engine::Ref<PerkCardView> cardTemplate;
  engine::Ref<engine::ui::Button> darkPanel;
  engine::Ref<engine::GameObject> hasPerksContainer;
  engine::Ref<engine::GameObject> noPerksContainer;

  // None counts as an empty list.
  void SetAvailablePerks(const std::vector<PerkInfo>& perksInfos);
  const std::vector<engine::Ref<PerkCardView>>& ShownCards() const { return _cards; }
  PerkCardView* ActiveCard() const { return _activeCard.get(); }

 protected:
  void Init() override;

 private:
  void OnDarkPanelClicked();
  void SetDarkPanelVisible(bool visible);

  std::vector<engine::Ref<PerkCardView>> _cards;
  std::unique_ptr<Misc::SimplePool<PerkCardView>> _pool;
  engine::Ref<PerkCardView> _activeCard;
};

// The choice of one of a few drawn perks; a tap on a card reports its perk.
class RaidPerksSelectionScreen : public UIScreen {
 public:
  std::vector<engine::Ref<PerkCardView>> cards;
  engine::Event<const PerkInfo&> OnPerkSelected;

  // The size of every offer.
  std::int32_t CardsCount() const { return static_cast<std::int32_t>(cards.size()); }
  // Card i shows perk i while there is one and is hidden otherwise.
  void SetSelectablePerks(const std::vector<PerkInfo>& perks);
  // The perk card i reports; none while it is hidden.
  const PerkInfo* ShownPerk(std::size_t i) const;

 protected:
  void OnDestroy() override;

 private:
  std::vector<PerkInfo> _perks;
};

// An extra perk choice for a rewarded ad or for dollars, with the purchases left.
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
