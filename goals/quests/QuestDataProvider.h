#pragma once

#include <memory>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "goals/quests/IQuestDataProvider.h"
#include "goals/quests/QuestDataRaw.h"
#include "startup/foundation/Initializables.h"

// Builds the quest definitions from the Quests table once the reward catalogue is ready, since every
// definition holds the catalogue's own reward containers.
class QuestDataProvider final : public IQuestDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>>>;
  using Interfaces = engine::di::Implements<IQuestDataProvider, IConfigDataProviderInitializer>;

  QuestDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                    engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> lootboxDataProvider);

  // Reads the rows and starts the build, which waits frame by frame for the catalogue.
  void InitializeConfig() override;
  QuestInfoPtr GetQuestInfo(std::string_view questId) const override;
  const std::vector<QuestInfoPtr>& QuestInfos() const override;

  // The definitions of the rows in order; a row with an unknown trigger or goal kind is logged and left out,
  // and a row without a trigger is no quest.
  static std::vector<QuestInfoPtr> Build(const std::vector<QuestDataRaw>& rows, const ILootboxDataProvider& lootboxes);

 private:
  // What the build writes; shared with the waiting build so that it never reaches a destroyed provider.
  struct State {
    std::vector<QuestInfoPtr> questInfos;
    bool built = false;
  };
  static engine::Task<> BuildWhenCatalogueReady(std::shared_ptr<State> state,
                                                engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> lootboxes,
                                                std::shared_ptr<const std::vector<QuestDataRaw>> rows);

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> _lootboxDataProvider;
  std::shared_ptr<State> _state = std::make_shared<State>();
};
