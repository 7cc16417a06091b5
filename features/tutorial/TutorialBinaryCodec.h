#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/tutorial/TutorialDataRaw.h"

// The snapshot codec of the Tutorial tables.
class TutorialBinaryCodec : public BinaryListCodec<TutorialDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const TutorialDataRaw& row) const override;
  TutorialDataRaw ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the TutorialSteps tables.
class TutorialStepsBinaryCodec : public BinaryListCodec<TutorialStepDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const TutorialStepDataRaw& row) const override;
  TutorialStepDataRaw ReadRow(engine::BinaryReader& reader) const override;
};
