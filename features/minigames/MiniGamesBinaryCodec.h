#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/minigames/MiniGamesData.h"
#include "features/minigames/MiniGamesMapSpawnData.h"

// The snapshot codec of the MiniGames table.
class MiniGamesBinaryCodec : public BinaryListCodec<MiniGamesData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const MiniGamesData& row) const override;
  MiniGamesData ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the MiniGamesMapSpawn table.
class MiniGamesMapSpawnBinaryCodec : public BinaryListCodec<MiniGamesMapSpawnData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const MiniGamesMapSpawnData& row) const override;
  MiniGamesMapSpawnData ReadRow(engine::BinaryReader& reader) const override;
};
