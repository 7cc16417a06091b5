/*
 * Stands in for the offer window by logging what was asked for.
 */
#include "ui/hud/UI.h"

#include <fmt/format.h>

#include "engine/Enum.h"
#include "engine/Log.h"

bool UI::NotEnoughOfferWindow(const CurrencyContainer& price, const std::string& goal,
                              std::function<void()>) {
  // Lists each entry of the price with its full amount, not the shortfall.
  std::string missing;
  for (const auto& [type, currency] : price.dict)
    missing +=
        fmt::format("{}{} {}", missing.empty() ? "" : ", ", currency.amount, engine::Enum::ToString(type));
  engine::Log::Warning(
      fmt::format("[UI] Not enough {} for \"{}\": there is no offer to open.", missing, goal));
  return false;
}
