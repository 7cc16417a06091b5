#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/minigames/thimbles/ThimblesEnums.h"

namespace Thimbles_MiniGame {

// Both thimbles games' tables: the bid game's rows by currency and size (0 where no row matches) and the
// free game's prizes and swap bounds.
class IThimblesMinigameDataProvider {
 public:
  virtual ~IThimblesMinigameDataProvider() = default;
  virtual std::int32_t GetFreeMinSwaps() const = 0;
  virtual std::int32_t GetFreeMaxSwaps() const = 0;
  virtual std::int32_t GetBidMinSwaps(Enums::EBidType type, Enums::EBidSize size) const = 0;
  virtual std::int32_t GetBidMaxSwaps(Enums::EBidType type, Enums::EBidSize size) const = 0;
  virtual std::vector<std::string> GetRewardIds() const = 0;
  virtual std::vector<float> GetFreeMapScales() const = 0;
  virtual float GetPercentage(Enums::EBidType type, Enums::EBidSize size) const = 0;
  virtual float GetMultiplier(Enums::EBidType type, Enums::EBidSize size) const = 0;
  // Each row's currency once, in order of first appearance.
  virtual std::vector<Enums::EBidType> GetBidTypes() const = 0;
  virtual std::vector<Enums::EBidSize> GetBidSizes() const = 0;
};

}  // namespace Thimbles_MiniGame
