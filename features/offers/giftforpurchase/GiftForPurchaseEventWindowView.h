#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace engine::ui {
class LocalizedText;
}  // namespace engine::ui
class DromakCardSlot;
class IItemTileView;
class ItemCommonVisualData;
class ObservedButton;
struct DromakCardDrawerData;

// The first-purchase gift's window: up to two items of the gift bundle, the gift character's card and one
// button that claims the gift or leads to the shop. It starts hidden.
class GiftForPurchaseEventWindowView : public engine::Component {
 public:
  static constexpr const char* TemplateName = "GiftForPurchaseEventWindowView";
  static constexpr const char* ContentKey = "gift_for_purchase_window";
  static constexpr const char* ClaimKey = "Main/claim";
  static constexpr const char* ToShopKey = "Shop/to_shop_loc";

  engine::Ref<ObservedButton> _closeButton;
  engine::Ref<ObservedButton> _claimButton;
  engine::Ref<engine::ui::LocalizedText> _claimButtonText;
  IItemTileView* _firstReward = nullptr;
  IItemTileView* _secondReward = nullptr;
  engine::Ref<DromakCardSlot> _characterReward;

  void Show();
  // Clears both tiles and the character slot, then hides the window.
  void Hide();
  // Drops every handler of the claim button, then adds `action` when one is given.
  void BindClaimClick(std::function<void()> action);
  // "Main/claim" when the gift can be claimed, "Shop/to_shop_loc" otherwise.
  void SetClaimButtonText(bool canClaimReward);
  void SetClaimButtonInteractable(bool interactable);
  void ShowFirstReward(std::shared_ptr<const ItemCommonVisualData> item);
  void ShowSecondReward(std::shared_ptr<const ItemCommonVisualData> item);
  void ShowCharacterReward(const DromakCardDrawerData& card);

  static engine::Template MakeTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::SubscriptionToken _closeClick{};
};
