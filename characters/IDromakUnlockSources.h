#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the unlock controller reads of the board and the fights, which stand above the characters; the
// composition root binds it over them.
class IDromakUnlockSources {
 public:
  virtual ~IDromakUnlockSources() = default;
  // The ids of the cards of every gang standing on a kiosk of the current district (acquired, captured or
  // neutral); empty while the district has no kiosk records.
  virtual std::vector<std::int32_t> BoardGangDromakIds() const = 0;
  // The ids of the pending boss fight's gang; empty without one.
  virtual std::vector<std::int32_t> BossFightDromakIds() const = 0;
  // The gang preset ids of the district's boss row; none without a row.
  virtual std::optional<std::vector<std::string>> BossMobPresetIds(std::int32_t districtIndex) const = 0;
};
