#pragma once

#include <memory>

#include "core/EItemType.h"

namespace engine {
class Sprite;
}

// One price icon of the shop's visual settings: the icon shown beside a price of that currency.
struct ShopCurrencyTypeIconData {
  EItemType CurrencyType = EItemType::None;
  std::shared_ptr<engine::Sprite> Icon;
};
