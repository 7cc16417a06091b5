#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "economy/currency/IGoodsProvider.h"

// The catalogue for the board: the provider's look-ups and the goods of the current district.
class IGoodsController {
 public:
  virtual ~IGoodsController() = default;
  virtual std::shared_ptr<const GoodInfo> GetGood(std::string_view id) const = 0;
  // One good of the current district, drawn uniformly from the game's random source; none, with a
  // warning, for a district without goods.
  virtual std::shared_ptr<const GoodInfo> GetRandomGood() const = 0;
  virtual GoodInfoList GetMapGoodInfos(std::int32_t mapIndex) const = 0;
  virtual GoodInfoList GetMapGoodInfos() const = 0;
};
