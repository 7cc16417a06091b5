#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "sdk/core/SdkError.h"

namespace sdk::http {

enum class Method { Get, Head, Post };
const char* MethodName(Method method);

// How an exchange ended.
enum class ResultKind {
  // A 2xx answer.
  Success,
  // No answer: the host did not resolve, the connection or TLS failed, the time ran out, the URL was refused.
  ConnectionError,
  // An answer with any other status; status and body are kept.
  ProtocolError,
  // The answer came but its body could not be decoded.
  DataProcessingError,
};
const char* ResultKindName(ResultKind kind);

// The error texts callers log and put in their results; fixed.
namespace errors {
inline constexpr std::string_view kCannotResolve = "Cannot resolve destination host";
inline constexpr std::string_view kCannotConnect = "Cannot connect to destination host";
inline constexpr std::string_view kTimeout = "Request timeout";
inline constexpr std::string_view kSsl = "Unable to complete SSL connection";
inline constexpr std::string_view kDataProcessing = "Data processing error";
inline constexpr std::string_view kInsecureUrl = "Insecure URL refused";
// The start of BodyTooLarge's text.
inline constexpr std::string_view kBodyTooLarge = "response larger than ";
// "response larger than 8388608 bytes": a body past the request's limit.
std::string BodyTooLarge(std::int64_t limitBytes);
}  // namespace errors

using Headers = std::vector<std::pair<std::string, std::string>>;

// The standard reason phrase of a status ("Not Found"); "Unknown" for a code without one.
std::string_view ReasonPhrase(std::int64_t status);
// "HTTP/1.1 404 Not Found"
std::string StatusErrorText(std::int64_t status);

struct Request {
  Method method = Method::Get;
  std::string url;
  // Sent in this order, as given.
  Headers headers;
  // Sent as it is (POST); no content type is added unless a header gives one.
  std::string body;
  // The whole exchange, connecting included; 0 or less leaves only the client's connect and low-speed
  // limits.
  double timeoutSeconds = 0;
  // The most body bytes taken (after decoding); 0 or less: the client's own limit. A longer body ends
  // the exchange as DataProcessingError errors::BodyTooLarge(limit) as soon as the bytes past it arrive, and
  // the body held never grows past the limit.
  std::int64_t maxBodyBytes = 0;
  // Download progress, on the main thread: bytes received and the total (-1 while unknown).
  std::function<void(std::int64_t received, std::int64_t total)> onProgress;

  static Request Get(std::string url);
  static Request Head(std::string url);
  static Request Post(std::string url, std::string body, std::string_view contentType = {});
  Request& Header(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  Request& Timeout(double seconds) {
    timeoutSeconds = seconds;
    return *this;
  }
  Request& MaxBody(std::int64_t bytes) {
    maxBodyBytes = bytes;
    return *this;
  }
};

struct Response {
  ResultKind kind = ResultKind::ConnectionError;
  // 0 when no answer came.
  std::int64_t status = 0;
  // The body as received (UTF-8 text by contract of the servers), kept on error statuses too.
  std::string body;
  // Empty on success; one of `errors` or StatusErrorText otherwise.
  std::string error;
  // Of the final answer, in the order received.
  Headers headers;

  bool IsSuccess() const { return kind == ResultKind::Success; }
  // Ended because the body passed its limit (errors::BodyTooLarge).
  bool IsBodyTooLarge() const;
  // The first header of that name, case-insensitively.
  std::optional<std::string> Header(std::string_view name) const;

  // A result for an answered exchange, classified by its status.
  static Response Answered(std::int64_t status, std::string body, Headers headers = {});
  // A result without an answer (connection or data error) carrying `error`.
  static Response Failed(ResultKind kind, std::string_view error);
};

// Raised by SendOrThrow for every result that is not Success. The sdk code is the status (0 without answer).
class RequestError : public SdkError {
 public:
  RequestError(ResultKind kind, std::int64_t status, std::string errorText, std::string body);
  explicit RequestError(const Response& response)
      : RequestError(response.kind, response.status, response.error, response.body) {}

  std::string TypeName() const override { return "HttpRequestException"; }
  ResultKind Kind() const { return kind_; }
  std::int64_t Status() const { return Code(); }
  const std::string& ErrorText() const { return errorText_; }
  const std::string& Body() const { return body_; }

 private:
  ResultKind kind_;
  std::string errorText_;
  std::string body_;
};

// An HTTP client. Main thread: Send is called there and its task completes there. A cancelled token
// aborts the exchange and the task ends with engine::OperationCanceled; nothing else makes it throw.
class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  virtual engine::Task<Response> Send(Request request, engine::CancellationToken token = {}) = 0;
  // Whether requests may reach the network at all.
  virtual bool IsReachable() const = 0;

  // Like Send, but raises RequestError for every result that is not Success.
  engine::Task<Response> SendOrThrow(Request request, engine::CancellationToken token = {});
};

}  // namespace sdk::http
