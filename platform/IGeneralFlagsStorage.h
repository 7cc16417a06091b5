#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"

// The general flags of the player's save. Setters store the value and queue the model for saving, also
// when it equals the stored one; there is no event per flag.
class IGeneralFlagsStorage {
 public:
  virtual ~IGeneralFlagsStorage() = default;
  // Raised when a loaded model replaces the current one.
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual std::optional<std::string> ClientVersion() const = 0;
  virtual void SetClientVersion(std::optional<std::string> value) = 0;
  virtual std::int32_t BundleCode() const = 0;
  virtual void SetBundleCode(std::int32_t value) = 0;
  virtual bool HasLeftReview() const = 0;
  virtual void SetHasLeftReview(bool value) = 0;
  // True on a fresh save; the game start-up clears it.
  virtual bool IsFirstEntrance() const = 0;
  virtual void SetIsFirstEntrance(bool value) = 0;
  virtual bool AnsweredCloudSaveDialog() const = 0;
  virtual void SetAnsweredCloudSaveDialog(bool value) = 0;
  virtual bool QuvixAuthDeclined() const = 0;
  virtual void SetQuvixAuthDeclined(bool value) = 0;
  virtual std::optional<std::string> BattleBalanceVersion() const = 0;
  virtual void SetBattleBalanceVersion(std::optional<std::string> value) = 0;
};
