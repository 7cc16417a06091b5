#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/raids/ui/IRaidItemsGrid.h"
#include "ui/UIScreen.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class DromakCardSlot;
class ItemCommonVisualList;
class ObservedButton;
struct DromakCardDrawerData;

// A row of reward tiles, one per item, each its icon and amount; tiles are made as needed and reused.
class RaidItemsGridView : public engine::Component, public IRaidItemsGrid {
 public:
  void ShowItems(const ItemCommonVisualDataListRef& items) override;
  std::int32_t ShownCount() const;

 private:
  std::vector<engine::Ref<engine::GameObject>> _tiles;
};

// The raid's overlay while a stage fight runs: opening and closing it both switch its two element lists.
class RaidFightScreen : public UIScreen {
 public:
  std::vector<engine::Ref<engine::GameObject>> elementsToShow;
  std::vector<engine::Ref<engine::GameObject>> elementsToHide;

  void Show(bool show) override;
  // Shows every element to show and hides every element to hide; empty entries are skipped.
  void UpdateVisibility();
};

// The offer to revive one knocked-out unit for game dollars: the unit's card and the price.
class RaidReviveScreen : public UIScreen {
 public:
  engine::Ref<DromakCardSlot> cardSlot;
  engine::Ref<ObservedButton> purchaseButton;
  engine::Ref<engine::ui::Text> priceText;
  engine::Event<> OnPurchaseClicked;

  // Without a card slot logs its error and draws nothing.
  void DrawDromakCard(const DromakCardDrawerData& data);
  void SetPrice(std::int32_t price);

 protected:
  void Init() override;
  void OnDestroy() override;
};

// The offer to heal the squad for a rewarded ad.
class RaidHealForAdScreen : public UIScreen {
 public:
  engine::Ref<ObservedButton> adButton;
  engine::Event<> OnAdPurchaseClicked;

 protected:
  void Init() override;
  void OnDestroy() override;
};

// The coming stage's enemy gang, one card slot per enemy that can be shown, and the stage's rewards.
class RaidEnemyInfoScreen : public UIScreen {
 public:
  std::vector<engine::Ref<DromakCardSlot>> cardSlots;
  engine::Ref<IRaidItemsGrid> rewardsGrid;

  // Slot i shows entry i while there is one and is hidden otherwise; a slot whose drawer cannot draw a
  // fight card keeps its content, with an error.
  void SetData(const std::vector<DromakCardDrawerData>& entries);
  void SetRewards(const std::shared_ptr<const ItemCommonVisualList>& rewards);
};

// The completed raid: its name, the progress line and a close button.
class RaidCompleteScreen : public UIScreen {
 public:
  static constexpr const char* DefaultProgressKey = "Raids/raid.fight.progress.text";

  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Text> headerText;
  engine::Ref<engine::ui::Text> progressText;
  std::string progressKey = DefaultProgressKey;
  // Called by the close button; empty leaves the press without effect.
  std::function<void()> OnCloseClicked;

  void SetHeaderText(const std::string& text);
  // The localized `progressKey` with {0} difficulty, {1} current stage, {2} total stages.
  void SetProgress(std::int32_t difficulty, std::int32_t currentStage, std::int32_t totalStages);

 protected:
  void Init() override;
};
