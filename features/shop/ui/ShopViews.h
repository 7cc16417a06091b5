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
// Registers every template under its name.
void Register();

}  // namespace ShopViews
