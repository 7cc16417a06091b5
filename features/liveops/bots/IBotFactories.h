#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/liveops/bots/Bot.h"

// Nicknames and avatars for bots and other simulated players.
class IBotIdentityFactory {
 public:
  virtual ~IBotIdentityFactory() = default;
  // Avoids the given keys while any other is left; empty when the profile table has none.
  virtual std::string PickNicknameKey(const std::vector<std::string>* exceptions) const = 0;
  // A friendly character's skin id, avoiding the given ids while any other is left; empty when none.
  virtual std::string PickAvatarSkinId(const std::vector<std::string>* exceptions) const = 0;
};

// Rolls a new, disabled bot without an id from its group's rows; nothing when the group has none.
class IBotFactory {
 public:
  virtual ~IBotFactory() = default;
  virtual std::optional<Bot> Create(const std::string& eventId, const std::string& groupId, std::int32_t goalProgress,
                                    const std::vector<std::string>* nameExceptions,
                                    const std::vector<std::string>* avatarExceptions) const = 0;
};

// A uniform float between both bounds, inclusive.
class IBotRandom {
 public:
  virtual ~IBotRandom() = default;
  virtual float Range(float minInclusive, float maxInclusive) = 0;
};
