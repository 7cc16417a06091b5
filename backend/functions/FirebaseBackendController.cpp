/*
 * Turns each backend operation into a cloud call and its answer into a record. A public method
 * hands a shared pointer to itself to a static coroutine body, which checks the preconditions,
 * calls through CallWithAuthRefreshAsync, reads the answer with ReadBackendAnswer and logs the
 * outcome. Standard exceptions end in the body as a record with an error code, so SyncBody can
 * chain the operations by looking at Ok alone, without a try block of its own.
 */
#include "backend/functions/FirebaseBackendController.h"

#include <exception>
#include <utility>

#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/serialization/JsonSerializer.h"
#include "engine/task/Task.h"
#include "engine/text/Format.h"
#include "sdk/cloud/CloudErrors.h"
#include "sdk/cloud/Identity.h"
#include "startup/foundation/GameConfigSO.h"

// Named, not anonymous: the coroutine frames below hold these types.
namespace backend_functions_detail {

// Formats with the invariant culture, so numbers in the log read the same whatever the device's
// language. Placeholders are positional: {0} is the first argument.
template <class... Args>
std::string BackendFunctionsText(std::string_view pattern, const Args&... args) {
  return engine::text::Format(engine::CultureInfo::Invariant(), pattern, args...);
}

// The answer as JSON text: text data as it is, no data as an empty object, anything else serialized.
std::string BackendAnswerText(const sdk::cloud::HttpsCallableResult& result) {
  // An empty object leaves the record at its defaults. Ok is then false, so an answer without data
  // is logged as a failed operation, not as an unreadable one.
  if (!result.Data || result.Data->is_null()) return "{}";
  // Text is taken as it is because dump() would put it in quotes and escape it, and the reader
  // would then meet a JSON string where it needs an object.
  if (result.Data->is_string()) return result.Data->get<std::string>();
  return result.Data->dump();
}

// A record of the client's own making: the call failed before or while reading the answer.
template <class R>
R BackendFailure(const char* code) {
  // The other members keep their defaults, such as an empty reward list or a claimed count of 0.
  // `code` must not be null, as it is made into a string.
  R record;
  record.Ok = false;
  record.Error = std::string(code);
  return record;
}

// How one read of an answer ended: the record, or the code of a client-made failure (already logged).
template <class R>
struct BackendRead {
  // Exactly one of the two is set, so callers look at `record` first and use `failure` only when
  // it is missing.
  std::optional<R> record;
  const char* failure = nullptr;
};

// Reads the answer text as R with the serializer's plain settings (names matched ignoring case, unknown
// members ignored, missing ones left at their defaults). `label` names the operation in the logs.
template <class R>
BackendRead<R> ReadBackendAnswer(const sdk::cloud::HttpsCallableResult& result, const std::string& label) {
  std::optional<R> record;
  // Only the two JSON errors become INVALID_RESPONSE here. Another exception leaves this function
  // and reaches the calling body's own handler, which answers EXCEPTION.
  try {
    record = engine::serialization::Deserialize<R>(BackendAnswerText(result),
                                                   engine::serialization::JsonSettings::Plain());
  } catch (const engine::JsonReaderError& error) {
    engine::Log::Error("Backend - " + label +
                       ": JSON deserialization error: " + engine::ExceptionFullText(error));
    return {std::nullopt, BackendErrorCode::InvalidResponse};
  } catch (const engine::JsonSerializationError& error) {
    engine::Log::Error("Backend - " + label +
                       ": JSON deserialization error: " + engine::ExceptionFullText(error));
    return {std::nullopt, BackendErrorCode::InvalidResponse};
  }
  if (!record) {
    engine::Log::Error("Backend - " + label + ": Failed to deserialize response");
    return {std::nullopt, BackendErrorCode::InvalidResponse};
  }
  return {std::move(record), nullptr};
}

// The whole request of "check" and "saveUpdated", for example {"environment":"Dev"}; "claim"
// builds its own because it also carries ids.
nlohmann::json EnvironmentRequest() {
  nlohmann::json request = nlohmann::json::object();
  request["environment"] = FirebaseBackendController::EnvironmentName();
  return request;
}

}  // namespace backend_functions_detail

// `cloudApp` is dereferenced here and must not be null.
FirebaseBackendController::FirebaseBackendController(std::shared_ptr<sdk::cloud::ICloudApp> cloudApp,
                                                     std::shared_ptr<sdk::cloud::IFunctions> functions,
                                                     std::shared_ptr<sdk::cloud::IAuth> auth)
    : _app(cloudApp->DefaultApp()), _functions(std::move(functions), Region), _auth(std::move(auth)) {}

std::string FirebaseBackendController::EnvironmentName() {
  // Read again for every request, so a configuration put in use later shows in the next call.
  const auto& config = GameConfigSO::inUse;
  return config ? std::string(engine::Enum::ToString(config->BuildEnvironment)) : std::string("Prod");
}

