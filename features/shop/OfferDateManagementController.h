/*
 * Declares the stateless date helper for offers: one method parses a date text, the other tests
 * now against a window.
 */
#pragma once

#include "engine/di/Deps.h"
#include "features/shop/IOfferDateManagementController.h"

class OfferDateManagementController final : public IOfferDateManagementController {
 public:
  using Interfaces = engine::di::Implements<IOfferDateManagementController>;

  bool TryParseDate(std::string_view dateStr, engine::DateTime& date) override;
  bool IsOfferAvailableByDate(engine::DateTime startDate, engine::DateTime endDate) override;
};
