#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/cloudsave/EGameCenterError.h"

// The outcome of one game-center profile call.
struct GameCenterResult {
  bool Success = false;
  // On success the profile's content, empty when it has none.
  std::string Data;
  EGameCenterError Error = EGameCenterError::Transport;
  std::optional<std::string> ErrorName;
  std::optional<std::string> ErrorDescription;

  static GameCenterResult Ok(std::string data) {
    GameCenterResult r;
    r.Success = true;
    r.Data = std::move(data);
    return r;
  }
  static GameCenterResult Fail(EGameCenterError error, std::optional<std::string> errorName,
                               std::optional<std::string> errorDescription) {
    GameCenterResult r;
    r.Error = error;
    r.ErrorName = std::move(errorName);
    r.ErrorDescription = std::move(errorDescription);
    return r;
  }
  // These failures do not heal by retrying before the app restarts.
  bool IsPermanent() const {
    return !Success && (Error == EGameCenterError::Unauthorized || Error == EGameCenterError::NotInstalled ||
                        Error == EGameCenterError::Outdated);
  }
};
