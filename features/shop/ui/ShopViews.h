#pragma once

#include <cstdint>

#include "engine/scene/Template.h"

// The shop screen, its section, line, product and offer cards and the product popup, built in code from
// placeholder art.
namespace ShopViews {

inline constexpr const char* ScreenTemplate = "ShopScreenView";
inline constexpr const char* CategoryTemplate = "ShopCategorySection";
inline constexpr const char* LineTemplate = "ShopProductsLine";
inline constexpr const char* OfferCardTemplate = "OfferCard";
inline constexpr const char* ProductPopupTemplate = "ShopProductPopup";
inline constexpr const char* NotEnoughPopupTemplate = "NotEnoughPopupView";
inline constexpr const char* LootboxWindowTemplate = "ShopLootboxView";
// The product slots of the not-enough popup.
inline constexpr std::int32_t NotEnoughSlots = 3;
// "ProductCard_1" to "ProductCard_3": cards one to three cells wide.
inline constexpr const char* ProductCardPrefix = "ProductCard_";
inline constexpr std::int32_t WidestCard = 3;
inline constexpr float CellWidth = 320;
inline constexpr float CellSpacing = 20;

engine::Template MakeScreen();
engine::Template MakeProductCard(std::int32_t cells);
engine::Template MakeOfferCard();
engine::Template MakeCategory();
engine::Template MakeLine();
// A popup of three product slots side by side.
engine::Template MakeProductPopup();
// The not-enough popup: the missing currency's icon over a row of one-cell product cards.
engine::Template MakeNotEnoughPopup();
// The shop's lootbox window: the lootbox panel over a dim that closes it, with a not-enough notice.
engine::Template MakeLootboxWindow();
// Registers every template under its name.
void Register();

}  // namespace ShopViews
