/*
 * Declares one codec per pass table, each turning a single row into bytes and back.
 * BinaryListCodec is the shared base for the list, and the overrides here supply only the row
 * part. WriteRow and ReadRow of a class form a pair: a change to one needs the same change in the
 * other, or stored rows stop reading correctly.
 */
#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/passes/dromakpass/DromakPassData.h"

// The snapshot codec of the pass main table; a value keeps its kind (integer, real, text, boolean).
class DromakPassMainBinaryCodec : public BinaryListCodec<DromakPassMainData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const DromakPassMainData& row) const override;
  DromakPassMainData ReadRow(engine::BinaryReader& reader) const override;
};

class DromakPassRewardBinaryCodec : public BinaryListCodec<DromakPassRewardData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const DromakPassRewardData& row) const override;
  DromakPassRewardData ReadRow(engine::BinaryReader& reader) const override;
};

class DromakPassSeasonBinaryCodec : public BinaryListCodec<DromakPassSeasonData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const DromakPassSeasonData& row) const override;
  DromakPassSeasonData ReadRow(engine::BinaryReader& reader) const override;
};

class DromakPassQuestBinaryCodec : public BinaryListCodec<DromakPassQuestDataRaw> {
 protected:
  // Quests are stored as raw rows.
  void WriteRow(engine::BinaryWriter& writer, const DromakPassQuestDataRaw& row) const override;
  DromakPassQuestDataRaw ReadRow(engine::BinaryReader& reader) const override;
};