std::optional<std::string> FirebaseBackendController::CurrentUserId() const {
  // A missing auth service counts as nobody signed in. The bodies check this before calling, which
  // is why CallWithAuthRefreshAsync can use _auth without a null check.
  const auto user = _auth ? _auth->CurrentUser() : std::nullopt;
  if (!user) return std::nullopt;
  return user->UserId;
}

engine::Task<std::optional<CheckResult>> FirebaseBackendController::CheckAsync() {
  // The body takes the shared pointer by value, so its coroutine frame keeps the controller alive
  // while suspended. shared_from_this throws unless a shared_ptr already owns the controller.
  return CheckBody(shared_from_this());
}

engine::Task<std::optional<SaveUpdatedResult>> FirebaseBackendController::SaveUpdatedAsync() {
  return SaveUpdatedBody(shared_from_this());
}

engine::Task<std::optional<ClaimResult>> FirebaseBackendController::ClaimAsync(
    std::vector<std::string> rewardIds) {
  return ClaimBody(shared_from_this(), std::move(rewardIds));
}

engine::Task<std::optional<SyncResult>> FirebaseBackendController::SyncAsync() {
  return SyncBody(shared_from_this());
}

engine::Task<sdk::cloud::HttpsCallableResult> FirebaseBackendController::CallWithAuthRefreshAsync(
    std::shared_ptr<const Self> self, std::string functionName, nlohmann::json request) {
  try {
    // Passes `request` as an lvalue and leaves it intact, since the second call may need it; only
    // that last call moves it.
    engine::Task<sdk::cloud::HttpsCallableResult> call =
        self->_functions.GetHttpsCallable(functionName).CallAsync(request);
    // Awaited inside the try block, so that a rejection arriving later is still caught here.
    co_return co_await call;
  } catch (const sdk::cloud::FunctionsException& error) {
    // Leaving the handler normally leads to the retry below, which has to stand outside it because
    // C++ forbids co_await in a catch block.
    if (error.Code != sdk::cloud::FunctionsErrorCode::Unauthenticated) throw;
  }
  // The token was rejected: once with a fresh one.
  engine::Task<std::string> refresh = self->_auth->GetIdTokenAsync(true);
  co_await refresh;
  engine::Task<sdk::cloud::HttpsCallableResult> again =
      self->_functions.GetHttpsCallable(functionName).CallAsync(std::move(request));
  // Outside any try block: a second rejection as unauthenticated goes to the caller, whose body
  // reports it as EXCEPTION, not UNAUTHENTICATED.
  co_return co_await again;
}

engine::Task<std::optional<CheckResult>> FirebaseBackendController::CheckBody(
    std::shared_ptr<const Self> self) {
  // Checked before any call, so a signed-out player costs no request and no token refresh.
  if (!self->CurrentUserId()) {
    engine::Log::Error("Backend - Check: User not authenticated");
    co_return backend_functions_detail::BackendFailure<CheckResult>(BackendErrorCode::Unauthenticated);
  }
  try {
    engine::Task<sdk::cloud::HttpsCallableResult> call =
        CallWithAuthRefreshAsync(self, "check", backend_functions_detail::EnvironmentRequest());
    const sdk::cloud::HttpsCallableResult answer = co_await call;
    backend_functions_detail::BackendRead<CheckResult> read =
        backend_functions_detail::ReadBackendAnswer<CheckResult>(answer, "Check");
    if (!read.record) co_return backend_functions_detail::BackendFailure<CheckResult>(read.failure);
    CheckResult& result = *read.record;
    if (result.Ok) {
      engine::Log::Info(backend_functions_detail::BackendFunctionsText(
          "Backend - Check success: hasPending={0}, rewardsCount={1}", result.HasPendingUpdate,
          static_cast<std::int32_t>(result.IssuedRewards.size())));
    } else {
      engine::Log::Warning("Backend - Check failed: " + result.Error.value_or(""));
    }
    // `result` refers into `read.record`, so the move comes after the last log line that reads it.
    co_return std::move(result);
  } catch (const std::exception& error) {
    engine::Log::Error("Backend - Check exception: " + engine::ExceptionFullText(error));
  }
  // Reached only from the handler above, as each path through the try block returns.
  co_return backend_functions_detail::BackendFailure<CheckResult>(BackendErrorCode::Exception);
}

