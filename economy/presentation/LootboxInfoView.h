#pragma once

#include <memory>
#include <string>

#include "economy/presentation/ILootboxInfoPanel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/Event.h"

class BoxWithTextButton;
class ComplexItemView;
class ItemCommonVisualData;
class ItemFlexView;
class LootboxVisual;
class ObservedButton;
class OfferVisual;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The details panel of a lootbox or an offer: the box tile with its price, the description and the
// contents grid. A tap on the panel's background closes it.
class LootboxInfoView : public engine::Component, public ILootboxInfoPanel {
 public:
  static constexpr const char* DefaultRewardsDescriptionKey = "PopupInfo/reward.probable";

  engine::Ref<ComplexItemView> _boxDetailsComplex;
  engine::Ref<ItemFlexView> _lootboxDetailsItemFlexView;
  engine::Ref<engine::ui::Button> _backgroundCloseButton;
  engine::Ref<engine::ui::Text> _rewardsText;
  // Read by the windows that host the panel.
  engine::Ref<BoxWithTextButton> BuyButton;
  engine::Ref<ObservedButton> CloseButton;

  LootboxInfoView() = default;
  LootboxInfoView(const LootboxInfoView& other);
  ~LootboxInfoView() override;

  void Show(const std::shared_ptr<const LootboxVisual>& boxWithDetails,
            const std::shared_ptr<const ItemCommonVisualData>& priceItem);
  void Show(const std::shared_ptr<const OfferVisual>& offer);
  // The localized key, or the default description for an empty key.
  void UpdateRewardsText(const std::string& descriptionLocalizationKey);
  void Hide();

  void ShowLootbox(const std::shared_ptr<const ItemVisual>& box,
                   const std::shared_ptr<const ItemCommonVisualData>& priceItem) override;
  void ShowOffer(const std::shared_ptr<const ItemVisual>& offer) override;
  void HidePanel() override { Hide(); }
  engine::GameObject& PanelObject() override { return gameObject(); }
  ObservedButton* PanelBuyButton() const override;
  ObservedButton* PanelCloseButton() const override;
  engine::ui::Button* PanelBackgroundButton() const override { return _backgroundCloseButton.get(); }

 protected:
  void Start() override;

 private:
  // Shows the panel and puts it on top of the back key's list.
  void Opened();

  engine::SubscriptionToken backgroundClick_{};
  bool bound_ = false;
};
