/*
 * Declares the provider that turns a quest into ride targets and tells whether the taxi is open.
 * Queries pull from the injected services when called, so results follow the current quest and
 * board state. Initialize has to run before a district change, because its subscription is what
 * drops the cached row; Dispose ends that subscription.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/IGameBoard.h"
#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "features/taxi/ITaxiAvailabilityProvider.h"
#include "features/taxi/ITaxiBoard.h"
#include "features/taxi/ITaxiDataProvider.h"
#include "goals/quests/IMapQuestProgressProvider.h"
#include "goals/quests/IQuestDataProvider.h"
#include "goals/quests/IQuestsStorage.h"
#include "goals/trackers/EEventTrackerType.h"
#include "startup/foundation/Initializables.h"
#include "worldmap/districts/IDistrictsStorage.h"

// Decides where rides go. The current district's row is kept until the district changes. The unlock
// condition is the Misc value TaxiUnlockConditionId; without it the taxi has no condition.
class TaxiAvailabilityProvider final : public ITaxiAvailabilityProvider,
                                       public IInitializable,
                                       public engine::IDisposable {
 public:
  // The goal kinds rides serve. No table lists them: these are the tile goals, from reaching a tile to
  // reclaiming a kiosk, and the kiosk upgrades by goods.
  static constexpr EEventTrackerType ServedKinds[] = {
      EEventTrackerType::ReachTile,         EEventTrackerType::PassTile,         EEventTrackerType::BuyKiosk,
      EEventTrackerType::BuyBusiness,       EEventTrackerType::UpgradeKiosk,     EEventTrackerType::UpgradeBusiness,
      EEventTrackerType::UpgradeKioskTotal, EEventTrackerType::UpgradeBusinessTotal, EEventTrackerType::GetKiosk,
      EEventTrackerType::ClaimKiosk,        EEventTrackerType::ReclaimKiosk,     EEventTrackerType::UpgradeKioskbyGoodsID};
  // Looks the kind up in ServedKinds. A kind added there also needs its place in TileTypeOf and
  // IsTarget, or it falls to their defaults: any tile type, matched by listed ids.
  static bool IsServed(EEventTrackerType kind);

  using Inject = engine::di::Deps<ITaxiDataProvider, IDistrictsStorage, IMiscInfoDataProvider,
                                  IUniversalConditionsController, IMapQuestProgressProvider, IQuestsStorage,
                                  IQuestDataProvider, IGameBoard, ITaxiBoard>;
  using Interfaces = engine::di::Implements<ITaxiAvailabilityProvider, IInitializable, engine::IDisposable>;

  // The data and districts services must be set, as they are used without a null test. The others
  // may be null: without misc there is no unlock condition, without progress the completed share
  // is 0, and without quests, questData or board there are no targets.
  TaxiAvailabilityProvider(std::shared_ptr<ITaxiDataProvider> data, std::shared_ptr<IDistrictsStorage> districts,
                           std::shared_ptr<IMiscInfoDataProvider> misc,
                           std::shared_ptr<IUniversalConditionsController> conditions,
                           std::shared_ptr<IMapQuestProgressProvider> progress, std::shared_ptr<IQuestsStorage> quests,
                           std::shared_ptr<IQuestDataProvider> questData, std::shared_ptr<IGameBoard> board,
                           std::shared_ptr<ITaxiBoard> taxiBoard);

  // The handler captures this, so the subscription must not outlive the object.
  void Initialize() override;
  void Dispose() override;

  bool IsFeatureAvailable() override;
  bool IsTaxiAvailableForQuest(const std::string& questId) override;
  std::vector<std::string> GetTargetTiles(const std::string& questId) override;

 private:
  // The current district's row, or null when it has none. The pointer refers into _row and is
  // invalid once a district change resets it.
  const TaxiData* Row();
  // Adds the row's quest percentage to IsFeatureAvailable.
  bool IsOpened();

  std::shared_ptr<ITaxiDataProvider> _data;
  std::shared_ptr<IDistrictsStorage> _districts;
  std::shared_ptr<IMiscInfoDataProvider> _misc;
  std::shared_ptr<IUniversalConditionsController> _conditions;
  std::shared_ptr<IMapQuestProgressProvider> _progress;
  std::shared_ptr<IQuestsStorage> _quests;
  std::shared_ptr<IQuestDataProvider> _questData;
  std::shared_ptr<IGameBoard> _board;
  std::shared_ptr<ITaxiBoard> _taxiBoard;
  // Empty: not looked up yet. Holding an empty optional: looked up, and the district has no row.
  std::optional<std::optional<TaxiData>> _row;
  engine::rx::CompositeDisposable _subscriptions;
};
