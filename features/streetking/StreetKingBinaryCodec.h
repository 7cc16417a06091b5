/*
 * Declares the per-row half of the table's binary form; the list base class calls these two
 * overrides, which must stay mirror images of each other.
 */
#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/streetking/StreetKingEventParamsData.h"

// The snapshot codec of the StreetKingEventParams table.
class StreetKingEventParamsBinaryCodec : public BinaryListCodec<StreetKingEventParamsData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const StreetKingEventParamsData& row) const override;
  StreetKingEventParamsData ReadRow(engine::BinaryReader& reader) const override;
};
