#pragma once

#include "characters/CharacterRangUpData.h"
#include "characters/DromakRarityDetails.h"
#include "config/IBinaryConfigCodec.h"

// The snapshot codec of the CharacterRangUp rows.
class CharacterRangUpBinaryCodec : public BinaryListCodec<CharacterRangUpData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const CharacterRangUpData& row) const override;
  CharacterRangUpData ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the DromakRarityDetails rows (the merge list travels as its text).
class DromakRarityDetailsBinaryCodec : public BinaryListCodec<DromakRarityDetails> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const DromakRarityDetails& row) const override;
  DromakRarityDetails ReadRow(engine::BinaryReader& reader) const override;
};
