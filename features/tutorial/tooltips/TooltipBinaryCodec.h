#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/tutorial/tooltips/TooltipDataRaw.h"

// The snapshot codec of the Tooltips table.
class TooltipBinaryCodec : public BinaryListCodec<TooltipDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const TooltipDataRaw& row) const override;
  TooltipDataRaw ReadRow(engine::BinaryReader& reader) const override;
};
