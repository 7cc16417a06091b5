/*
 * Plugs the format of a single row into the shared list codec; both overrides must agree on the
 * field order.
 */
#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/homeinterior/HomeInteriorData.h"

// The snapshot codec of the HomeInterior table.
class HomeInteriorBinaryCodec : public BinaryListCodec<HomeInteriorData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const HomeInteriorData& row) const override;
  HomeInteriorData ReadRow(engine::BinaryReader& reader) const override;
};
