/*
 * Fills and wires the raid's stage screens: callers push ready data in through the draw, set and
 * show methods, and button presses go back out as events or a callback. A purchase or ad press is
 * only raised here, for a listener to act on. The widgets are references assigned from outside and
 * tested before use, so a missing one drops just its part of the display. Each Init runs the base
 * class first and then wires its button, and the two offer screens drop their listeners when
 * destroyed.
 */
#include "features/raids/ui/RaidStageScreens.h"

#include "characters/DromakCardDrawerData.h"
#include "characters/DromakCardSlot.h"
#include "characters/FightDromakCardDrawer.h"
#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/raids/ui/IRaidItemsGrid.h"
#include "ui/ObservedButton.h"
#include "ui/UIBackKey.h"
#include "ui/UINodes.h"
#include "ui/items/ItemAmountView.h"
#include "ui/items/ItemCommonVisualData.h"

// The tile pool only grows: a longer list adds tiles, a shorter one hides the surplus. A null list
// counts as zero items and hides them all.
void RaidItemsGridView::ShowItems(const ItemCommonVisualDataListRef& items) {
  const std::size_t count = items ? items->size() : 0;
  constexpr float kTile = 150;
  while (_tiles.size() < count) {
    // Tiles are 170 apart with index 2 at the centre: index 0 lands at -340, index 4 at 340, and a
    // sixth tile continues to 510, so only a row of five is centred.
    const float x = (static_cast<float>(_tiles.size()) - 2) * (kTile + 20);
    auto& tile = ui_nodes::Node("Item_" + std::to_string(_tiles.size()), transform(), {0.5f, 0.5f}, {x, 0},
                                {kTile, kTile});
    ui_nodes::Plate(tile, {0.27f, 0.22f, 0.17f, 1});
    auto& amount = tile.gameObject().AddComponent<ItemAmountView>();
    amount.IconSize = EItemSize::Default;
    amount._iconImage = &ui_nodes::Plate(ui_nodes::Node("Icon", tile, {0.5f, 0.5f}, {0, 15}, {100, 100}), {1, 1, 1, 1});
    amount._amountRange = &ui_nodes::Label("Amount", tile, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -55}, {kTile, 40}, 30,
                                           {0.96f, 0.94f, 0.9f, 1});
    _tiles.emplace_back(&tile.gameObject());
  }
  for (std::size_t i = 0; i < _tiles.size(); ++i) {
    if (!_tiles[i]) continue;
    // A null item hides its tile but keeps its place, which leaves a gap in the row.
    const bool shown = i < count && (*items)[i];
    _tiles[i]->SetActive(shown);
    if (shown) _tiles[i]->GetComponent<ItemAmountView>()->Show((*items)[i]);
  }
}

std::int32_t RaidItemsGridView::ShownCount() const {
  std::int32_t shown = 0;
  for (const auto& tile : _tiles)
    if (tile && tile->activeSelf()) ++shown;
  return shown;
}

void RaidFightScreen::Show(bool show) {
  UIScreen::Show(show);
  UpdateVisibility();
}

void RaidFightScreen::UpdateVisibility() {
  // The show list goes first, so an element present in both lists ends up hidden.
  for (const auto& element : elementsToShow)
    if (element) element->SetActive(true);
  for (const auto& element : elementsToHide)
    if (element) element->SetActive(false);
}

void RaidReviveScreen::Init() {
  UIScreen::Init();
  if (purchaseButton) purchaseButton->Clicked.Subscribe(this, [this] { OnPurchaseClicked.Raise(); });
}

void RaidReviveScreen::OnDestroy() {
  OnPurchaseClicked.Clear();
  UIScreen::OnDestroy();
}

void RaidReviveScreen::DrawDromakCard(const DromakCardDrawerData& data) {
  DromakCardDrawer* drawer = cardSlot ? cardSlot->Drawer() : nullptr;
  if (!drawer) {
    engine::Log::Error("[RaidReviveScreen] DromakCardDrawer is not assigned!");
    return;
  }
  drawer->Draw(data);
}

void RaidReviveScreen::SetPrice(std::int32_t price) {
  if (priceText) priceText->SetText(std::to_string(price));
}

void RaidHealForAdScreen::Init() {
  UIScreen::Init();
  if (adButton) adButton->Clicked.Subscribe(this, [this] { OnAdPurchaseClicked.Raise(); });
}

void RaidHealForAdScreen::OnDestroy() {
  OnAdPurchaseClicked.Clear();
  UIScreen::OnDestroy();
}

void RaidEnemyInfoScreen::SetData(const std::vector<DromakCardDrawerData>& entries) {
  for (std::size_t i = 0; i < cardSlots.size(); ++i) {
    const engine::Ref<DromakCardSlot>& slot = cardSlots[i];
    if (!slot) continue;
    const bool shown = i < entries.size();
    slot->gameObject().SetActive(shown);
    if (!shown) continue;
    // The cast gives null both for a slot without a drawer and for a drawer of another kind. The
    // slot is already active by then, so it stays visible with its old content.
    auto* drawer = dynamic_cast<FightDromakCardDrawer*>(slot->Drawer());
    if (!drawer) {
      engine::Log::Error("[RaidEnemyInfoScreen] Карточка в слоте " + slot->gameObject().name() +
                         " не FightDromakCardDrawer");
      continue;
    }
    drawer->Draw(entries[i]);
  }
}

void RaidEnemyInfoScreen::SetRewards(const std::shared_ptr<const ItemCommonVisualList>& rewards) {
  // A null reward list leaves the previous tiles standing, unlike a null item list inside it,
  // which clears the grid.
  if (rewardsGrid && rewards) rewardsGrid->ShowItems(rewards->Items);
}

void RaidCompleteScreen::Init() {
  UIScreen::Init();
  if (closeButton)
    closeButton->onClick.AddListener([this] {
      // The callback is tested at the press, not at Init, so it may be assigned or replaced later.
      if (OnCloseClicked) OnCloseClicked();
    });
  // Escape, the back button, presses the close button, the screen's one way out.
  UIBackKey::On(gameObject()).button = closeButton;
}

void RaidCompleteScreen::SetHeaderText(const std::string& text) {
  if (headerText) headerText->SetText(text);
}

void RaidCompleteScreen::SetProgress(std::int32_t difficulty, std::int32_t currentStage, std::int32_t totalStages) {
  if (!progressText) return;
  const auto localization = LocatedService<ILocalization>();
  if (!localization) return;
  const engine::Value args[] = {difficulty, currentStage, totalStages};
  progressText->SetText(localization->GetFormat(progressKey, args));
}
