/*
 * Declares one list codec per rat race table, each supplying the row-level write and read that
 * BinaryListCodec leaves to its subclasses. Events are stored as the type the game uses, while
 * stages and milestones are stored as raw rows that their providers still have to group and parse.
 */
#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/liveops/ratrace/data/RatRaceData.h"

// The snapshot codecs of the three rat race tables.
class RatRaceEventsBinaryCodec : public BinaryListCodec<RatRaceEventData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const RatRaceEventData& row) const override;
  RatRaceEventData ReadRow(engine::BinaryReader& reader) const override;
};

class RatRaceStagesBinaryCodec : public BinaryListCodec<RatRaceStageDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const RatRaceStageDataRaw& row) const override;
  RatRaceStageDataRaw ReadRow(engine::BinaryReader& reader) const override;
};

class RatRaceMilestonesBinaryCodec : public BinaryListCodec<RatRaceMilestoneDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const RatRaceMilestoneDataRaw& row) const override;
  RatRaceMilestoneDataRaw ReadRow(engine::BinaryReader& reader) const override;
};
