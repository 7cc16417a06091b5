#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "economy/currency/GoodInfo.h"

using GoodInfoList = std::vector<std::shared_ptr<const GoodInfo>>;

// The goods catalogue, by id and by district.
class IGoodsProvider {
 public:
  virtual ~IGoodsProvider() = default;
  // None for an id that is not in the catalogue.
  virtual std::shared_ptr<const GoodInfo> GetGood(std::string_view id) const = 0;
  // The goods whose id names the district, in row order, worked out on every call. An id without a
  // decimal second field fails the call with a FormatError; the catalogue and the id look-ups still work.
  virtual GoodInfoList GetMapGoodInfos(std::int32_t mapIndex) const = 0;
};
