#pragma once

#include <string>
#include <utility>

// How a store price text is written: what stands before and after the number, its fraction digits and its
// separators. A separator is text, since a no-break space takes more than one byte; an empty thousands
// separator means none.
struct PriceFormat {
  std::string Prefix;
  std::string Suffix;
  int Decimals = 0;
  std::string DecimalSeparator = ".";
  std::string ThousandsSeparator;

  PriceFormat() = default;
  PriceFormat(std::string prefix, std::string suffix, int decimals, std::string decimalSeparator,
              std::string thousandsSeparator)
      : Prefix(std::move(prefix)),
        Suffix(std::move(suffix)),
        Decimals(decimals),
        DecimalSeparator(std::move(decimalSeparator)),
        ThousandsSeparator(std::move(thousandsSeparator)) {}
};
