#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Enum.h"
#include "engine/math/Color.h"
#include "engine/numeric/Value.h"
#include "engine/text/Regex.h"

class ILocalization;

// The currency records belong to economy/, which formats them through this class. The members that read
// them are defined in economy/currency/CurrencyTexts.cpp, so core includes nothing of economy.
enum class EItemType : int;
struct Currency;
class CurrencyContainer;

DROMAK_ENUM(IconType, int, None = 0, Power = 1, Health = 2, Authority = 3)
DROMAK_ENUM(ECurrencyNameFormat, int, Single = 0, NotEnough = 1, Many = 2)

// The short texts views show for numbers, currencies, timers and byte counts, and the inline sprite tags
// of rich text. Short-form suffixes and timer units come from ILocalization through the service locator;
// the four suffixes are cached until the language changes.
class MFormat {
 public:
  static constexpr const char* ThousandsKey = "Main/thousands_short";
  static constexpr const char* MillionsKey = "Main/millions_short";
  static constexpr const char* BillionsKey = "Main/billions_short";
  static constexpr const char* TrillionsKey = "Main/trillions_short";
  static constexpr const char* MainCurrencyNameKey = "Main/currency.name.";
  static constexpr const char* FormPostfix = ".form_0";
  static constexpr const char* TimeLocalizationKey = "Timers/";
  static constexpr std::array<const char*, 9> SizeSuffixes = {"bytes", "KB", "MB", "GB", "TB",
                                                              "PB",    "EB", "ZB", "YB"};

  // Numbers.
  static std::string SplitThousands(std::int64_t value, bool shortThousands);
  static std::string Currency(const ::Currency& currency);
  static std::string Quantity(int quantity);
  static std::string StatValue(float value, bool asPercent);
  // "" for a missing value; percent stats (AttackCritChance, MissChance, EvadeChance) times 100.
  template <typename EStat>
  static std::string StatValue(EStat type, const std::optional<engine::Value>& value) {
    if (!value || value->IsNull()) return "";
    return StatValueOf(static_cast<int>(type), *value);
  }
  template <typename EStat>
  static bool IsPercentStat(EStat type) {
    return IsPercentStatId(static_cast<int>(type));
  }
  static std::string SizeSuffix(std::int64_t value, int decimalPlaces);
  static std::string Time(int secondsTotal);
  static std::string GetTimerSuffix(std::string_view key, std::string_view fallback);

  // Sprite tags.
  static std::string SpriteIcon(std::string_view iconName, bool tint);
  // "<sprite name=\"<name>\">", with " tint=1" before the ">" when tinted.
  static std::string SpriteTag(std::string_view spriteName, bool tint);
  static std::string GoodsIcon(int iconId, bool tint);
  static std::string CurrencyIcon(EItemType type, bool dark, bool tint);
  static std::string Icon(IconType type, bool tint, bool dark);
  static std::string CurrencyWithIcon(const ::Currency& currency, bool dark, bool tint, bool shortThousands);
  static std::string CurrencyContainer(const ::CurrencyContainer& container, bool dark, bool tint,
                                       bool shortThousands);
  static std::string Energy(int amount);
  static std::string Power(int amount, bool tint, bool dark);
  static std::string Authority(int amount, bool tint);
  static std::string Authority(const engine::Color& color);
  static std::string HealthBar(int current, int max);
  // A reward text record (its `type` and `GetGoodIconID()`): the good's icon for goods, else the type's
  // sprite, never tinted.
  template <typename RewardInfo>
  requires requires(const RewardInfo& r) {
    { r.type } -> std::convertible_to<EItemType>;
    r.GetGoodIconID();
  }
  static std::string GetRewardIcon(const RewardInfo& reward, bool tint) {
    if (IsGoods(reward.type)) return GoodsIcon(reward.GetGoodIconID(), tint);
    return ItemTypeIcon(reward.type);
  }

  // Per currency of `end`: the start amount and, when it changed, the signed difference (Diff) or the end
  // amount (Next), coloured. Types missing in `start` are added to it as zero.
  static std::string CurrencyContainerDiff(const ::CurrencyContainer& start, const ::CurrencyContainer& end,
                                           bool shortThousands);
  static std::string CurrencyContainerNext(const ::CurrencyContainer& start, const ::CurrencyContainer& end,
                                           bool shortThousands);

  // Names and texts.
  static std::string CurrencyName(EItemType type, ECurrencyNameFormat format);
  static std::string TileNameLocalized(std::string_view tileId);
  static engine::text::Regex FilterToRegex(std::string_view filter);
  static std::string Reverse(std::string_view text);
  static void InvalidateSuffixCache();

 private:
  struct SuffixCache {
    bool loaded = false;
    std::string thousands, millions, billions, trillions;
  };

  static std::string StatValueOf(int type, const engine::Value& value);
  static bool IsGoods(EItemType type);
  // The untinted sprite named after the item type.
  static std::string ItemTypeIcon(EItemType type);
  // The sprite named after a type, with the "Light" suffix unless dark.
  static std::string TypeIcon(std::string_view typeName, bool dark, bool tint);
  // The term of `key`; fails like a missing service reference when no localization is registered.
  static std::string RequiredTerm(const std::string& key);
  static bool IsPercentStatId(int type) { return type == 13 || type == 15 || type == 16; }
  static SuffixCache Suffixes();
  static std::string CurrencyContainerChange(const ::CurrencyContainer& start, const ::CurrencyContainer& end,
                                             bool shortThousands, bool showDifference);

  // The cache may be read from views on any thread, so it is guarded although the game only formats on
  // the main thread.
  static std::mutex _suffixMutex;
  static SuffixCache _suffixes;
  // The service whose language changes invalidate the cache; a replaced service is subscribed afresh.
  static std::weak_ptr<ILocalization> _suffixSubscribed;
};
