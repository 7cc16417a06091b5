#pragma once

#include <string>
#include <utility>

// How a store price text is written: what stands before and after the number, its fraction digits and its
// separators ('\0' as the thousands separator: none).
struct PriceFormat {
  std::string Prefix;
  std::string Suffix;
  int Decimals = 0;
  char DecimalSeparator = '.';
  char ThousandsSeparator = '\0';

  PriceFormat(std::string prefix, std::string suffix, int decimals, char decimalSeparator, char thousandsSeparator)
      : Prefix(std::move(prefix)),
        Suffix(std::move(suffix)),
        Decimals(decimals),
        DecimalSeparator(decimalSeparator),
        ThousandsSeparator(thousandsSeparator) {}
};
