/*
 * Sends the profile requests and sorts their outcomes into the statuses on which the sync
 * controller bases its next step. Both calls first need a state URL and a connect token, then
 * await MetaHttp and test the outcome from the most specific case to the most general. A load's
 * body is checked strictly before it counts as loaded, while an upload's body is read only for its
 * time.
 */
#include "backend/profile/MetaProfileHttpClient.h"

#include <exception>
#include <utility>

#include "backend/MetaHttp.h"
#include "backend/MetaUrlBuilder.h"
#include "backend/auth/ServerSession.h"
#include "backend/profile/MetaProfileStatsReader.h"
#include "backend/profile/MetaProfileSyncStamp.h"
#include "engine/Exception.h"
#include "engine/json/Convert.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"

namespace {

// A token that is present but empty counts as missing.
bool HasConnectToken() {
  const auto& token = ServerSession::ConnectToken();
  return token && !token->empty();
}

// The transport's error text comes first; without one the answer's body serves as the message, and
// a missing body gives empty text.
std::string ErrorOrBody(const MetaHttpOutcome& outcome) {
  if (outcome.Error) return *outcome.Error;
  return outcome.Body.value_or("");
}

// The answer of a load that came back without a transport error.
MetaProfileLoadResult ReadLoadAnswer(const MetaHttpOutcome& outcome) {
  // The code goes into failures too, so a Failed result may well carry 200 when the body was
  // unusable.
  const std::int64_t code = outcome.Code;
  try {
    const engine::Json root = engine::json::Parse(outcome.Body.value_or(""));
    if (!root.is_object()) throw engine::FormatError("the answer is not a JSON object");
    std::optional<std::string> uuid;
    if (const engine::Json* member = engine::json::Find(root, "uuid")) uuid = engine::json::ToText(*member);
    // The answer is compared with the session as it is now, after the wait, so another account's
    // profile is refused. An answer with no uuid or an empty one passes this test.
    if (uuid && !uuid->empty() && uuid != ServerSession::Uuid())
      return MetaProfileLoadResult::Fail(EMetaProfileLoadStatus::Failed, code, "uuid mismatch");
    const engine::Json* found = engine::json::Find(root, "found");
    // A missing or non-boolean flag is a failure, not "no profile": NotFound would make the
    // controller treat the local data as the seed for the server.
    if (!found || !found->is_boolean())
      return MetaProfileLoadResult::Fail(EMetaProfileLoadStatus::Failed, code, "found missing");
    if (!found->get<bool>()) return MetaProfileLoadResult::NotFound(std::move(uuid), code);
    const engine::Json* data = engine::json::Find(root, "data");
    const engine::Json* models = data && data->is_object() ? engine::json::Find(*data, "models") : nullptr;
    if (!models || !models->is_array())
      return MetaProfileLoadResult::Fail(EMetaProfileLoadStatus::Failed, code, "data.models missing");
    // The models are written back to text for the import, while count, stamp and play time are
    // taken from the parsed array. For {"found":true,"data":{"models":[a,b]}} the count is 2.
    return MetaProfileLoadResult::Loaded(
        std::move(uuid), engine::json::Write(*models), static_cast<std::int32_t>(models->size()),
        MetaProfileSyncStamp::FromModels(*models),
        MetaProfileStatsReader::ReadPlayTimeSeconds(MetaProfileStatsReader::Find(*models)), code);
  } catch (const std::exception& failure) {
    // Catches the parse errors, the FormatError above and a malformed statistics list alike, so
    // LoadLoop gets a result it can retry.
    return MetaProfileLoadResult::Fail(EMetaProfileLoadStatus::Failed, code,
                                       std::string("bad json: ") + failure.what());
  }
}

}  // namespace

// Without a meta server the builder gets an empty optional as its base; the result tells whether
// url can be used.
bool MetaProfileHttpClient::TryBuildStateUrl(const std::optional<MetaServerInfo>& meta, std::string& url) {
  return MetaUrlBuilder::TryBuildUrl(meta ? meta->Url : std::nullopt, StatePath, url);
}

