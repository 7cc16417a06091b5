#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/IDromakTemplatesProvider.h"
#include "engine/di/Deps.h"
#include "features/liveops/bots/IBotFactories.h"
#include "features/liveops/bots/IBotsDataProviders.h"

// Nicknames from the profile table and avatars from the friendly characters' skins, each avoiding the
// given exceptions while another candidate is left.
class BotIdentityFactory final : public IBotIdentityFactory {
 public:
  using Inject = engine::di::Deps<IBotsProfileDataProvider, engine::di::Optional<IDromakTemplatesProvider>>;
  using Interfaces = engine::di::Implements<IBotIdentityFactory>;

  BotIdentityFactory(std::shared_ptr<IBotsProfileDataProvider> profiles,
                     std::shared_ptr<IDromakTemplatesProvider> templates);

  std::string PickNicknameKey(const std::vector<std::string>* exceptions) const override;
  std::string PickAvatarSkinId(const std::vector<std::string>* exceptions) const override;

  // A uniformly drawn candidate outside `exceptions`, or of all candidates when the exceptions cover them.
  static std::string PickWithExclusion(const std::vector<std::string>& candidates,
                                       const std::vector<std::string>* exceptions);

 private:
  std::shared_ptr<IBotsProfileDataProvider> _profiles;
  std::shared_ptr<IDromakTemplatesProvider> _templates;
};

// Rolls a bot from a random row of its group: start score down to a multiple of the step, a full first
// countdown and a catch-up target from the row's range.
class BotFactory final : public IBotFactory {
 public:
  using Inject = engine::di::Deps<IBotsCommonDataProvider, IBotIdentityFactory>;
  using Interfaces = engine::di::Implements<IBotFactory>;

  BotFactory(std::shared_ptr<IBotsCommonDataProvider> common, std::shared_ptr<IBotIdentityFactory> identities);

  std::optional<Bot> Create(const std::string& eventId, const std::string& groupId, std::int32_t goalProgress,
                            const std::vector<std::string>* nameExceptions,
                            const std::vector<std::string>* avatarExceptions) const override;

 private:
  std::shared_ptr<IBotsCommonDataProvider> _common;
  std::shared_ptr<IBotIdentityFactory> _identities;
};

// Draws from the global random source.
class BotRandom final : public IBotRandom {
 public:
  using Interfaces = engine::di::Implements<IBotRandom>;
  float Range(float minInclusive, float maxInclusive) override;
};

namespace bot_ranges {
// Puts a reversed range in order, with an error naming the group and the column; answers the bounds.
void Order(float& min, float& max, const std::string& groupId, const char* column);
void Order(std::int32_t& min, std::int32_t& max, const std::string& groupId, const char* column);
}  // namespace bot_ranges
