/*
 * Gives the shared list codec its per-row half for two row types: the base template is
 * instantiated on the row, and these overrides, protected from outside callers, write or read one
 * row at a time.
 */
#pragma once

#include "config/IBinaryConfigCodec.h"
#include "goals/quests/QuestDataRaw.h"
#include "goals/quests/QuestDialogueData.h"

// The snapshot codecs of the quest and quest dialogue tables.

class QuestDataRawBinaryCodec : public BinaryListCodec<QuestDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const QuestDataRaw& row) const override;
  QuestDataRaw ReadRow(engine::BinaryReader& reader) const override;
};

class QuestDialogueBinaryCodec : public BinaryListCodec<QuestDialogueData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const QuestDialogueData& row) const override;
  QuestDialogueData ReadRow(engine::BinaryReader& reader) const override;
};
