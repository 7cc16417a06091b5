/*
 * Refills the list from nothing on each draw: the old rows are destroyed, the count line is
 * written, and one row per item is made from a template found by name. Draw shows the screen
 * before filling it, while UpdateView refills it without changing whether it is shown. The
 * overlay's card UI is hidden with OnShow and comes back with OnHide.
 */
#include "features/homeinterior/ui/HomeScreenView.h"

#include <memory>

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"
#include "features/homeinterior/InteriorRoom.h"
#include "ui/OverlayUI.h"

void HomeScreenView::Draw(InteriorRoom* room) {
  Show(true);
  UpdateView(room);
}

void HomeScreenView::UpdateView(InteriorRoom* room) {
  for (auto& row : drawers)
    if (row) engine::Object::Destroy(row.get());
  drawers.clear();
  // A null room leaves the list empty, and the count line keeps its last text.
  if (!room) return;
  if (upgradeableCountText) {
    const auto texts = std::dynamic_pointer_cast<HomeInteriorLocalizationProvider>(
        LocatedService<IHomeInteriorLocalizationProvider>());
    // Without the provider, 2 upgradeable items out of 5 read "2 / 5".
    const std::string format = texts ? texts->HomeUpgradeableCountLocalized() : std::string("{0} / {1}");
    upgradeableCountText->SetText(engine::text::Format(engine::CultureInfo::Current(), format,
                                                       room->upgradeableCount(), room->nonMaxedCount()));
  }
  const engine::Template row = engine::Templates::Find(furnitureDrawerPrefab);
  if (!row.IsValid() || !furnitureContainerT) {
    // An empty room needs no template, so only items left undrawn are reported.
    if (!room->furnitureObjects.empty())
      engine::Log::Warning("[HomeScreenView] No furniture row template \"" + furnitureDrawerPrefab + "\"");
    return;
  }
  for (Furniture* item : room->furnitureObjects) {
    engine::GameObject& made = engine::Instantiate(row, furnitureContainerT.get());
    made.SetActive(true);
    if (auto* drawer = made.GetComponent<IFurnitureListRow>()) drawer->Draw(engine::Ref<Furniture>(item));
    drawers.emplace_back(&made);
  }
}

void HomeScreenView::OnShow() {
  if (OverlayUI* overlay = OverlayUI::Current()) overlay->DrawCardUI(false);
  UIScreen::OnShow();
}

void HomeScreenView::OnHide() {
  if (didInit)
    if (OverlayUI* overlay = OverlayUI::Current()) overlay->DrawCardUI(true);
  UIScreen::OnHide();
}
