#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "features/premium/PremiumEntitlementSaveData.h"

// Where the premium entitlement is saved: its record and the end dates per product id that older versions
// read. Writes before the save is loaded are refused with an error.
class IPremiumEntitlementStorage {
 public:
  using EndDates = std::map<std::string, engine::DateTime>;

  virtual ~IPremiumEntitlementStorage() = default;
  // The save model was replaced (loaded, downloaded).
  virtual engine::Event<>& OnModelUpdated() = 0;
  // Null while no save is loaded; a model without a record gets an empty one.
  virtual std::shared_ptr<const PremiumEntitlementSaveData> Premium() = 0;
  // Null stores an empty record.
  virtual void SetPremium(std::shared_ptr<const PremiumEntitlementSaveData> premium) = 0;
  virtual const EndDates& LegacyEndDates() const = 0;
  virtual void SetLegacyEndDate(std::string_view sku, engine::DateTime endUtc) = 0;
  virtual void ClearLegacyEndDates() = 0;
  // Writes the save at once and asks for an immediate cloud upload.
  virtual void SaveNow() = 0;
};
