/*
 * Plugs the row format into BinaryListCodec; both overrides have to handle the same fields in the
 * same order.
 */
#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/minigames/lottery/LotteryTicketData.h"

// The snapshot codec of the LotteryCards table.
class LotteryBinaryCodec : public BinaryListCodec<LotteryTicketData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const LotteryTicketData& row) const override;
  LotteryTicketData ReadRow(engine::BinaryReader& reader) const override;
};
