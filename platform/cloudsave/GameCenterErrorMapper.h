#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloudsave/EGameCenterError.h"

// Sorts the SDK's error names (and a network error's description) into the kinds the cloud save acts on.
class GameCenterErrorMapper {
 public:
  static constexpr std::array<std::string_view, 5> TransportNames = {
      "SocketTimeoutException", "UnknownHostException", "ConnectException", "SSLException", "IOException"};
  static constexpr std::string_view ConflictDescription = "Conflict";
  static const std::string_view NetworkExceptionName;

  static EGameCenterError Map(const std::optional<std::string>& errorName,
                              const std::optional<std::string>& errorDescription);
  // Source is not empty and holds value, letters compared without regard to case.
  static bool Contains(std::string_view source, std::string_view value);
};
