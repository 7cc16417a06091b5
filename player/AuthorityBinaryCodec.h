#pragma once

#include "config/IBinaryConfigCodec.h"
#include "player/AuthorityData.h"

// The snapshot codec of the Authority table.
class AuthorityBinaryCodec : public BinaryListCodec<AuthorityData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const AuthorityData& row) const override;
  AuthorityData ReadRow(engine::BinaryReader& reader) const override;
};
