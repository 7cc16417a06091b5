#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// A row of the Quests config read as dialogue steps: up to two lines of a quest's dialogues.
struct QuestDialogueData {
  std::string Id;
  std::string DialogueId1;
  std::int32_t DialogueStep1 = 0;
  std::string DialogueCharacterId1;
  std::string DialogueSide1;
  std::string DialogueTextId1;
  std::string DialogueId2;
  std::int32_t DialogueStep2 = 0;
  std::string DialogueCharacterId2;
  std::string DialogueSide2;
  std::string DialogueTextId2;

  DROMAK_RECORD(QuestDialogueData, Id, DialogueId1, DialogueStep1, DialogueCharacterId1, DialogueSide1,
                DialogueTextId1, DialogueId2, DialogueStep2, DialogueCharacterId2, DialogueSide2,
                DialogueTextId2)

  friend bool operator==(const QuestDialogueData&, const QuestDialogueData&) = default;
};
