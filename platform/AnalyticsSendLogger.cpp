/*
 * Builds one text line per analytics call and writes it to the information log. A log call goes
 * through LogSendWithPrefix, which checks the switch first and only then lets Line put the text
 * together, so a switched-off log costs no formatting. Line writes a common head and then the
 * parameters in the form of their collection type; object parameters pass through FormatValue,
 * which hands JSON to a recursive writer that limits depth and length.
 */
#include "platform/AnalyticsSendLogger.h"

#include <variant>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "sdk/analytics/CloudAnalytics.h"

namespace {

constexpr const char* kSendLogEllipsis = "…";

std::string SendLogJsonText(const engine::Json& json, int depth);

void AppendSendLogEllipsis(std::string& out, bool wroteAny) { out += wroteAny ? ", …" : kSendLogEllipsis; }

// Depth counts the containers already opened. Two levels are written in the short key=value form
// and a container below them as plain JSON: {"a":{"b":{"c":1}}} at depth 0 becomes
// {a={b={"c":1}}}. Strings are tested before the depth, so one reached at depth 2 still appears
// without quotes, while those inside dumped JSON keep theirs.
std::string SendLogJsonText(const engine::Json& json, int depth) {
  if (json.is_null()) return "null";
  if (json.is_string()) return json.get<std::string>();
  if (depth >= 2) return json.dump();
  if (json.is_object()) {
    std::string out = "{";
    out.reserve(128);
    std::size_t written = 0;
    for (auto it = json.begin(); it != json.end(); ++it) {
      // The cap is tested only when another entry exists, so exactly 25 entries are written whole,
      // and 26 give the first 25 followed by ", …".
      if (written == AnalyticsSendLogger::MaxDictionaryEntries) {
        AppendSendLogEllipsis(out, written > 0);
        break;
      }
      if (written > 0) out += ", ";
      out += it.key() + "=" + SendLogJsonText(it.value(), depth + 1);
      ++written;
    }
    return out + "}";
  }
  if (json.is_array()) {
    std::string out = "[";
    out.reserve(128);
    std::size_t written = 0;
    for (const engine::Json& element : json) {
      // Same rule as for objects: 10 elements appear in full, an eleventh turns into the ellipsis.
      if (written == AnalyticsSendLogger::MaxListElements) {
        AppendSendLogEllipsis(out, written > 0);
        break;
      }
      if (written > 0) out += ", ";
      out += SendLogJsonText(element, depth + 1);
      ++written;
    }
    return out + "]";
  }
  return json.dump();
}

std::string SendLogCloudValueText(const sdk::analytics::ParameterValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
  // Whatever is neither text nor a whole number must be a double, since std::get throws on another
  // alternative; a new value type needs its own branch above. The invariant culture keeps the
  // decimal sign the same on every device.
  return engine::Value(std::get<double>(value)).ToString(engine::CultureInfo::Invariant());
}

// The head ends in a space so the parameters can follow directly; a null prefix adds nothing, and
// a given prefix must bring its own spacing.
std::string SendLogHead(const char* prefix, std::string_view provider, std::string_view eventName) {
  std::string out;
  out.reserve(512);
  if (prefix) out += prefix;
  out += "[";
  out += provider;
  out += "] event='";
  out += eventName;
  out += "' ";
  return out;
}

}  // namespace

std::string AnalyticsSendLogger::FormatValue(const engine::Value& value, int depth) {
  if (value.IsNull()) return "null";
  if (value.GetKind() == engine::Value::Kind::String) return value.As<std::string>();
  if (value.GetKind() == engine::Value::Kind::Json) return SendLogJsonText(value.As<engine::Json>(), depth);
  // Numbers and other plain values follow the current culture here, so a fraction may show a
  // different decimal sign than in the cloud form.
  return value.ToString(engine::CultureInfo::Current());
}

std::string AnalyticsSendLogger::Line(const char* prefix, std::string_view provider, std::string_view eventName,
                                      const StringParams* parameters) {
  std::string out = SendLogHead(prefix, provider, eventName);
  // Null and empty stay distinguishable: no collection gives "params=null", an empty one
  // "params={}".
  if (!parameters) return out + "params=null";
  out += "params={";
  bool first = true;
  for (const auto& [key, value] : *parameters) {
    if (!first) out += ", ";
    first = false;
    out += key + "=" + value;
  }
  return out + "}";
}

std::string AnalyticsSendLogger::Line(const char* prefix, std::string_view provider, std::string_view eventName,
                                      const ObjectParams* parameters) {
  std::string out = SendLogHead(prefix, provider, eventName);
  if (!parameters) return out + "params=null";
  out += "params={";
  bool first = true;
  for (const auto& [key, value] : *parameters) {
    if (!first) out += ", ";
    first = false;
    // Each value starts at depth 0, so the two-level limit applies to each parameter separately.
    out += key + "=" + FormatValue(value, 0);
  }
  return out + "}";
}

std::string AnalyticsSendLogger::Line(const char* prefix, std::string_view provider, std::string_view eventName,
                                      const CloudParams* parameters) {
  std::string out = SendLogHead(prefix, provider, eventName);
  if (!parameters) return out + "params=null";
  // Square brackets set the cloud list apart from the braces of the other two forms.
  out += "params=[";
  bool first = true;
  for (const sdk::analytics::Parameter& parameter : *parameters) {
    if (!first) out += ", ";
    first = false;
    out += parameter.Name + "=" + SendLogCloudValueText(parameter.Value);
  }
  return out + "]";
}

// Defines the three logging methods for one parameter type. Each type needs one expansion below,
// because the header declares separate overloads and the pointer type selects the matching Line.
#define DROMAK_SEND_LOGGER_OVERLOADS(ParamsType)                                                              \
  void AnalyticsSendLogger::LogSend(std::string_view provider, std::string_view eventName,                     \
                                    const ParamsType* parameters) {                                            \
    LogSendWithPrefix(nullptr, provider, eventName, parameters);                                               \
  }                                                                                                            \
  void AnalyticsSendLogger::LogNotSentSandbox(std::string_view provider, std::string_view eventName,           \
                                              const ParamsType* parameters) {                                  \
    LogSendWithPrefix(NotSentSandboxStr, provider, eventName, parameters);                                     \
  }                                                                                                            \
  void AnalyticsSendLogger::LogSendWithPrefix(const char* prefix, std::string_view provider,                   \
                                              std::string_view eventName, const ParamsType* parameters) {      \
    if (!IsEnabled) return;                                                                                    \
    engine::Log::Info(Line(prefix, provider, eventName, parameters));                                          \
  }

DROMAK_SEND_LOGGER_OVERLOADS(StringParams)
DROMAK_SEND_LOGGER_OVERLOADS(ObjectParams)
DROMAK_SEND_LOGGER_OVERLOADS(CloudParams)

#undef DROMAK_SEND_LOGGER_OVERLOADS
