#include "sdk/http/FakeHttpClient.h"

#include <algorithm>

#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"

namespace sdk::http {

namespace {

Response Materialize(const FakeAnswer& answer) {
  if (answer.kind == ResultKind::ConnectionError || answer.kind == ResultKind::DataProcessingError) {
    std::string_view text = answer.error;
    if (text.empty())
      text = *answer.kind == ResultKind::ConnectionError ? errors::kCannotConnect : errors::kDataProcessing;
    return Response::Failed(*answer.kind, text);
  }
  return Response::Answered(answer.status, answer.body, answer.headers);
}

engine::Task<Response> Delayed(double seconds, Response response, engine::CancellationToken token) {
  co_await engine::Delay(seconds, engine::TimeKind::Realtime, token);
  co_return response;
}

}  // namespace

bool FakeHttpClient::Matches(std::string_view pattern, std::string_view url) {
  if (!pattern.empty() && pattern.back() == '*') {
    pattern.remove_suffix(1);
    return url.substr(0, pattern.size()) == pattern;
  }
  return pattern == url;
}

FakeHttpClient& FakeHttpClient::On(Method method, std::string pattern, FakeAnswer answer) {
  return On(method, std::move(pattern), std::vector<FakeAnswer>{std::move(answer)});
}

FakeHttpClient& FakeHttpClient::On(Method method, std::string pattern, std::vector<FakeAnswer> answers) {
  std::lock_guard lock(mutex_);
  routes_.push_back({method, std::move(pattern), {answers.begin(), answers.end()}});
  return *this;
}

void FakeHttpClient::ClearRoutes() {
  std::lock_guard lock(mutex_);
  routes_.clear();
}

std::optional<FakeAnswer> FakeHttpClient::Take(const Request& request) {
  std::lock_guard lock(mutex_);
  for (auto& route : routes_) {
    if (route.method != request.method || !Matches(route.pattern, request.url) || route.answers.empty())
      continue;
    FakeAnswer answer = route.answers.front();
    if (route.answers.size() > 1) route.answers.pop_front();
    return answer;
  }
  return std::nullopt;
}

engine::Task<Response> FakeHttpClient::Send(Request request, engine::CancellationToken token) {
  {
    std::lock_guard lock(mutex_);
    Request copy = request;
    copy.onProgress = nullptr;
    requests_.push_back(std::move(copy));
  }
  if (token.IsCancellationRequested()) return engine::Task<Response>::FromCanceled(token);
  const auto answer = Take(request);
  if (!answer)
    return engine::Task<Response>::FromResult(
        Response::Failed(ResultKind::ConnectionError, errors::kCannotConnect));

  const double timeout = request.timeoutSeconds;
  const bool timesOut = timeout > 0 && (answer->never || answer->delaySeconds > timeout);
  if (timesOut)
    return Delayed(timeout, Response::Failed(ResultKind::ConnectionError, errors::kTimeout),
                   std::move(token));
  if (answer->never) {
    engine::TaskCompletionSource<Response> never;
    if (token.CanBeCanceled()) token.Register([never] { never.TrySetCanceled(); });
    return never.Task();
  }
  auto response = Materialize(*answer);
  if (request.onProgress && response.kind != ResultKind::ConnectionError) {
    const auto size = static_cast<std::int64_t>(response.body.size());
    request.onProgress(size, size);
  }
  if (answer->delaySeconds <= 0) return engine::Task<Response>::FromResult(std::move(response));
  return Delayed(answer->delaySeconds, std::move(response), std::move(token));
}

std::vector<Request> FakeHttpClient::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t FakeHttpClient::Count() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

std::size_t FakeHttpClient::Count(Method method, std::string_view pattern) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(), [&](const Request& r) {
    return r.method == method && Matches(pattern, r.url);
  }));
}

void FakeHttpClient::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

}  // namespace sdk::http