engine::Task<MetaProfileLoadResult> MetaProfileHttpClient::LoadAsync(sdk::http::IHttpClient& http,
                                                                     engine::CancellationToken token) {
  std::string url;
  if (!TryBuildStateUrl(ServerSession::Meta(), url))
    co_return MetaProfileLoadResult::Fail(EMetaProfileLoadStatus::Failed, HttpNone, "No meta url");
  // Reported like a 401 from the server though nothing was sent, so that the controller tries to
  // restore the session.
  if (!HasConnectToken())
    co_return MetaProfileLoadResult::Fail(EMetaProfileLoadStatus::Unauthorized, HttpUnauthorized,
                                          "No connect token");
  sdk::http::Request request = sdk::http::Request::Get(std::move(url));
  request.Timeout(LoadTimeoutSeconds);
  MetaHttp::SetCommonHeaders(request, ServerSession::ConnectToken());
  engine::Task<MetaHttpOutcome> send = MetaHttp::SendAsync(http, std::move(request), token);
  const MetaHttpOutcome outcome = co_await send;
  // Tested before Error, because an outcome that has both must stay Unauthorized: Failed would
  // skip the session restore.
  if (outcome.Code == HttpUnauthorized)
    co_return MetaProfileLoadResult::Fail(EMetaProfileLoadStatus::Unauthorized, HttpUnauthorized,
                                          ErrorOrBody(outcome));
  if (outcome.Error)
    co_return MetaProfileLoadResult::Fail(EMetaProfileLoadStatus::Failed, outcome.Code, *outcome.Error);
  co_return ReadLoadAnswer(outcome);
}

engine::Task<MetaProfileSaveResult> MetaProfileHttpClient::SaveAsync(sdk::http::IHttpClient& http,
                                                                     std::string payloadJson,
                                                                     engine::CancellationToken token) {
  std::string url;
  if (!TryBuildStateUrl(ServerSession::Meta(), url))
    co_return MetaProfileSaveResult::Fail(EMetaProfileSaveStatus::Failed, HttpNone, "No meta url");
  if (!HasConnectToken())
    co_return MetaProfileSaveResult::Fail(EMetaProfileSaveStatus::Unauthorized, HttpUnauthorized,
                                          "No connect token");
  sdk::http::Request request =
      MetaHttp::CreateJsonPost(std::move(url), std::move(payloadJson), SaveTimeoutSeconds);
  MetaHttp::SetCommonHeaders(request, ServerSession::ConnectToken());
  engine::Task<MetaHttpOutcome> send = MetaHttp::SendAsync(http, std::move(request), token);
  const MetaHttpOutcome outcome = co_await send;
  const std::int64_t code = outcome.Code;
  if (code == HttpUnauthorized)
    co_return MetaProfileSaveResult::Fail(EMetaProfileSaveStatus::Unauthorized, code, ErrorOrBody(outcome));
  // 400, 403 and 413 become Rejected, on which SaveProfileAsync gives up. They are tested before
  // Error, since as Failed the same payload would be sent again.
  if (code == HttpBadRequest || code == HttpForbidden || code == HttpPayloadTooLarge)
    co_return MetaProfileSaveResult::Fail(EMetaProfileSaveStatus::Rejected, code, ErrorOrBody(outcome));
  if (outcome.Error)
    co_return MetaProfileSaveResult::Fail(EMetaProfileSaveStatus::Failed, code, *outcome.Error);
  std::optional<std::string> savedAt;
  // A 2xx answer counts as saved even when its body does not read.
  if (const std::optional<engine::Json> root = engine::json::TryParse(outcome.Body.value_or(""));
      root && root->is_object()) {
    // The time is optional: without it the result is still Saved and MarkSaved leaves the last
    // acknowledged time alone.
    if (const engine::Json* member = engine::json::Find(*root, "savedAt"))
      savedAt = engine::json::ToText(*member);
  }
  co_return MetaProfileSaveResult::Saved(std::move(savedAt), code);
}
