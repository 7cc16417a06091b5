/*
 * Groups the dialogue columns of the Quests table by dialogue id. InitializeConfig rebuilds the
 * map from scratch and feeds both slots of each row to HandleNewDialog, which creates a dialogue
 * on its first step and appends later ones; GetDialogueInfo then serves the result.
 */
#include "goals/quests/QuestDialogueDataProvider.h"

#include <utility>
#include <vector>

#include "engine/Log.h"

QuestDialogueDataProvider::QuestDialogueDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void QuestDialogueDataProvider::InitializeConfig() {
  _questDialogueInfos.clear();
  const auto rows = _remoteConfigs->GetData<std::vector<QuestDialogueData>>(ERemoteConfigs::Quests);
  // The map is already cleared here, so missing rows leave no dialogues rather than the old ones.
  if (!rows) return;
  for (const QuestDialogueData& row : *rows) {
    HandleNewDialog(row.DialogueId1, row.DialogueSide1, row.DialogueCharacterId1, row.DialogueStep1,
                    row.DialogueTextId1);
    HandleNewDialog(row.DialogueId2, row.DialogueSide2, row.DialogueCharacterId2, row.DialogueStep2,
                    row.DialogueTextId2);
  }
}

void QuestDialogueDataProvider::HandleNewDialog(const std::string& dialogId, const std::string& dialogueSide,
                                                const std::string& characterId, std::int32_t dialogueStep,
                                                const std::string& dialogueTextId) {
  if (dialogId.empty()) return;
  // Parsed before the map is touched, so a bad side cannot leave behind a dialogue without steps.
  const auto side = engine::Enum::TryParse<DialogueStep::ESide>(dialogueSide, false);
  if (!side) {
    engine::Log::Error("Config: Invalid dialogue side for dialogue id: '" + dialogId + "'");
    return;
  }
  auto& dialogue = _questDialogueInfos[dialogId];
  if (!dialogue) {
    dialogue = std::make_shared<DialogueInfo>();
    dialogue->dialogueID = dialogId;
  }
  DialogueStep step;
  step.characterID = characterId;
  step.textID = dialogueTextId;
  // Stored but not used for sorting here: rows with steps 2 and 1 stay in that order.
  step.index = dialogueStep;
  step.side = *side;
  dialogue->steps.push_back(std::move(step));
}

// Both failures, an empty id and an unknown one, are logged and give null.
std::shared_ptr<const DialogueInfo> QuestDialogueDataProvider::GetDialogueInfo(std::string_view dialogueID) const {
  if (dialogueID.empty()) {
    engine::Log::Error("Config: dialogue ID  not set.");
    return nullptr;
  }
  const auto found = _questDialogueInfos.find(std::string(dialogueID));
  if (found == _questDialogueInfos.end()) {
    engine::Log::Error("Config: Can't find dialogue ID '" + std::string(dialogueID) + "'.");
    return nullptr;
  }
  return found->second;
}
