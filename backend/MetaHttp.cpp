/*
 * Builds JSON requests for the backend clients and sends them, turning client exceptions and
 * unsuccessful statuses into a MetaHttpOutcome. A caller creates the request, adds the common
 * headers and hands it to SendAsync, which takes it over.
 */
#include "backend/MetaHttp.h"

#include <exception>
#include <utility>

#include "engine/Application.h"
#include "engine/task/Task.h"

sdk::http::Request MetaHttp::CreateJsonPost(std::string url, std::string json, std::int32_t timeoutSeconds) {
  sdk::http::Request request = sdk::http::Request::Post(std::move(url), std::move(json));
  request.Header("Content-Type", JsonContentType);
  request.Timeout(timeoutSeconds);
  return request;
}

void MetaHttp::SetCommonHeaders(sdk::http::Request& request, const std::optional<std::string>& connectToken) {
  request.Header("Accept", JsonContentType);
  if (connectToken) request.Header("Authorization", "Bearer " + *connectToken);
  request.Header("X-Client-Version", engine::Application::Version());
}

engine::Task<MetaHttpOutcome> MetaHttp::SendAsync(sdk::http::IHttpClient& client, sdk::http::Request request,
                                                  engine::CancellationToken token) {
  sdk::http::Response response;
  try {
    engine::Task<sdk::http::Response> send = client.Send(std::move(request), token);
    response = co_await send;
  } catch (const engine::OperationCanceled&) {
    // Passed on before the general handler below can turn a cancellation into an ordinary error
    // text.
    throw;
  } catch (const std::exception& e) {
    // Without an answer the code is 0 and the body is absent; an unsuccessful answer such as 500
    // keeps its status and body.
    co_return MetaHttpOutcome{0, std::nullopt, std::string(e.what())};
  }
  if (response.IsSuccess())
    co_return MetaHttpOutcome{response.status, std::move(response.body), std::nullopt};
  co_return MetaHttpOutcome{
      response.status, std::move(response.body),
      response.error.empty() ? std::string("request failed") : std::move(response.error)};
}
