/*
 * Maps each fight text to a localization key and asks ILocalization for it at the moment of the
 * call. Fixed texts pass their constant straight to the private Get, while area and ability names
 * first append an index or a lowered name to a prefix. The two ability methods share one path: the
 * enumeration value is turned into its name and then handled like any other name.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/ILocalization.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"
#include "ui/IFightLocalizationProvider.h"

// The fight texts by their fixed keys; nothing is cached, so a change of language shows in the next call.
class FightLocalizationProvider final : public IFightLocalizationProvider, public IInitializable {
 public:
  static constexpr const char* NewAreaMessageKey = "Main/new_area.message";
  static constexpr const char* BossfightTitleKey = "Main/bossfight.title";
  // The key's own text differs from the constant's name: it is the "max" entry that is shown here.
  static constexpr const char* NoExpKey = "Main/max";
  static constexpr const char* BossfightMessageKey = "Main/bossfight.message";
  static constexpr const char* OkKey = "Main/ok";
  static constexpr const char* CancelKey = "Main/cancel";
  static constexpr const char* AttackKey = "Main/attack";
  static constexpr const char* TransitionFightWinKey = "Main/transition.fight.win";
  static constexpr const char* TransitionFightLoseKey = "Main/transition.fight.lose";
  static constexpr const char* BattleFleeKey = "Main/transition.fight.flee";
  static constexpr const char* TransitionFightStartKey = "Main/transition.fight.start";
  static constexpr const char* LevelShortKey = "Main/level_short";
  static constexpr const char* ArmorKey = "Main/armor";
  static constexpr const char* AttackDescKey = "Main/attack.desc";
  // A prefix and not a whole key: the trailing dot is followed by the area index.
  static constexpr const char* AreaNameKey = "Maps_name/area.name.";
  // Also a prefix; GetAbilityNameLocalized appends the ability's name in lower case.
  static constexpr const char* AbilityNameKey = "Main/ability.name.";
  static constexpr const char* StreetKingFightPointsKey = "Main/fight.end.streetking.points";

  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IFightLocalizationProvider, IInitializable>;

  // The service must not be null, since Get calls it without a check.
  explicit FightLocalizationProvider(std::shared_ptr<ILocalization> localizationProvider)
      : _localizationProvider(std::move(localizationProvider)) {}

  // Empty because texts are read on demand and there is nothing to load beforehand.
  void Initialize() override {}

  std::string NewAreaMessageLocalized() override { return Get(NewAreaMessageKey); }
  std::string BossfightTitleLocalized() override { return Get(BossfightTitleKey); }
  std::string NoExpLocalized() override { return Get(NoExpKey); }
  std::string BossfightMessageLocalized() override { return Get(BossfightMessageKey); }
  std::string OkLocalized() override { return Get(OkKey); }
  std::string CancelLocalized() override { return Get(CancelKey); }
  std::string AttackLocalized() override { return Get(AttackKey); }
  std::string TransitionFightWinLocalized() override { return Get(TransitionFightWinKey); }
  std::string TransitionFightLoseLocalized() override { return Get(TransitionFightLoseKey); }
  std::string BattleFleeKeyLocalized() override { return Get(BattleFleeKey); }
  std::string TransitionFightStartLocalized() override { return Get(TransitionFightStartKey); }
  std::string LevelShortLocalized() override { return Get(LevelShortKey); }
  std::string ArmorLocalized() override { return Get(ArmorKey); }
  std::string AttackDescLocalized() override { return Get(AttackDescKey); }
  // The index is appended as it comes, without a range check: area 3 asks for
  // "Maps_name/area.name.3".
  std::string GetAreaNameLocalized(std::int32_t areaIndex) override {
    return Get(AreaNameKey + std::to_string(areaIndex));
  }
  std::string GetAbilityNameLocalized(std::string_view ability) override;
  std::string GetAbilityNameByTypeLocalized(EDromakAbilityType abilityType) override;
  // Hands out the text as it is stored; the points are not put into it here.
  std::string GetStreetKingFightPointsFormat() { return Get(StreetKingFightPointsKey); }

 private:
  // The single way to the service, so a change in how texts are looked up belongs here.
  std::string Get(const std::string& key) { return _localizationProvider->Get(key); }

  std::shared_ptr<ILocalization> _localizationProvider;
};
