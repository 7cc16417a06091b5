/*
 * Registers the objects behind the universal conditions with the container: the offer storages,
 * the strategies that feed them, the controller, the console commands and the condition objects.
 * The controller asks for a list of IUniversalCondition, so the condition bindings at the end are
 * what it sorts by type and later matches against the table's rows. No condition is evaluated
 * here; this code decides which types can be answered at all.
 */
#include "config/conditions/UniversalConditionsInstaller.h"

#include "config/conditions/AccountAgeCondition.h"
#include "config/conditions/AttemptsOnCurrentBossCondition.h"
#include "config/conditions/AvgCheckCondition.h"
#include "config/conditions/CalendarBonusHasUnclaimedRewardCondition.h"
#include "config/conditions/CompositeAllCondition.h"
#include "config/conditions/CompositeAnyCondition.h"
#include "config/conditions/CurrencyBalanceCondition.h"
#include "config/conditions/CurrentDaysStreakCondition.h"
#include "config/conditions/DaysAfterLastPurchaseCondition.h"
#include "config/conditions/DaysInGameCondition.h"
#include "config/conditions/DaysOfflineCondition.h"
#include "config/conditions/DaysOnCurrentDistrictCondition.h"
#include "config/conditions/DromakRarityAvailableCondition.h"
#include "config/conditions/HasDromakCondition.h"
#include "config/conditions/HasDromakLevelCondition.h"
#include "config/conditions/HasPremiumCondition.h"
#include "config/conditions/LastPurchaseCondition.h"
#include "config/conditions/LastPurchaseIdCondition.h"
#include "config/conditions/LoseStreakVovuridoCondition.h"
#include "config/conditions/LostRowCondition.h"
#include "config/conditions/MadeFirstPurchaseCondition.h"
#include "config/conditions/MaxCheckCondition.h"
#include "config/conditions/OfferGetCondition.h"
#include "config/conditions/OfferIdBuyCondition.h"
#include "config/conditions/OfferIdNonBuyCondition.h"
#include "config/conditions/OfflineBonusMinOfflineTimeToShowCondition.h"
#include "config/conditions/PiggyBankMilestoneReachedCondition.h"
#include "config/conditions/PlayerComebackCondition.h"
#include "config/conditions/PurchaseTypeMadeCondition.h"
#include "config/conditions/QuestCompleteCondition.h"
#include "config/conditions/RaidComplexityCompleteCondition.h"
#include "config/conditions/ReachMapCondition.h"
#include "config/conditions/TotalPlayDaysCondition.h"
#include "config/conditions/TotalPurchaseValueCondition.h"
#include "config/conditions/UniversalConditionsCheats.h"
#include "config/conditions/UniversalConditionsController.h"
#include "engine/di/Container.h"
#include "features/offers/OfferBattleConditionsStorage.h"
#include "features/offers/OfferConditionsCheats.h"
#include "features/offers/OfferConditionsStrategies.h"
#include "features/offers/OfferFinanceConditionsStorage.h"
#include "features/offers/OfferInteractionsStorage.h"

