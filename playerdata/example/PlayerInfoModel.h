#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// The sample of a feature's save model; no feature of the game uses it.
namespace PlayerDataExample::Models {

struct PlayerInfoModel {
  std::string Version = "0.1.0";
  std::string Nickname;
  std::int32_t Level = 0;

  DROMAK_RECORD(PlayerInfoModel, Version, Nickname, Level)
};

}  // namespace PlayerDataExample::Models

DROMAK_TYPE(PlayerDataExample::Models::PlayerInfoModel, "PlayerDataExample.Models.PlayerInfoModel")
