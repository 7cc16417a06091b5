#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/TaskFwd.h"
#include "sdk/core/SdkLog.h"

namespace sdk::store {

struct GameCenterError {
  std::string Name;
  std::string Description;
};

struct GameCenterProfileData {
  std::optional<std::string> Content;
};

using GameCenterFailure = std::function<void(const GameCenterError&)>;
using GameCenterSuccess = std::function<void(const GameCenterProfileData&)>;

// Error names the SDK reports, as the game matches them.
namespace game_center_errors {
inline constexpr const char* kSocketTimeout = "SocketTimeoutException";
inline constexpr const char* kUnknownHost = "UnknownHostException";
inline constexpr const char* kConnect = "ConnectException";
inline constexpr const char* kSsl = "SSLException";
inline constexpr const char* kIo = "IOException";
inline constexpr const char* kUserUnauthorized = "UserUnauthorized";
inline constexpr const char* kClientError = "GameCenterClientError";
inline constexpr const char* kClientNotCreated = "ClientNotCreated";
inline constexpr const char* kClientAlreadyExist = "ClientAlreadyExist";
inline constexpr const char* kNetwork = "GameCenterNetworkException";
inline constexpr const char* kStoreAppNotInstalled = "StoreAppNotInstalledException";
inline constexpr const char* kStoreAppOutdated = "StoreAppOutdatedException";
inline constexpr const char* kCommon = "GameCenterCommonException";
inline constexpr const char* kConflictDescription = "Conflict";
}  // namespace game_center_errors

// The game-center profile: one text per player. Exactly one callback per call, on the main thread.
class IGameCenterProfile {
 public:
  virtual ~IGameCenterProfile() = default;
  virtual bool IsSupported() const = 0;
  virtual void GetProfile(GameCenterFailure onFailure, GameCenterSuccess onSuccess) = 0;
  virtual void SyncProfile(const std::string& text, GameCenterFailure onFailure,
                           GameCenterSuccess onSuccess) = 0;
};

struct LocalGameCenterKnobs {
  bool supported = false;
  double latencySeconds = 0.2;
  // Each call takes the next error, if any.
  std::deque<GameCenterError> nextErrors;
  // Calls are never answered (the caller's time-out runs).
  bool neverAnswer = false;
};

// Keeps the text in `<data>/sdk/gamecenter_profile.txt`. A write fails with a conflict when the stored
// text changed since this run last read it (another device wrote).
class LocalGameCenterProfile final : public IGameCenterProfile {
 public:
  explicit LocalGameCenterProfile(LocalGameCenterKnobs knobs = {});
  ~LocalGameCenterProfile() override { *alive_ = false; }

  bool IsSupported() const override { return knobs_.supported; }
  void GetProfile(GameCenterFailure onFailure, GameCenterSuccess onSuccess) override;
  void SyncProfile(const std::string& text, GameCenterFailure onFailure,
                   GameCenterSuccess onSuccess) override;

  LocalGameCenterKnobs& Knobs() { return knobs_; }
  static std::string FilePath();

 private:
  engine::Task<> Answer(std::optional<std::string> write, GameCenterFailure onFailure,
                        GameCenterSuccess onSuccess);

  LocalGameCenterKnobs knobs_;
  SdkLog log_{"GameCenter"};
  std::optional<std::optional<std::string>> lastRead_;
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

// Keeps every call's callbacks so a test can answer once, twice, late or never.
class FakeGameCenterProfile final : public IGameCenterProfile {
 public:
  struct Call {
    std::optional<std::string> syncedText;
    GameCenterFailure onFailure;
    GameCenterSuccess onSuccess;
  };
  bool IsSupported() const override { return supported; }
  void GetProfile(GameCenterFailure onFailure, GameCenterSuccess onSuccess) override;
  void SyncProfile(const std::string& text, GameCenterFailure onFailure,
                   GameCenterSuccess onSuccess) override;

  void Succeed(std::size_t call, GameCenterProfileData data) const { calls.at(call).onSuccess(data); }
  void Fail(std::size_t call, GameCenterError error) const { calls.at(call).onFailure(error); }

  bool supported = true;
  std::vector<Call> calls;
};

}  // namespace sdk::store
