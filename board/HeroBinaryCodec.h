#pragma once

#include "board/HeroData.h"
#include "config/IBinaryConfigCodec.h"

// The snapshot codec of the hero level table.
class HeroBinaryCodec : public BinaryListCodec<HeroData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const HeroData& row) const override;
  HeroData ReadRow(engine::BinaryReader& reader) const override;
};
