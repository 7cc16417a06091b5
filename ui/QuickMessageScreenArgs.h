#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Enum.h"

DROMAK_ENUM(QuickMessageType, std::int32_t, Info = 0, Success = 1, Failure = 2)

// One quick message: its text, its style, what its OK button does and whether pressing it closes it.
struct QuickMessageScreenArgs {
  std::string text;
  QuickMessageType type = QuickMessageType::Info;
  std::function<void()> buttonAction;
  std::function<void(const std::string&)> linkAction;
  bool autoHide = true;
};
