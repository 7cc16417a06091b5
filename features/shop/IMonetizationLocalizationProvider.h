#pragma once

#include <string>

// The shop's and offers' localized texts.
class IMonetizationLocalizationProvider {
 public:
  static constexpr const char* NotEnoughKey = "Main/not_enough";

  virtual ~IMonetizationLocalizationProvider() = default;
  // The text of "Main/not_enough": a format with one argument, the currency's "not enough" name.
  virtual std::string NotEnoughLocalized() = 0;
};
