#pragma once

#include <string>
#include <string_view>

namespace sdk {

// What a log line shows instead of a token, key or secret: its length only, never a part of it.
// "<empty>" for an empty value.
std::string Redact(std::string_view secret);
// Whether a header, query parameter or settings key of this name carries a secret (authorization, cookie,
// token, key, secret, password, signature; case-insensitive, as a part of the name).
bool IsSensitiveName(std::string_view name);
// The value as it may be logged under `name`.
std::string RedactIfSensitive(std::string_view name, std::string_view value);
// The URL with its user information ("user:password@") and the values of sensitive query parameters
// redacted; the rest unchanged.
std::string RedactUrl(std::string_view url);

}  // namespace sdk