// A new condition type needs its own line in the list below. Without it a row's type text may
// still parse, but InitializeConfig finds no object for it, logs an error, and queries for that
// row's id answer false. Binding a second class that reports the same type makes the controller's
// constructor throw InvalidOperation instead.
void UniversalConditionsInstaller::InstallBindings(engine::di::Container& container) {
  // The offer storages several condition types read.
  container.BindInterfacesTo<OfferFinanceConditionsStorage>().AsSingle();
  container.BindInterfacesTo<OfferBattleConditionsStorage>().AsSingle();
  container.BindInterfacesTo<OfferInteractionsStorage>().AsSingle();
  // What keeps the payer and visit values; the visit update runs before the play-time tracking stores this start.
  container.BindInterfacesTo<OfferSessionUpdateStrategy>().AsSingle();
  // This strategy and the next are bound through their interfaces, like the storages above, while
  // the two console command classes are bound as themselves and marked NonLazy.
  container.BindInterfacesTo<OfferDistrictSyncStrategy>().AsSingle();
  container.BindInterfacesTo<OfferIapPurchaseStrategy>().AsSingle();
  // The segments' console commands, in a Dev or Stage build with a console.
  container.Bind<OfferConditionsCheats>().AsSingle().NonLazy();
  // The controller's Interfaces alias names three interfaces: one through which the table is
  // loaded at startup, one for queries, and one that lists the known ids. Binding it as a single
  // object matters because all three work on the same maps: a second instance would have its own,
  // empty until its own InitializeConfig ran.
  container.BindInterfacesTo<UniversalConditionsController>().AsSingle();
  // In a development build, the console command that checks a condition by id.
  container.Bind<UniversalConditionsCheats>().AsSingle().NonLazy();
  // In EConditionType order.
  container.BindInterfacesTo<CompositeAllCondition>().AsSingle();
  // The composites refer to other rows by id, so one check can come back into the controller
  // several levels deep. The controller's list of running ids ends a loop between them.
  container.BindInterfacesTo<CompositeAnyCondition>().AsSingle();
  // From here on each object serves one type and may serve many rows of the table. What belongs to
  // a single row, such as its parsed item and operator, is therefore kept in the row and not in
  // the condition object.
  container.BindInterfacesTo<ReachMapCondition>().AsSingle();
  container.BindInterfacesTo<DaysInGameCondition>().AsSingle();
  container.BindInterfacesTo<QuestCompleteCondition>().AsSingle();
  container.BindInterfacesTo<PlayerComebackCondition>().AsSingle();
  container.BindInterfacesTo<PurchaseTypeMadeCondition>().AsSingle();
  container.BindInterfacesTo<TotalPurchaseValueCondition>().AsSingle();
  container.BindInterfacesTo<LastPurchaseCondition>().AsSingle();
  container.BindInterfacesTo<LastPurchaseIdCondition>().AsSingle();
  container.BindInterfacesTo<HasPremiumCondition>().AsSingle();
  container.BindInterfacesTo<LostRowCondition>().AsSingle();
  container.BindInterfacesTo<AccountAgeCondition>().AsSingle();
  container.BindInterfacesTo<CurrencyBalanceCondition>().AsSingle();
  container.BindInterfacesTo<HasDromakCondition>().AsSingle();
  container.BindInterfacesTo<HasDromakLevelCondition>().AsSingle();
  container.BindInterfacesTo<RaidComplexityCompleteCondition>().AsSingle();
  container.BindInterfacesTo<AvgCheckCondition>().AsSingle();
  container.BindInterfacesTo<MaxCheckCondition>().AsSingle();
  container.BindInterfacesTo<DaysAfterLastPurchaseCondition>().AsSingle();
  container.BindInterfacesTo<MadeFirstPurchaseCondition>().AsSingle();
  container.BindInterfacesTo<DaysOfflineCondition>().AsSingle();
  container.BindInterfacesTo<CurrentDaysStreakCondition>().AsSingle();
  container.BindInterfacesTo<TotalPlayDaysCondition>().AsSingle();
  container.BindInterfacesTo<DaysOnCurrentDistrictCondition>().AsSingle();
  container.BindInterfacesTo<LoseStreakVovuridoCondition>().AsSingle();
  container.BindInterfacesTo<AttemptsOnCurrentBossCondition>().AsSingle();
  container.BindInterfacesTo<OfferIdNonBuyCondition>().AsSingle();
  container.BindInterfacesTo<OfferIdBuyCondition>().AsSingle();
  container.BindInterfacesTo<OfferGetCondition>().AsSingle();
  container.BindInterfacesTo<DromakRarityAvailableCondition>().AsSingle();
  container.BindInterfacesTo<OfflineBonusMinOfflineTimeToShowCondition>().AsSingle();
  container.BindInterfacesTo<CalendarBonusHasUnclaimedRewardCondition>().AsSingle();
  // The order of these lines is for the reader. The controller stores the objects in a map keyed
  // by their own Type(), so moving a line does not change which object answers a row.
  container.BindInterfacesTo<PiggyBankMilestoneReachedCondition>().AsSingle();
}
