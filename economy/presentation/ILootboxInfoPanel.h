#pragma once

#include <memory>

class ItemCommonVisualData;
class ItemVisual;
class ObservedButton;
namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

// The details panel of a lootbox or an offer, as the windows that host it see it: its template is
// registered under `TemplateName`.
class ILootboxInfoPanel {
 public:
  static constexpr const char* TemplateName = "LootboxInfoView_Panel";

  virtual ~ILootboxInfoPanel() = default;
  // A lootbox record with its price item; a record of another kind is refused (logged) and shows nothing.
  virtual void ShowLootbox(const std::shared_ptr<const ItemVisual>& box,
                           const std::shared_ptr<const ItemCommonVisualData>& priceItem) = 0;
  // An offer record, its price and lootbox inside; a record of another kind is refused (logged).
  virtual void ShowOffer(const std::shared_ptr<const ItemVisual>& offer) = 0;
  virtual void HidePanel() = 0;
  virtual engine::GameObject& PanelObject() = 0;
  virtual ObservedButton* PanelBuyButton() const = 0;
  virtual ObservedButton* PanelCloseButton() const = 0;
  // The dim around the panel, which hides the panel when tapped.
  virtual engine::ui::Button* PanelBackgroundButton() const = 0;
};
