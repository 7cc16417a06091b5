#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "goals/quests/IQuestDialogueDataProvider.h"
#include "goals/quests/QuestDialogueData.h"
#include "startup/foundation/Initializables.h"

// Collects the dialogue steps of the Quests table into dialogues, each in the order of the table's rows.
class QuestDialogueDataProvider final : public IQuestDialogueDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IQuestDialogueDataProvider, IConfigDataProviderInitializer>;

  explicit QuestDialogueDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  std::shared_ptr<const DialogueInfo> GetDialogueInfo(std::string_view dialogueID) const override;

  // Adds one step to its dialogue; an empty id adds nothing, a side that is no side is logged and dropped.
  void HandleNewDialog(const std::string& dialogId, const std::string& dialogueSide, const std::string& characterId,
                       std::int32_t dialogueStep, const std::string& dialogueTextId);

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::unordered_map<std::string, std::shared_ptr<DialogueInfo>> _questDialogueInfos;
};
