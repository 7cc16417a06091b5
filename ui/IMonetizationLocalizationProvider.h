#pragma once

#include <string>

// The shop's, offers' and purchase buttons' localized texts.
class IMonetizationLocalizationProvider {
 public:
  static constexpr const char* NotEnoughKey = "Main/not_enough";
  static constexpr const char* BuyKey = "Main/buy";
  static constexpr const char* UpgradeKey = "Main/upgrade";
  static constexpr const char* MaxKey = "Main/max";
  static constexpr const char* BuyGoodsKey = "Main/buy.goods";
  static constexpr const char* TitleErrorKey = "Main/title:error";

  virtual ~IMonetizationLocalizationProvider() = default;
  // The text of "Main/not_enough": a format with one argument, the currency's "not enough" name.
  virtual std::string NotEnoughLocalized() = 0;
  // The texts of "Main/buy", "Main/upgrade", "Main/max" and "Main/buy.goods".
  virtual std::string BuyLocalized() = 0;
  virtual std::string UpgradeLocalized() = 0;
  virtual std::string MaxLocalized() = 0;
  virtual std::string BuyGoodsLocalized() = 0;
  // The title of an error message.
  virtual std::string TitleErrorLocalized() = 0;
};
