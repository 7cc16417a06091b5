/*
 * Reads offer dates as UTC and compares them with TimeManager's UTC clock, so the device's zone
 * does not shift an offer's window.
 */
#include "features/shop/OfferDateManagementController.h"

#include <string>

#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTimeParse.h"

namespace offer_date_management_controller {

// A text without a zone is a UTC time, whatever the device's zone; one with a zone ends up in UTC too.
constexpr engine::DateTimeStyles kAsUtc = engine::DateTimeStyles::AssumeUniversal | engine::DateTimeStyles::AdjustToUniversal;

}  // namespace offer_date_management_controller


// On failure `date` keeps its old value and an error is logged.
bool OfferDateManagementController::TryParseDate(std::string_view dateStr, engine::DateTime& date) {
  const engine::CultureInfo& invariant = engine::CultureInfo::Invariant();
  // The fixed form, such as "2024-05-01 10:00:00", is tried first; other forms fall to the general
  // parser.
  if (auto exact = engine::TryParseExactDateTime(dateStr, "yyyy-MM-dd HH:mm:ss", invariant, offer_date_management_controller::kAsUtc)) {
    date = *exact;
    return true;
  }
  if (auto general = engine::TryParseDateTime(dateStr, invariant, offer_date_management_controller::kAsUtc)) {
    date = *general;
    return true;
  }
  engine::Log::Error("[OfferDateManagementController] Unable to parse date: " + std::string(dateStr) + "]");
  return false;
}

bool OfferDateManagementController::IsOfferAvailableByDate(engine::DateTime startDate, engine::DateTime endDate) {
  const engine::DateTime now = TimeManager::UtcNow();
  // Both ends count as available. A start later than the end leaves no moment that passes.
  return startDate <= now && now <= endDate;
}
