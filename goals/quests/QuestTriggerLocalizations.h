/*
 * Supplies the objects that turn a quest's key, goal item and goal value into its title, one class
 * for a short-description type. An object reports its type through TriggerType and makes the text
 * in GetLocalizedString, so a caller can pick one by type and use it through
 * IQuestTriggerLocalization. Three base classes hold the shared behaviour, and a macro derives
 * final classes from them that add just a type constant. The classes written out by hand at the
 * end turn the goal item into a name first. The Inject and Interfaces aliases list constructor
 * services and the exposed interface, and derived classes inherit them unless they declare their
 * own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "goals/quests/IQuestTriggerLocalization.h"

// Forward declarations are enough here because the classes keep these services in std::shared_ptr,
// which can be declared and moved while the type is incomplete. Code that calls a service through
// the pointer needs the full header.
class IDromakLocalizationProvider;
class IHeroStorage;
class IHomeInteriorLocalizationProvider;
class ILocalization;
class IQuestLocalizationProvider;

// The four ways a quest title is made from its short text ("QuestDescShort/" + key): the goal value put
// in, the text as it stands, the goal item and value put in, or the item first turned into a name.

class ValueTriggerLocalization : public IQuestTriggerLocalization {
 public:
  using Inject = engine::di::Deps<IQuestLocalizationProvider>;
  using Interfaces = engine::di::Implements<IQuestTriggerLocalization>;
  // Inject lists the service alone while this constructor also takes a type. The two line up in
  // the classes made by the macro, whose constructor takes just the service and fills in the type
  // itself.
  ValueTriggerLocalization(std::shared_ptr<IQuestLocalizationProvider> questLocalizationProvider,
                           EQuestShortDescType type)
      : _questLocalizationProvider(std::move(questLocalizationProvider)), _type(type) {}
  EQuestShortDescType TriggerType() const override { return _type; }
  std::string GetLocalizedString(const std::string& key, const std::string& goalItem, std::int32_t goalValue) override;

 private:
  // This family works through IQuestLocalizationProvider, not the ILocalization used by
  // PlainTriggerLocalization and its descendants, so the two bases are not interchangeable in the
  // macro list.
  std::shared_ptr<IQuestLocalizationProvider> _questLocalizationProvider;
  // Set at construction and never written again, so TriggerType gives the same answer for the
  // object's whole life.
  EQuestShortDescType _type;
};

// Serves both as a finished behaviour, for titles shown without any substitution, and as the base
// of the classes that put an item in. Those override GetLocalizedString and build on the protected
// helpers, while the type and the localization service stay here.
class PlainTriggerLocalization : public IQuestTriggerLocalization {
 public:
  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IQuestTriggerLocalization>;
  PlainTriggerLocalization(std::shared_ptr<ILocalization> localizationProvider, EQuestShortDescType type)
      : _localizationProvider(std::move(localizationProvider)), _type(type) {}
  EQuestShortDescType TriggerType() const override { return _type; }
  std::string GetLocalizedString(const std::string& key, const std::string& goalItem, std::int32_t goalValue) override;

 protected:
  std::string ShortText(const std::string& key) const;
  // The short text with "{GI}" replaced by `item`, then "{GV}" by the value.
  std::string WithItem(const std::string& key, const std::string& item, std::int32_t goalValue) const;
  // Protected so that overrides in derived classes can look up further texts through the same
  // service, without holding a second pointer to it.
  std::shared_ptr<ILocalization> _localizationProvider;

 private:
  EQuestShortDescType _type;
};

// Adds no state. The inherited constructor keeps the (service, type) signature that the macro
// calls, and the inherited Inject keeps ILocalization as the single dependency.
class ItemValueTriggerLocalization : public PlainTriggerLocalization {
 public:
  using PlainTriggerLocalization::PlainTriggerLocalization;
  std::string GetLocalizedString(const std::string& key, const std::string& goalItem, std::int32_t goalValue) override {
    // The item goes in exactly as the quest data gives it, with no name lookup. With a short text
    // of "Upgrade {GI} to level {GV}", item "3" and value 5, the title becomes "Upgrade 3 to level
    // 5".
    return WithItem(key, goalItem, goalValue);
  }
};

// Base must have a constructor taking (shared_ptr<Service>, EQuestShortDescType), and Type is a
// bare enumerator name because the macro adds the enum's scope. The Spend row, for example,
// becomes a final class whose constructor calls ItemValueTriggerLocalization(std::move(service),
// EQuestShortDescType::QDS_Spend). The closing semicolon is part of the macro, so the rows carry
// none.
#define DROMAK_QUEST_TITLE(Class, Base, Service, Type)                                                \
  class Class final : public Base {                                                                   \
   public:                                                                                            \
    explicit Class(std::shared_ptr<Service> service) : Base(std::move(service), EQuestShortDescType::Type) {} \
  };

// In these rows ValueTriggerLocalization goes with IQuestLocalizationProvider, and the plain and
// item bases go with ILocalization. No enumerator appears twice, here or in the classes below, so
// a type leads to a single class. A new row has to keep both rules and spell the enumerator
// exactly as the enum does, mixed case included.
DROMAK_QUEST_TITLE(BuyBusinessTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider, QDS_BuyBusiness)
DROMAK_QUEST_TITLE(BuyGoodsTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider, QDS_BuyGoods)
DROMAK_QUEST_TITLE(CollectRubTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider, QDS_collect_RUB)
DROMAK_QUEST_TITLE(GetKioskTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider, QDS_GetKiosk)
DROMAK_QUEST_TITLE(SellGoodsTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider, QDS_SellGoods)
DROMAK_QUEST_TITLE(ReachLevelTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider, QDS_ReachLevel)
DROMAK_QUEST_TITLE(UpgradeBusinessCountTriggerLocalization, ItemValueTriggerLocalization, ILocalization,
                   QDS_Upgrade_N_Businesses)
DROMAK_QUEST_TITLE(UpgradeKiosksCountTriggerLocalization, ItemValueTriggerLocalization, ILocalization,
                   QDS_upgrade_N_kiosks)
DROMAK_QUEST_TITLE(UpgradeBusinessTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider,
                   QDS_UpgradeBusiness)
DROMAK_QUEST_TITLE(UpgradeKioskTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider, QDS_UpgradeKiosk)
DROMAK_QUEST_TITLE(UpgradeKioskTotalTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider,
                   QDS_UpgradeKiosksTotal)
DROMAK_QUEST_TITLE(WinTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider, QDS_win)
DROMAK_QUEST_TITLE(WinAttackTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider, QDS_win_attack)
DROMAK_QUEST_TITLE(GetSportTriggerLocalization, PlainTriggerLocalization, ILocalization, QDS_get_sport)
DROMAK_QUEST_TITLE(LocalizedTextTriggerLocalization, PlainTriggerLocalization, ILocalization, LocalizedText)
DROMAK_QUEST_TITLE(OwnRubTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider, QDS_own_RUB)
DROMAK_QUEST_TITLE(PlayMinigamesTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider,
                   QDS_PlayMinigames)
DROMAK_QUEST_TITLE(WinSmallTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider, QDS_WinSmall)
DROMAK_QUEST_TITLE(UpgradeDromakLevelsTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider,
                   QDS_UpgradeDromak_Levels)
DROMAK_QUEST_TITLE(UpgradeNDromaksLevelsTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider,
                   QDS_Upgrade_N_Dromaks_Levels)
DROMAK_QUEST_TITLE(SpendTriggerLocalization, ItemValueTriggerLocalization, ILocalization, QDS_Spend)
DROMAK_QUEST_TITLE(SpendShopTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider, QDS_SpendShop)
DROMAK_QUEST_TITLE(ThrowDoubleTriggerLocalization, ValueTriggerLocalization, IQuestLocalizationProvider, QDS_ThrowDouble)

#undef DROMAK_QUEST_TITLE

// The goal item is a furniture id, named by the home interior.
class UpgradeHomeTriggerLocalization final : public PlainTriggerLocalization {
 public:
  using Inject = engine::di::Deps<ILocalization, engine::di::Optional<IHomeInteriorLocalizationProvider>>;
  // This class needs a second service, so its own Inject hides the inherited one and lists the
  // services in the order of these parameters. The type is fixed here, which is why it is not a
  // parameter.
  UpgradeHomeTriggerLocalization(std::shared_ptr<ILocalization> localizationProvider,
                                 std::shared_ptr<IHomeInteriorLocalizationProvider> homeInteriorLocalizationProvider)
      : PlainTriggerLocalization(std::move(localizationProvider), EQuestShortDescType::QDS_house),
        _homeInteriorLocalizationProvider(std::move(homeInteriorLocalizationProvider)) {}
  std::string GetLocalizedString(const std::string& key, const std::string& goalItem, std::int32_t goalValue) override;

 private:
  // Listed as Optional in Inject, so it may be null and needs a test before use.
  std::shared_ptr<IHomeInteriorLocalizationProvider> _homeInteriorLocalizationProvider;
};

// The goal item is a character id; -1 is the player's hero.
class UpgradeDrmoakTriggerLocalization final : public PlainTriggerLocalization {
 public:
  // The goal item arrives as text, so it has to be converted to a number before it can be compared
  // with this id.
  static constexpr std::int32_t DefaultDromakId = -1;
  using Inject = engine::di::Deps<ILocalization, engine::di::Optional<IDromakLocalizationProvider>,
                                  engine::di::Optional<IHeroStorage>>;
  // The last two services are optional independently of each other: one may be null while the
  // other is present.
  UpgradeDrmoakTriggerLocalization(std::shared_ptr<ILocalization> localizationProvider,
                                   std::shared_ptr<IDromakLocalizationProvider> dromakLocalizationProvider,
                                   std::shared_ptr<IHeroStorage> heroStorage)
      : PlainTriggerLocalization(std::move(localizationProvider), EQuestShortDescType::QDS_UpgradeDromak),
        _dromakLocalizationProvider(std::move(dromakLocalizationProvider)),
        _heroStorage(std::move(heroStorage)) {}
  std::string GetLocalizedString(const std::string& key, const std::string& goalItem, std::int32_t goalValue) override;

 private:
  std::shared_ptr<IDromakLocalizationProvider> _dromakLocalizationProvider;
  std::shared_ptr<IHeroStorage> _heroStorage;
};

// The goal item is a goods id, named by its goods name; an empty one is put in as it is.
class UpgradeKioskByGoodsIdTriggerLocalization final : public PlainTriggerLocalization {
 public:
  // Declares no Inject of its own, since the inherited one already matches this single parameter.
  // The class holds no service besides the inherited ILocalization.
  explicit UpgradeKioskByGoodsIdTriggerLocalization(std::shared_ptr<ILocalization> localizationProvider)
      : PlainTriggerLocalization(std::move(localizationProvider), EQuestShortDescType::QDS_UpgradeKioskbyGoodsID) {}
  std::string GetLocalizedString(const std::string& key, const std::string& goalItem, std::int32_t goalValue) override;
};
