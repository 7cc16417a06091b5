/*
 * Turns fixed keys, and keys built from a product id, into texts by asking the shared
 * ILocalization, and keeps no text of its own. The overriding getters serve callers that hold the
 * interface. The non-virtual getters and the two product look-ups can be called only through this
 * concrete class. The product look-ups first lower the id's case, so ids that differ only in ASCII
 * case share one text.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/ILocalization.h"
#include "engine/di/Deps.h"
#include "ui/IMonetizationLocalizationProvider.h"

// The common shop texts, read afresh from the localization on every access.
class MonetizationLocalizationProvider final : public IMonetizationLocalizationProvider {
 public:
  static constexpr const char* CaseOpenKey = "Main/case.open";
  static constexpr const char* UnavailableKey = "Main/unavailable";
  static constexpr const char* TitleSuperprizeKey = "Main/title.superprize";
  static constexpr const char* TitleWinKey = "Main/transition.fight.win";
  // The colon after "text" is part of the key, where the neighbouring keys have dots.
  static constexpr const char* FreeEnergyTimerKey = "Main/text:free_energy_timer";
  static constexpr const char* NewCardsCountKey = "Main/new_cards_count";
  static constexpr const char* CurrencyNameAdsKey = "Main/currency.name.ads";

  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IMonetizationLocalizationProvider>;

  explicit MonetizationLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : localization_(std::move(localization)) {}

  std::string NotEnoughLocalized() override { return localization_->Get(NotEnoughKey); }
  std::string BuyLocalized() override { return localization_->Get(BuyKey); }
  std::string UpgradeLocalized() override { return localization_->Get(UpgradeKey); }
  std::string MaxLocalized() override { return localization_->Get(MaxKey); }
  std::string BuyGoodsLocalized() override { return localization_->Get(BuyGoodsKey); }
  std::string TitleErrorLocalized() override { return localization_->Get(TitleErrorKey); }
  std::string CaseOpenLocalized() const { return localization_->Get(CaseOpenKey); }
  std::string UnavailableLocalized() const { return localization_->Get(UnavailableKey); }
  std::string TitleSuperprizeLocalized() const { return localization_->Get(TitleSuperprizeKey); }
  std::string TitleWinLocalized() const { return localization_->Get(TitleWinKey); }
  std::string FreeEnergyTimerLocalized() const { return localization_->Get(FreeEnergyTimerKey); }
  std::string NewCardsCountLocalized() const { return localization_->Get(NewCardsCountKey); }
  std::string CurrencyNameAdsLocalized() const { return localization_->Get(CurrencyNameAdsKey); }
  // "Main/product.name." and "Main/product.desc." with the product id in lower case.
  std::string GetProductNameLocalized(const std::string& id) const {
    // An id of "Gold_Pack" asks for "Main/product.name.gold_pack"; an empty id asks for the bare
    // prefix with its final dot.
    return localization_->Get("Main/product.name." + Lower(id));
  }
  std::string GetProductDescLocalized(const std::string& id) const {
    return localization_->Get("Main/product.desc." + Lower(id));
  }

 private:
  // Works on its own copy, so the caller's id keeps its case. Only the bytes A to Z change,
  // whatever the device's locale; digits, underscores and the bytes of non-ASCII UTF-8 letters
  // pass through.
  static std::string Lower(std::string text) {
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
  }

  // The getters use it without a null test, so construction needs a real localization.
  std::shared_ptr<ILocalization> localization_;
};
