#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

class CurrencyContainer;
class Furniture;

// The step that takes a piece of furniture one level up, shared by its window and its row of the furniture
// list: a locked step is explained by a quick message, missing roubles open the not-enough-currency flow,
// otherwise the level rises (its level change starts), then the step's roubles are paid. True when bought.
bool BuyFurnitureStep(const CurrencyContainer& price, const engine::Ref<Furniture>& item);
// After a bought step: the home's badges and furniture list, and the store tiles and an open warehouse
// window, whose prices a goods-price bonus changes.
void RedrawAfterFurnitureStep();
// The two labels of the button that takes `item` a level up: "Buy" (not bought yet) or "Upgrade" with the
// step's price when `available`, the label alone when the step is locked, "Max" and nothing at the top.
std::vector<std::string> FurnitureStepLabels(const Furniture& item, bool available);
