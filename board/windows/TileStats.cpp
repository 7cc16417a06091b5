/*
 * Fills tile stat rows and the kiosk's goods block from data handed in by the caller. Show copies
 * a record's label and values into the row and then calls the virtual Draw, where the integer and
 * currency rows format them.
 */
#include "board/windows/TileStats.h"

#include <typeinfo>

#include "board/MapTile_Kiosk.h"
#include "board/windows/TileWindowServices.h"
#include "core/MFormat.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"

template <typename T>
void TileStatDrawer<T>::Show(const TileStat<T>& tileStat) {
  if (nameText) nameText->SetText(tileStat.label);
  const auto* upgradeable = dynamic_cast<const TileStat_Upgradeable<T>*>(&tileStat);
  // The exact type test sends a class derived from TileStat_Upgradeable down the plain branch.
  if (upgradeable && typeid(tileStat) == typeid(TileStat_Upgradeable<T>)) {
    if (upgradeButton) {
      if (upgradeable->upgradeable)
        upgradeButton->SetText(MFormat::CurrencyContainer(upgradeable->upgradeable->price, true, false, false));
      // The handler holds its own copy of the callback, so a later click does not need the stat
      // record.
      upgradeButton->OnClickSet([onUpgrade = upgradeable->OnUpgrade] {
        if (onUpgrade) onUpgrade();
      });
    }
    value = upgradeable->upgradeable ? upgradeable->upgradeable->value : T{};
    valueNext = upgradeable->upgradeableNext ? upgradeable->upgradeableNext->value : T{};
    // This compares pointers, not contents: two separate records with equal values still count as
    // upgradeable.
    isMaxedOut = upgradeable->upgradeable == upgradeable->upgradeableNext;
  } else {
    value = tileStat.value;
    valueNext = tileStat.valueNext;
  }
  Draw();
}

// Show's body is visible in this source file alone, so another value type needs its own
// instantiation here.
template class TileStatDrawer<std::int32_t>;
template class TileStatDrawer<CurrencyContainer>;

void TileStatDrawer_Int::Draw() {
  // Replaces whatever flag Show left; 10 followed by 15 gives a green +5.
  isMaxedOut = value == valueNext;
  std::string text = MFormat::SplitThousands(value, true);
  if (!isMaxedOut) text += " <color=green>+" + std::to_string(valueNext - value) + "</color>";
  if (valueText) valueText->SetText(text);
}

void TileStatDrawer_Currency::Draw() {
  std::string text = MFormat::CurrencyContainer(value, true, false, false);
  if (!isMaxedOut)
    text += " <color=green>+" + MFormat::CurrencyContainer(valueNext - value, true, false, false) + "</color>";
  if (valueText) valueText->SetText(text);
}

void KioskInfoDrawer::Draw(const MapTile_Kiosk& kiosk) {
  const auto sprite = kiosk.GetGoodSprite();
  for (auto& image : goodsImages)
    if (image) image->SetSprite(sprite);
  const std::string level = tile_windows::LevelShortText(kiosk.level());
  for (auto& text : levelTexts)
    if (text) text->SetText(level);
}
