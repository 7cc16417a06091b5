/*
 * Turns the callback-style profile calls of the store SDK into tasks that can be awaited. Both
 * calls hand a closure to CallAsync, which answers at once when the platform is unsupported,
 * otherwise starts the SDK call and races its callbacks against a timeout. Error callbacks,
 * standard exceptions from starting the call and timeouts all come back as failed results, so
 * callers look at the result instead of catching.
 */
#include "platform/cloudsave/GameCenterClient.h"

#include <exception>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Timeout.h"
#include "platform/cloudsave/GameCenterErrorMapper.h"

GameCenterClient::GameCenterClient(std::shared_ptr<sdk::store::IGameCenterProfile> profile)
    : _profile(std::move(profile)) {}

bool GameCenterClient::IsSupported() const {
  return _profile && _profile->IsSupported();
}

engine::Task<GameCenterResult> GameCenterClient::GetProfileAsync() {
  // The closure holds its own reference to the profile, so it does not depend on this client's
  // member. A null profile is never called through it, because CallAsync tests IsSupported first.
  auto profile = _profile;
  return CallAsync("GetProfileAsync", [profile](sdk::store::GameCenterFailure onFailure,
                                                sdk::store::GameCenterSuccess onSuccess) {
    profile->GetProfile(std::move(onFailure), std::move(onSuccess));
  });
}

engine::Task<GameCenterResult> GameCenterClient::SyncProfileAsync(std::string data) {
  auto profile = _profile;
  return CallAsync("SyncProfileAsync", [profile, data = std::move(data)](sdk::store::GameCenterFailure onFailure,
                                                                         sdk::store::GameCenterSuccess onSuccess) {
    profile->SyncProfile(data, std::move(onFailure), std::move(onSuccess));
  });
}

// A null error leaves the name unset, which the mapper turns into Unknown.
GameCenterResult GameCenterClient::ToFailure(const sdk::store::GameCenterError* error) {
  std::optional<std::string> name;
  std::optional<std::string> description;
  if (error) {
    name = error->Name;
    description = error->Description;
  }
  return GameCenterResult::Fail(GameCenterErrorMapper::Map(name, description), name, description);
}

engine::Task<GameCenterResult> GameCenterClient::CallAsync(std::string stage, Call call) {
  if (!IsSupported()) co_return GameCenterResult::Fail(EGameCenterError::NotInstalled, "UnsupportedPlatform", stage);
  // Only the first answer counts.
  engine::TaskCompletionSource<GameCenterResult> completion;
  try {
    // The callbacks capture the completion by value, so one that arrives after the timeout has
    // ended this coroutine does not touch its destroyed frame.
    call([completion](const sdk::store::GameCenterError& error) { completion.TrySetResult(ToFailure(&error)); },
         [completion](const sdk::store::GameCenterProfileData& profile) {
           // A profile without content becomes a success with empty data, which the cloud save
           // controller takes as proof that no save exists.
           completion.TrySetResult(GameCenterResult::Ok(profile.Content.value_or(std::string())));
         });
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[GameCenterClient]: {} threw: {}", stage, engine::ExceptionFullText(e)));
    co_return GameCenterResult::Fail(EGameCenterError::Common, std::string(typeid(e).name()), std::string(e.what()));
  }
  engine::Task<GameCenterResult> answered = completion.Task();
  engine::Task<GameCenterResult> raced =
      engine::Timeout(std::move(answered), engine::WaitDuration(RequestTimeoutSeconds), engine::TimeKind::Realtime);
  bool timedOut = false;
  GameCenterResult result;
  try {
    result = co_await raced;
  } catch (const engine::TimeoutError&) {
    timedOut = true;
  }
  if (timedOut) {
    engine::Log::Error(fmt::format("[GameCenterClient]: {} timed out after {:.0f}s", stage, RequestTimeoutSeconds));
    // Nothing here cancels the SDK call, so a sync reported as timed out may still go through.
    co_return GameCenterResult::Fail(EGameCenterError::Transport, "SdkTimeout", stage);
  }
  co_return result;
}
