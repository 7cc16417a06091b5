/*
 * Lets callers read and change a nickname and a level and subscribe to one event without
 * arguments, without seeing the model behind them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/Event.h"

namespace PlayerDataExample {

class IPlayerInfoStorage {
 public:
  virtual ~IPlayerInfoStorage() = default;
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual std::string Nickname() const = 0;
  virtual std::int32_t Level() const = 0;
  virtual void SetNickname(const std::string& nickname) = 0;
  virtual void SetLevel(std::int32_t level) = 0;
};

}  // namespace PlayerDataExample
