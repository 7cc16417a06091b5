#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "goals/quests/IMapQuestProgressProvider.h"
#include "goals/quests/IQuestDataProvider.h"
#include "worldmap/areas/IDistrictAreaLocalizationProvider.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"

// Counts the current district's main-line quests ("Q_" ids of its map, the quest that leads on to the
// next district left out) and how many of them are completed there or in the records kept before
// completions were kept per district (LegacyDistrictIndex).
class MapQuestProgressProvider final : public IMapQuestProgressProvider {
 public:
  static constexpr const char* MainLinePrefix = "Q_";
  static constexpr int LegacyDistrictIndex = -1;

  using Inject = engine::di::Deps<IQuestDataProvider, IDistrictsStorage, IDistrictsCompletedDataController,
                                  engine::di::Optional<IDistrictAreaLocalizationProvider>>;
  using Interfaces = engine::di::Implements<IMapQuestProgressProvider>;

  MapQuestProgressProvider(std::shared_ptr<IQuestDataProvider> questDataProvider,
                           std::shared_ptr<IDistrictsStorage> districtsStorage,
                           std::shared_ptr<IDistrictsCompletedDataController> completedQuests,
                           std::shared_ptr<IDistrictAreaLocalizationProvider> areaNames);

  MapQuestProgressData GetCurrent() override;

 private:
  std::shared_ptr<IQuestDataProvider> _questDataProvider;
  std::shared_ptr<IDistrictsStorage> _districtsStorage;
  std::shared_ptr<IDistrictsCompletedDataController> _completedQuests;
  std::shared_ptr<IDistrictAreaLocalizationProvider> _areaNames;
};
