#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "platform/cloudsave/GameCenterResult.h"
#include "platform/cloudsave/IGameCenterClient.h"
#include "sdk/store/GameCenterProfile.h"

// The profile calls over the store's SDK: the first answer counts, and none within RequestTimeout (real
// time) is a transport failure; a later answer is ignored.
class GameCenterClient final : public IGameCenterClient {
 public:
  static constexpr double RequestTimeoutSeconds = 35;
  using Inject = engine::di::Deps<sdk::store::IGameCenterProfile>;
  using Interfaces = engine::di::Implements<IGameCenterClient>;

  explicit GameCenterClient(std::shared_ptr<sdk::store::IGameCenterProfile> profile);

  bool IsSupported() const override;
  engine::Task<GameCenterResult> GetProfileAsync() override;
  engine::Task<GameCenterResult> SyncProfileAsync(std::string data) override;

  static GameCenterResult ToFailure(const sdk::store::GameCenterError* error);

 private:
  using Call = std::function<void(sdk::store::GameCenterFailure, sdk::store::GameCenterSuccess)>;
  engine::Task<GameCenterResult> CallAsync(std::string stage, Call call);

  std::shared_ptr<sdk::store::IGameCenterProfile> _profile;
};
