#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/liveops/bots/BotCommonData.h"

// The snapshot codec of the LiveOpsBotsCommon table.
class BotsCommonBinaryCodec : public BinaryListCodec<BotCommonData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const BotCommonData& row) const override;
  BotCommonData ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the LiveOpsBotsProfile table.
class BotsProfileBinaryCodec : public BinaryListCodec<BotProfileData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const BotProfileData& row) const override;
  BotProfileData ReadRow(engine::BinaryReader& reader) const override;
};