engine::Task<std::optional<SaveUpdatedResult>> FirebaseBackendController::SaveUpdatedBody(
    std::shared_ptr<const Self> self) {
  if (!self->CurrentUserId()) {
    engine::Log::Error("Backend - SaveUpdated: User not authenticated");
    co_return backend_functions_detail::BackendFailure<SaveUpdatedResult>(BackendErrorCode::Unauthenticated);
  }
  try {
    engine::Task<sdk::cloud::HttpsCallableResult> call =
        CallWithAuthRefreshAsync(self, "saveUpdated", backend_functions_detail::EnvironmentRequest());
    const sdk::cloud::HttpsCallableResult answer = co_await call;
    backend_functions_detail::BackendRead<SaveUpdatedResult> read =
        backend_functions_detail::ReadBackendAnswer<SaveUpdatedResult>(answer, "SaveUpdated");
    if (!read.record) co_return backend_functions_detail::BackendFailure<SaveUpdatedResult>(read.failure);
    // Ok false here is the server's own refusal: the record goes back unchanged with the server's
    // Error, and only the log level differs.
    if (read.record->Ok)
      engine::Log::Info("Backend - SaveUpdated success");
    else
      engine::Log::Warning("Backend - SaveUpdated failed: " + read.record->Error.value_or(""));
    co_return std::move(read.record);
  } catch (const std::exception& error) {
    engine::Log::Error("Backend - SaveUpdated exception: " + engine::ExceptionFullText(error));
  }
  co_return backend_functions_detail::BackendFailure<SaveUpdatedResult>(BackendErrorCode::Exception);
}

engine::Task<std::optional<ClaimResult>> FirebaseBackendController::ClaimBody(
    std::shared_ptr<const Self> self, std::vector<std::string> rewardIds) {
  // Comes before the sign-in check, so an empty list gives INVALID_ARGUMENT even when nobody is
  // signed in.
  if (rewardIds.empty()) {
    engine::Log::Error("Backend - Claim: rewardIds cannot be null or empty");
    co_return backend_functions_detail::BackendFailure<ClaimResult>(BackendErrorCode::InvalidArgument);
  }
  if (!self->CurrentUserId()) {
    engine::Log::Error("Backend - Claim: User not authenticated");
    co_return backend_functions_detail::BackendFailure<ClaimResult>(BackendErrorCode::Unauthenticated);
  }
  try {
    nlohmann::json request = nlohmann::json::object();
    // Becomes a JSON array of strings: ids "a" and "b" in a Prod build send
    // {"rewardIds":["a","b"],"environment":"Prod"}.
    request["rewardIds"] = rewardIds;
    request["environment"] = EnvironmentName();
    engine::Task<sdk::cloud::HttpsCallableResult> call =
        CallWithAuthRefreshAsync(self, "claim", std::move(request));
    const sdk::cloud::HttpsCallableResult answer = co_await call;
    backend_functions_detail::BackendRead<ClaimResult> read =
        backend_functions_detail::ReadBackendAnswer<ClaimResult>(answer, "Claim");
    if (!read.record) co_return backend_functions_detail::BackendFailure<ClaimResult>(read.failure);
    if (read.record->Ok)
      engine::Log::Info(backend_functions_detail::BackendFunctionsText(
          "Backend - Claim success: claimedCount={0}", read.record->ClaimedCount));
    else
      engine::Log::Warning("Backend - Claim failed: " + read.record->Error.value_or(""));
    co_return std::move(read.record);
  } catch (const std::exception& error) {
    engine::Log::Error("Backend - Claim exception: " + engine::ExceptionFullText(error));
  }
  co_return backend_functions_detail::BackendFailure<ClaimResult>(BackendErrorCode::Exception);
}

// Takes a non-const self, unlike the other bodies, because it goes through the public non-const
// operations.
engine::Task<std::optional<SyncResult>> FirebaseBackendController::SyncBody(std::shared_ptr<Self> self) {
  SyncResult sync;
  engine::Task<std::optional<CheckResult>> check = self->CheckAsync();
  sync.CheckResult = co_await check;
  // An early return carries the results gathered so far, so the caller can see which step stopped
  // the sync.
  if (!sync.CheckResult || !sync.CheckResult->Ok) co_return sync;
  if (sync.CheckResult->HasPendingUpdate) {
    engine::Task<std::optional<SaveUpdatedResult>> saved = self->SaveUpdatedAsync();
    sync.SaveUpdatedResult = co_await saved;
    // A failed saveUpdated ends the sync before the claim: with an update pending and two ids
    // issued, neither id is claimed in this run.
    if (!sync.SaveUpdatedResult || !sync.SaveUpdatedResult->Ok) co_return sync;
  }
  // Nothing to claim is a success. Passing the empty list on would come back as INVALID_ARGUMENT
  // and fail the sync.
  if (sync.CheckResult->IssuedRewards.empty()) {
    sync.Success = true;
    co_return sync;
  }
  // The ids are copied into the call, so the returned CheckResult still lists them.
  engine::Task<std::optional<ClaimResult>> claim = self->ClaimAsync(sync.CheckResult->IssuedRewards);
  sync.ClaimResult = co_await claim;
  sync.Success = sync.ClaimResult && sync.ClaimResult->Ok;
  co_return sync;
}
