#pragma once

#include "engine/di/Deps.h"

// What this platform lets the game offer; the account and settings screens of other platforms ask it
// before they show an entry.
class IPlatformCapabilities {
 public:
  virtual ~IPlatformCapabilities() = default;
  virtual bool IsReady() const = 0;
  virtual bool FriendsListSupported() const = 0;
  virtual bool FriendsInviteSupported() const = 0;
  virtual bool GamesOfChanceDisabled() const = 0;
  virtual bool RateApplicationAllowed() const = 0;
  virtual bool OutgoingLinksForbidden() const = 0;
  virtual bool AdsAvailable() const = 0;
  virtual bool LegalDialogsDisabled() const = 0;
  virtual bool SupportDialogsDisabled() const = 0;
  virtual bool ExternalIncentivesDisabled() const = 0;
};

// A store build: ready, without friends list or invites, nothing else held back.
class DefaultPlatformCapabilities final : public IPlatformCapabilities {
 public:
  using Interfaces = engine::di::Implements<IPlatformCapabilities>;
  bool IsReady() const override { return true; }
  bool FriendsListSupported() const override { return false; }
  bool FriendsInviteSupported() const override { return false; }
  bool GamesOfChanceDisabled() const override { return false; }
  bool RateApplicationAllowed() const override { return true; }
  bool OutgoingLinksForbidden() const override { return false; }
  bool AdsAvailable() const override { return true; }
  bool LegalDialogsDisabled() const override { return false; }
  bool SupportDialogsDisabled() const override { return false; }
  bool ExternalIncentivesDisabled() const override { return false; }
};
