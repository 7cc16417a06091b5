#pragma once

#include "board/BuildingsData.h"
#include "config/IBinaryConfigCodec.h"
#include "goals/QuestDataRaw.h"
#include "goals/QuestDialogueData.h"

// The snapshot codecs of the largest tables. Fields go in declaration order: strings length-prefixed
// UTF-8, floats single precision, integers signed 32-bit.

class BuildingsBinaryCodec : public BinaryListCodec<BuildingsData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const BuildingsData& row) const override;
  BuildingsData ReadRow(engine::BinaryReader& reader) const override;
};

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
