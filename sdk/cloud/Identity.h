#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/fs/File.h"
#include "engine/task/TaskFwd.h"
#include "sdk/cloud/CloudErrors.h"
#include "sdk/core/FakeRecorder.h"
#include "sdk/core/LocalKnobs.h"
#include "sdk/core/LocalStore.h"
#include "sdk/core/Scripted.h"
#include "sdk/core/SdkLog.h"

namespace sdk::cloud {

struct User {
  std::string UserId;
  std::string DisplayName{};
  std::int64_t CreationTimestampMs = 0;
  bool IsAnonymous = false;

  bool operator==(const User&) const = default;
};

struct SignInResult {
  cloud::User User;
};

// A server auth code from the game-services sign-in.
struct GameServicesCredential {
  std::string authCode;
};

// The signed-in user and its ID token. Main thread, except the token checks, which any thread may call.
class IAuth {
 public:
  virtual ~IAuth() = default;

  virtual std::optional<User> CurrentUser() const = 0;
  virtual engine::Task<SignInResult> SignInAnonymouslyAsync() = 0;
  virtual engine::Task<SignInResult> SignInWithCredentialAsync(GameServicesCredential credential) = 0;
  // The store-platform credential; not available on this platform, so it faults with NotSupported.
  virtual engine::Task<GameServicesCredential> GameCenterCredentialAsync() = 0;
  virtual void SignOut() = 0;
  // The current token; a new one when `forceRefresh` is set or the cached one has expired. Faults with
  // AuthException when nobody is signed in.
  virtual engine::Task<std::string> GetIdTokenAsync(bool forceRefresh) = 0;

  // What requests carry: the token as last issued, without renewing it (possibly expired). Thread-safe.
  virtual std::optional<std::string> CachedIdToken() const = 0;
  // The uid a token stands for, when it is the current and unexpired one (the local services' check).
  // Thread-safe.
  virtual std::optional<std::string> VerifyIdToken(std::string_view token) const = 0;

  // Whether somebody is signed in: CurrentUser() without copying the user.
  virtual bool HasCurrentUser() const { return CurrentUser().has_value(); }
  enum class CachedTokenCheck { NoToken, Rejected, Verified };
  // The cached token checked as VerifyIdToken checks it: none cached, cached but not good, or good, with
  // the uid it stands for written into `uid` (whose buffer a caller keeps, so the check copies nothing).
  // Thread-safe.
  virtual CachedTokenCheck CheckCachedIdToken(std::string& uid) const {
    const std::optional<std::string> token = CachedIdToken();
    if (!token) return CachedTokenCheck::NoToken;
    const std::optional<std::string> verified = VerifyIdToken(*token);
    if (!verified) return CachedTokenCheck::Rejected;
    uid.assign(*verified);
    return CachedTokenCheck::Verified;
  }
};

// Users and tokens kept in "<data>/sdk/identity.json"; the current user survives restarts.
class LocalAuth final : public IAuth {
 public:
  static constexpr std::int64_t kTokenLifetimeMs = 3'600'000;
  // Maps an auth code to the game-services player id it was issued for; without it the code itself
  // stands for the player.
  using PlayerIdResolver = std::function<std::optional<std::string>(std::string_view authCode)>;

  explicit LocalAuth(LocalKnobSettings knobs = {}, PlayerIdResolver resolver = {});

  std::optional<User> CurrentUser() const override;
  engine::Task<SignInResult> SignInAnonymouslyAsync() override;
  engine::Task<SignInResult> SignInWithCredentialAsync(GameServicesCredential credential) override;
  engine::Task<GameServicesCredential> GameCenterCredentialAsync() override;
  void SignOut() override;
  engine::Task<std::string> GetIdTokenAsync(bool forceRefresh) override;
  std::optional<std::string> CachedIdToken() const override;
  std::optional<std::string> VerifyIdToken(std::string_view token) const override;
  bool HasCurrentUser() const override;
  CachedTokenCheck CheckCachedIdToken(std::string& uid) const override;

  LocalKnobs& Knobs() { return knobs_; }
  std::int64_t TokenRefreshes() const;
  // The uid a credential sign-in gives this player: stable across devices and runs.
  static std::string UidForPlayer(std::string_view playerId);

 private:
  struct State {
    std::optional<User> user;
    std::string token;
    std::int64_t tokenExpiresMs = 0;
    std::int64_t refreshes = 0;
    std::set<std::string> usedCodes;
  };
  // The state as "identity.json" holds it, parsed again only when the file or the data folder changed
  // (another instance, or a fresh data folder), so the checks an upload makes read no file. The file's path
  // is the store's kept one. Under the lock.
  const State& LoadState() const;
  static State ParseState(const std::optional<nlohmann::json>& j);
  void SaveState(const State& state) const;
  // Issues a fresh token for the signed-in user, under the lock.
  void IssueToken(State& state) const;
  engine::Task<SignInResult> SignIn(User user, std::optional<std::string> code);

  LocalKnobs knobs_;
  PlayerIdResolver resolver_;
  LocalStore store_{"identity"};
  struct CachedState {
    bool valid = false;
    // The store's path build the state was read from: a new data folder builds the path again.
    std::uint64_t pathBuild = 0;
    engine::fs::FileStamp stamp;
    std::uint64_t writes = 0;
    State state;
  };
  mutable CachedState cache_;
  SdkLog log_{"Auth"};
  mutable std::mutex mutex_;
};

// Test double: a settable user, scripted sign-in answers and a token that can be expired on demand.
class FakeAuth final : public IAuth {
 public:
  std::optional<User> CurrentUser() const override;
  engine::Task<SignInResult> SignInAnonymouslyAsync() override;
  engine::Task<SignInResult> SignInWithCredentialAsync(GameServicesCredential credential) override;
  engine::Task<GameServicesCredential> GameCenterCredentialAsync() override;
  void SignOut() override;
  engine::Task<std::string> GetIdTokenAsync(bool forceRefresh) override;
  std::optional<std::string> CachedIdToken() const override;
  std::optional<std::string> VerifyIdToken(std::string_view token) const override;

  // Signs `user` in with a valid token at once (or signs out with none).
  void SetCurrentUser(std::optional<User> user);
  // Sign-ins answer with this; by default they succeed at once with a user "fake-uid".
  void ScriptSignIn(Scripted<SignInResult> answer);
  // The token stays as it is but no longer verifies, until a forced refresh.
  void ExpireTokenNow();
  std::int64_t TokenRefreshes() const { return recorder.Counter("tokenRefreshes"); }

  FakeRecorder recorder;

 private:
  // The scripted answer, else a "fake-uid" user at once; the answer's user becomes the current one.
  engine::Task<SignInResult> AnswerSignIn(bool anonymous);

  mutable std::mutex mutex_;
  std::optional<User> user_;
  std::string token_;
  bool expired_ = false;
  int tokenSerial_ = 0;
  std::optional<Scripted<SignInResult>> signIn_;
};

}  // namespace sdk::cloud
