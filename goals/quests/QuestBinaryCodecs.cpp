/*
 * Turns quest and dialogue rows into binary fields and back. One field list per row type drives
 * both WriteRow and ReadRow, so the two directions cannot drift apart in order.
 */
#include "goals/quests/QuestBinaryCodecs.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<QuestDataRaw>);
DROMAK_CONFIG_ROW_TYPE(std::vector<QuestDialogueData>);

namespace {

// The fields of each row type in snapshot order; `row` is const when writing.
constexpr auto kQuestFields = [](auto& io, auto& row) {
  // These calls pass no field names, so position alone ties a value to its field. Reordering lines
  // changes the layout for reader and writer together, and data written in the former order no
  // longer matches.
  io(row.Id);
  io(row.MapId);
  io(row.Arc);
  io(row.Trigger);
  io(row.TriggerCheck);
  io(row.TriggerItem);
  io(row.TriggerValue);
  io(row.Goal);
  io(row.GoalCheck);
  io(row.GoalItem);
  io(row.GoalValue);
  io(row.QuestDescShort);
  io(row.QuestDesc);
  io(row.DialogueId1);
  io(row.DialogueId2);
  io(row.Image);
  io(row.Rewards);
};

// Both dialogue slots are passed on, even when the second is empty, so a row has the same eleven
// fields either way.
constexpr auto kDialogueFields = [](auto& io, auto& row) {
  io(row.Id);
  io(row.DialogueId1);
  io(row.DialogueStep1);
  io(row.DialogueCharacterId1);
  io(row.DialogueSide1);
  io(row.DialogueTextId1);
  io(row.DialogueId2);
  io(row.DialogueStep2);
  io(row.DialogueCharacterId2);
  io(row.DialogueSide2);
  io(row.DialogueTextId2);
};

}  // namespace

void QuestDataRawBinaryCodec::WriteRow(engine::BinaryWriter& writer, const QuestDataRaw& row) const {
  binary_row_fields::Write(writer, row, kQuestFields);
}

QuestDataRaw QuestDataRawBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<QuestDataRaw>(reader, kQuestFields);
}

void QuestDialogueBinaryCodec::WriteRow(engine::BinaryWriter& writer, const QuestDialogueData& row) const {
  binary_row_fields::Write(writer, row, kDialogueFields);
}

QuestDialogueData QuestDialogueBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<QuestDialogueData>(reader, kDialogueFields);
}
