/*
 * Keeps the general flags in public fields behind the storage interface, so a test can set a flag
 * directly or let the code under test set it and then read the field. Getters return the field as
 * it stands and setters only assign it. No setter raises the update event, so a listener hears of
 * a change only when the test raises it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "platform/IGeneralFlagsStorage.h"

// The save's general flags as a test sets them: each flag a field, read back as set; nothing is saved.
class GeneralFlagsStub : public IGeneralFlagsStorage {
 public:
  GeneralFlagsStub() = default;
  // `answered`: whether the cloud save question counts as settled.
  explicit GeneralFlagsStub(bool answered) : answered(answered) {}

  // Empty until set, so a fresh stub reports no client version rather than an empty string.
  std::optional<std::string> clientVersion;
  std::int32_t bundleCode = 0;
  bool leftReview = false;
  bool firstEntrance = false;
  bool answered = false;
  bool quvixDeclined = false;
  std::optional<std::string> battleBalance;
  // Public so the test can raise it; OnModelUpdated hands out this same object by reference.
  engine::Event<> updated;

  engine::Event<>& OnModelUpdated() override { return updated; }
  std::optional<std::string> ClientVersion() const override { return clientVersion; }
  void SetClientVersion(std::optional<std::string> value) override { clientVersion = std::move(value); }
  std::int32_t BundleCode() const override { return bundleCode; }
  void SetBundleCode(std::int32_t value) override { bundleCode = value; }
  bool HasLeftReview() const override { return leftReview; }
  void SetHasLeftReview(bool value) override { leftReview = value; }
  bool IsFirstEntrance() const override { return firstEntrance; }
  void SetIsFirstEntrance(bool value) override { firstEntrance = value; }
  bool AnsweredCloudSaveDialog() const override { return answered; }
  void SetAnsweredCloudSaveDialog(bool value) override { answered = value; }
  bool QuvixAuthDeclined() const override { return quvixDeclined; }
  void SetQuvixAuthDeclined(bool value) override { quvixDeclined = value; }
  std::optional<std::string> BattleBalanceVersion() const override { return battleBalance; }
  void SetBattleBalanceVersion(std::optional<std::string> value) override { battleBalance = std::move(value); }
};
