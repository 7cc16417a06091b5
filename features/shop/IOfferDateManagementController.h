#pragma once

#include <string_view>

#include "engine/DateTime.h"

// Reads the dates of dated shop offers and tests an offer's window against the game clock.
class IOfferDateManagementController {
 public:
  virtual ~IOfferDateManagementController() = default;
  // "yyyy-MM-dd HH:mm:ss" read as UTC, else any common form; false, logged, when neither reads it.
  virtual bool TryParseDate(std::string_view dateStr, engine::DateTime& date) = 0;
  // Now lies in [startDate, endDate], both ends included.
  virtual bool IsOfferAvailableByDate(engine::DateTime startDate, engine::DateTime endDate) = 0;
};
