/*
 * Turns the outcome of an HTTP exchange into fixed texts and Response values, and builds the
 * Requests that go in. An exchange judged by its status goes through Response::Answered, which
 * takes its error text from StatusErrorText and ReasonPhrase; one that ended in a connection or
 * data error goes through Response::Failed. SendOrThrow sits on top of the virtual Send and raises
 * a RequestError from a Response that is not Success.
 */
#include "sdk/http/Http.h"

#include "engine/text/Text.h"

namespace sdk::http {

const char* MethodName(Method method) {
  switch (method) {
    case Method::Get:
      return "GET";
    case Method::Head:
      return "HEAD";
    case Method::Post:
      return "POST";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so compilers that
  // check enum switches can flag a method added without a name.
  return "GET";
}

std::string errors::BodyTooLarge(std::int64_t limitBytes) {
  return std::string(kBodyTooLarge) + std::to_string(limitBytes) + " bytes";
}

bool Response::IsBodyTooLarge() const {
  // The limit in the text varies, so only its fixed start is compared; BodyTooLarge must keep
  // beginning with kBodyTooLarge.
  return kind == ResultKind::DataProcessingError && error.starts_with(errors::kBodyTooLarge);
}

const char* ResultKindName(ResultKind kind) {
  switch (kind) {
    case ResultKind::Success:
      return "Success";
    case ResultKind::ConnectionError:
      return "ConnectionError";
    case ResultKind::ProtocolError:
      return "ProtocolError";
    case ResultKind::DataProcessingError:
      return "DataProcessingError";
  }
  return "ConnectionError";
}

std::string_view ReasonPhrase(std::int64_t status) {
  switch (status) {
    case 100:
      return "Continue";
    case 101:
      return "Switching Protocols";
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 202:
      return "Accepted";
    case 203:
      return "Non-Authoritative Information";
    case 204:
      return "No Content";
    case 205:
      return "Reset Content";
    case 206:
      return "Partial Content";
    case 300:
      return "Multiple Choices";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 303:
      return "See Other";
    case 304:
      return "Not Modified";
    case 307:
      return "Temporary Redirect";
    case 308:
      return "Permanent Redirect";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 402:
      return "Payment Required";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 406:
      return "Not Acceptable";
    case 407:
      return "Proxy Authentication Required";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 410:
      return "Gone";
    case 411:
      return "Length Required";
    case 412:
      return "Precondition Failed";
    case 413:
      return "Payload Too Large";
    case 414:
      return "URI Too Long";
    case 415:
      return "Unsupported Media Type";
    case 416:
      return "Range Not Satisfiable";
    case 417:
      return "Expectation Failed";
    case 422:
      return "Unprocessable Entity";
    case 425:
      return "Too Early";
    case 426:
      return "Upgrade Required";
    case 428:
      return "Precondition Required";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 451:
      return "Unavailable For Legal Reasons";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    case 505:
      return "HTTP Version Not Supported";
    case 511:
      return "Network Authentication Required";
    default:
      return "Unknown";
  }
}

std::string StatusErrorText(std::int64_t status) {
  // The version is fixed text, not taken from the answer. A status without a phrase still gives a
  // full line: 418 becomes "HTTP/1.1 418 Unknown".
  return "HTTP/1.1 " + std::to_string(status) + " " + std::string(ReasonPhrase(status));
}

Request Request::Get(std::string url) {
  Request r;
  r.url = std::move(url);
  return r;
}

Request Request::Head(std::string url) {
  Request r;
  r.method = Method::Head;
  r.url = std::move(url);
  return r;
}

Request Request::Post(std::string url, std::string body, std::string_view contentType) {
  Request r;
  r.method = Method::Post;
  r.url = std::move(url);
  r.body = std::move(body);
  // With an empty contentType no header is added, and the curl transport then suppresses curl's
  // own form type.
  if (!contentType.empty()) r.headers.emplace_back("Content-Type", std::string(contentType));
  return r;
}

// Gives a copy of the value. A header present with an empty value yields an empty string; nullopt
// means no header has that name. Later repeats of a name are reached only through `headers`.
std::optional<std::string> Response::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (engine::text::Equals(key, name, engine::text::StringComparison::OrdinalIgnoreCase)) return value;
  return std::nullopt;
}

Response Response::Answered(std::int64_t status, std::string body, Headers headers) {
  Response r;
  r.status = status;
  r.body = std::move(body);
  r.headers = std::move(headers);
  // 204 is a Success with an empty error, while 304 becomes a ProtocolError with "HTTP/1.1 304 Not
  // Modified". Body and headers are stored before this test, so both outcomes keep them.
  if (status >= 200 && status < 300) {
    r.kind = ResultKind::Success;
  } else {
    r.kind = ResultKind::ProtocolError;
    r.error = StatusErrorText(status);
  }
  return r;
}

// Status stays 0 and body and headers stay empty, also when an answer had begun to arrive.
Response Response::Failed(ResultKind kind, std::string_view error) {
  Response r;
  r.kind = kind;
  r.error = std::string(error);
  return r;
}

// The base is initialised before the members, so SdkError gets errorText while it still holds its
// text; the move into errorText_ comes after.
RequestError::RequestError(ResultKind kind, std::int64_t status, std::string errorText, std::string body)
    : SdkError("Http", status, errorText),
      kind_(kind),
      errorText_(std::move(errorText)),
      body_(std::move(body)) {}

engine::Task<Response> IHttpClient::SendOrThrow(Request request, engine::CancellationToken token) {
  // A cancellation leaves through this co_await as its own exception and does not become a
  // RequestError.
  auto response = co_await Send(std::move(request), std::move(token));
  if (!response.IsSuccess()) throw RequestError(response);
  co_return response;
}

}  // namespace sdk::http
