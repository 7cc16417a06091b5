/*
 * Keeps one signed-in user and one ID token, either in a JSON file or in memory for tests. In the
 * file-backed version each operation loads the state under the mutex; changes are made on a copy,
 * which is then saved whole. Both sign-in routes only choose the user and then share one coroutine
 * that issues the token. Loads go through a cache that is dropped when the file, its path or the
 * process-wide write count changes. Simulated latency is awaited without the lock, so state needed
 * afterwards is loaded again.
 */
#include "sdk/cloud/Identity.h"

#include <array>
#include <atomic>

#include "engine/Exception.h"
#include "engine/Time.h"
#include "engine/codec/Md5.h"
#include "engine/random/Random.h"
#include "sdk/core/Redact.h"

namespace sdk::cloud {

namespace {

std::string RandomText(std::size_t length) {
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string out(length, '0');
  std::vector<std::uint8_t> bytes(length);
  engine::Random::FillIdentifierBytes(bytes);
  // The remainder keeps the index inside the 62 characters: byte 64 gives index 2, "C".
  for (std::size_t i = 0; i < length; ++i) out[i] = kAlphabet[bytes[i] % kAlphabet.size()];
  return out;
}

// The keys must match those in UserFromJson; one renamed on a single side would read back as its
// default.
nlohmann::json UserToJson(const User& user) {
  return {{"uid", user.UserId},
          {"displayName", user.DisplayName},
          {"createdMs", user.CreationTimestampMs},
          {"anonymous", user.IsAnonymous}};
}

User UserFromJson(const nlohmann::json& j) {
  User user;
  user.UserId = j.value("uid", "");
  user.DisplayName = j.value("displayName", "");
  user.CreationTimestampMs = j.value("createdMs", std::int64_t{0});
  user.IsAnonymous = j.value("anonymous", false);
  return user;
}

// Shared by both implementations, so a test double faults with the same error as the file-backed
// one.
AuthException NotSignedIn() {
  return AuthException(AuthError::Internal, "no user is signed in");
}

}  // namespace

// --- LocalAuth ---

LocalAuth::LocalAuth(LocalKnobSettings knobs, PlayerIdResolver resolver)
    : knobs_(knobs), resolver_(std::move(resolver)) {}

std::string LocalAuth::UidForPlayer(std::string_view playerId) {
  // Same length as the random uids; a hash so that a reinstall finds the same account.
  return engine::Md5Hex(std::string("game-services:") + std::string(playerId)).substr(0, 28);
}

// Writes of "identity.json" by any instance of this process: a cached state read before the last write is
// read again, even where the file's change time is too coarse to tell two writes apart.
namespace {
std::atomic<std::uint64_t> g_identityWrites{0};
}  // namespace

LocalAuth::State LocalAuth::ParseState(const std::optional<nlohmann::json>& j) {
  State state;
  // A missing file's content, or one that is no object, reads as a fresh state: nobody signed in,
  // no codes used.
  if (!j || !j->is_object()) return state;
  if (j->contains("user") && (*j)["user"].is_object()) state.user = UserFromJson((*j)["user"]);
  state.token = j->value("token", "");
  state.tokenExpiresMs = j->value("tokenExpiresMs", std::int64_t{0});
  state.refreshes = j->value("refreshes", std::int64_t{0});
  if (j->contains("usedCodes") && (*j)["usedCodes"].is_array())
    for (const auto& c : (*j)["usedCodes"])
      if (c.is_string()) state.usedCodes.insert(c.get<std::string>());
  return state;
}

const LocalAuth::State& LocalAuth::LoadState() const {
  const std::string& path = store_.KeptPath();
  const std::uint64_t pathBuild = store_.PathBuilds();
  // Each condition catches a different change: a save by any instance in this process, a moved
  // data folder, and an edit of the file from outside. The returned reference points into the
  // cache and changes with the next reload, so callers use it only under the lock and copy it
  // before modifying.
  if (cache_.valid && cache_.writes == g_identityWrites.load() && cache_.pathBuild == pathBuild &&
      engine::fs::StampOf(path) == cache_.stamp)
    return cache_.state;
  // The stamp and the write count are taken before the read: a write meanwhile makes the next call read again.
  cache_.pathBuild = pathBuild;
  cache_.writes = g_identityWrites.load();
  cache_.stamp = engine::fs::StampOf(path);
  cache_.state = ParseState(store_.Load());
  cache_.valid = true;
  return cache_.state;
}

void LocalAuth::SaveState(const State& state) const {
  nlohmann::json j = {{"token", state.token},
                      {"tokenExpiresMs", state.tokenExpiresMs},
                      {"refreshes", state.refreshes},
                      {"usedCodes", state.usedCodes}};
  // A signed-out state is written with a null user, which ParseState skips because it is no
  // object.
  j["user"] = state.user ? UserToJson(*state.user) : nlohmann::json();
  // Makes this instance read the file again on its next load; the counter below does the same for
  // the others.
  cache_.valid = false;
  ++g_identityWrites;
  store_.Save(j);
}

// Changes only the given state, so the caller must save it. Since one token is kept, the previous
// one stops verifying once this is saved. A token issued at 1,000,000 ms expires at 4,600,000 ms.
void LocalAuth::IssueToken(State& state) const {
  state.token = "local-id-" + RandomText(32);
  state.tokenExpiresMs = engine::Clock::UnixMilliseconds() + kTokenLifetimeMs;
}

std::optional<User> LocalAuth::CurrentUser() const {
  std::lock_guard lock(mutex_);
  return LoadState().user;
}

engine::Task<SignInResult> LocalAuth::SignIn(User user, std::optional<std::string> code) {
  // The wait comes before the lock, so other callers are not blocked while the coroutine is
  // suspended. A simulated failure leaves the auth code unused, and it can be tried again.
  co_await knobs_.Latency();
  if (knobs_.ShouldFail()) throw AuthException(AuthError::NetworkRequestFailed, "network request failed");
  std::lock_guard lock(mutex_);
  // Works on a copy: the throw for a used code leaves the cache and the file as they were.
  auto state = LoadState();
  if (code) {
    if (state.usedCodes.contains(*code))
      throw AuthException(AuthError::InvalidCredential, "the auth code was already used");
    state.usedCodes.insert(*code);
  }
  // Signing in again as the same user keeps its record (creation time included).
  if (state.user && state.user->UserId == user.UserId) user = *state.user;
  state.user = user;
  // A new token is issued even when the same user signs in again.
  IssueToken(state);
  SaveState(state);
  log_.Info("signed in " + user.UserId + (user.IsAnonymous ? " (anonymous)" : ""));
  co_return SignInResult{user};
}

engine::Task<SignInResult> LocalAuth::SignInAnonymouslyAsync() {
  User user;
  {
    // The inner block releases the mutex before SignIn, which locks the same non-recursive mutex.
    std::lock_guard lock(mutex_);
    const auto state = LoadState();
    // The anonymous account belongs to the device: it stays until a sign-out.
    if (state.user && state.user->IsAnonymous) user = *state.user;
  }
  // An empty id means no anonymous user was found. After a credential sign-in the stored user is
  // not anonymous, so this makes a new random account.
  if (user.UserId.empty()) {
    user.UserId = RandomText(28);
    user.IsAnonymous = true;
    user.CreationTimestampMs = engine::Clock::UnixMilliseconds();
  }
  return SignIn(std::move(user), std::nullopt);
}

engine::Task<SignInResult> LocalAuth::SignInWithCredentialAsync(GameServicesCredential credential) {
  // Bad codes come back as a faulted task instead of a direct throw, so the caller meets the error
  // where it awaits.
  if (credential.authCode.empty())
    return engine::Task<SignInResult>::FromException(
        AuthException(AuthError::InvalidCredential, "the auth code is empty"));
  // Without a resolver the code itself is hashed, so two different codes lead to two accounts.
  std::string playerId = credential.authCode;
  if (resolver_) {
    auto resolved = resolver_(credential.authCode);
    if (!resolved)
      return engine::Task<SignInResult>::FromException(
          AuthException(AuthError::InvalidCredential, "the auth code is not known"));
    playerId = *resolved;
  }
  User user;
  user.UserId = UidForPlayer(playerId);
  // This time stands only if the stored user has a different uid; otherwise SignIn keeps the
  // stored record.
  user.CreationTimestampMs = engine::Clock::UnixMilliseconds();
  return SignIn(std::move(user), credential.authCode);
}

engine::Task<GameServicesCredential> LocalAuth::GameCenterCredentialAsync() {
  return engine::Task<GameServicesCredential>::FromException(
      engine::NotSupported("the game-center credential is not supported on this platform"));
}

void LocalAuth::SignOut() {
  std::lock_guard lock(mutex_);
  auto state = LoadState();
  // The used codes and the refresh count stay, so a code spent before the sign-out is still
  // refused after it.
  state.user.reset();
  state.token.clear();
  state.tokenExpiresMs = 0;
  SaveState(state);
  log_.Info("signed out");
}

engine::Task<std::string> LocalAuth::GetIdTokenAsync(bool forceRefresh) {
  {
    std::lock_guard lock(mutex_);
    const State& state = LoadState();
    if (!state.user) throw NotSignedIn();
    // A cached token is returned without latency or simulated failure. At the exact expiry
    // millisecond it already counts as expired, in line with VerifyIdToken.
    if (!forceRefresh && !state.token.empty() && engine::Clock::UnixMilliseconds() < state.tokenExpiresMs)
      co_return state.token;
  }
  co_await knobs_.Latency();
  if (knobs_.ShouldFail()) throw AuthException(AuthError::NetworkRequestFailed, "network request failed");
  std::lock_guard lock(mutex_);
  // Loaded again because the user may have signed out during the wait; a token must not be issued
  // for nobody.
  auto state = LoadState();
  if (!state.user) throw NotSignedIn();
  IssueToken(state);
  // Counts renewals made here only; tokens issued by a sign-in are not included.
  ++state.refreshes;
  SaveState(state);
  log_.Debug("token refreshed: " + Redact(state.token));
  co_return state.token;
}

std::optional<std::string> LocalAuth::CachedIdToken() const {
  std::lock_guard lock(mutex_);
  const State& state = LoadState();
  if (!state.user || state.token.empty()) return std::nullopt;
  return state.token;
}

std::optional<std::string> LocalAuth::VerifyIdToken(std::string_view token) const {
  std::lock_guard lock(mutex_);
  const State& state = LoadState();
  // Only the latest token matches, so one replaced by a refresh or a new sign-in is refused even
  // before its hour is over.
  if (!state.user || token.empty() || token != state.token) return std::nullopt;
  if (engine::Clock::UnixMilliseconds() >= state.tokenExpiresMs) return std::nullopt;
  return state.user->UserId;
}

bool LocalAuth::HasCurrentUser() const {
  std::lock_guard lock(mutex_);
  return LoadState().user.has_value();
}

// Does in one lock what the base version does in two calls, so the token, its expiry and the uid
// come from the same state. The uid is written only on Verified; otherwise the caller's buffer
// keeps its old text.
IAuth::CachedTokenCheck LocalAuth::CheckCachedIdToken(std::string& uid) const {
  std::lock_guard lock(mutex_);
  const State& state = LoadState();
  if (!state.user || state.token.empty()) return CachedTokenCheck::NoToken;
  if (engine::Clock::UnixMilliseconds() >= state.tokenExpiresMs) return CachedTokenCheck::Rejected;
  uid.assign(state.user->UserId);
  return CachedTokenCheck::Verified;
}

std::int64_t LocalAuth::TokenRefreshes() const {
  std::lock_guard lock(mutex_);
  return LoadState().refreshes;
}

// --- FakeAuth ---

std::optional<User> FakeAuth::CurrentUser() const {
  std::lock_guard lock(mutex_);
  return user_;
}

void FakeAuth::SetCurrentUser(std::optional<User> user) {
  std::lock_guard lock(mutex_);
  user_ = std::move(user);
  expired_ = false;
  // The serial rises for each user set, never on sign-out, so signing in, out and in again gives
  // "fake-token-1", none, then "fake-token-2".
  token_ = user_ ? "fake-token-" + std::to_string(++tokenSerial_) : "";
}

void FakeAuth::ScriptSignIn(Scripted<SignInResult> answer) {
  std::lock_guard lock(mutex_);
  signIn_ = std::move(answer);
}

void FakeAuth::ExpireTokenNow() {
  std::lock_guard lock(mutex_);
  expired_ = true;
}

engine::Task<SignInResult> FakeAuth::SignInAnonymouslyAsync() {
  recorder.Record("SignInAnonymouslyAsync");
  return AnswerSignIn(true);
}

engine::Task<SignInResult> FakeAuth::SignInWithCredentialAsync(GameServicesCredential credential) {
  recorder.Record("SignInWithCredentialAsync", {{"authCode", credential.authCode}});
  return AnswerSignIn(false);
}

engine::Task<SignInResult> FakeAuth::AnswerSignIn(bool anonymous) {
  Scripted<SignInResult> answer =
      Scripted<SignInResult>::Now(SignInResult{User{"fake-uid", "", 0, anonymous}});
  {
    std::lock_guard lock(mutex_);
    // The script is copied, not used up: it answers each sign-in until another replaces it.
    if (signIn_) answer = *signIn_;
  }
  auto result = co_await Play(std::move(answer));
  // Runs after the await and outside the lock, because SetCurrentUser takes the mutex itself. If
  // the awaited answer throws, the current user stays as it was.
  SetCurrentUser(result.User);
  co_return result;
}

engine::Task<GameServicesCredential> FakeAuth::GameCenterCredentialAsync() {
  recorder.Record("GameCenterCredentialAsync");
  return engine::Task<GameServicesCredential>::FromException(engine::NotSupported("not supported"));
}

void FakeAuth::SignOut() {
  recorder.Record("SignOut");
  SetCurrentUser(std::nullopt);
}

engine::Task<std::string> FakeAuth::GetIdTokenAsync(bool forceRefresh) {
  recorder.Record("GetIdTokenAsync", {{"forceRefresh", forceRefresh}});
  std::lock_guard lock(mutex_);
  if (!user_) return engine::Task<std::string>::FromException(NotSignedIn());
  if (forceRefresh) {
    // The new text makes the earlier token fail verification, as a refresh does in LocalAuth.
    token_ = "fake-token-" + std::to_string(++tokenSerial_);
    expired_ = false;
    recorder.Bump("tokenRefreshes");
  }
  return engine::Task<std::string>::FromResult(token_);
}

std::optional<std::string> FakeAuth::CachedIdToken() const {
  std::lock_guard lock(mutex_);
  if (!user_) return std::nullopt;
  return token_;
}

std::optional<std::string> FakeAuth::VerifyIdToken(std::string_view token) const {
  std::lock_guard lock(mutex_);
  // Expiry is a flag here, not a clock reading, so a test decides exactly when the token stops
  // verifying.
  if (!user_ || expired_ || token != token_) return std::nullopt;
  return user_->UserId;
}

}  // namespace sdk::cloud
