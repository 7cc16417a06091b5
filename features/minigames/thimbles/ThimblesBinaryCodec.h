#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/minigames/thimbles/ThimblesMinigameData.h"

namespace Thimbles_MiniGame {

// The snapshot codec of the ThimblesBids table.
class ThimblesBidsBinaryCodec : public BinaryListCodec<ThimblesMinigameBidsData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const ThimblesMinigameBidsData& row) const override;
  ThimblesMinigameBidsData ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the ThimblesFree table.
class ThimblesFreeBinaryCodec : public BinaryListCodec<ThimblesMinigameData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const ThimblesMinigameData& row) const override;
  ThimblesMinigameData ReadRow(engine::BinaryReader& reader) const override;
};

}  // namespace Thimbles_MiniGame
