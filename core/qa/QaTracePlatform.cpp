/*
 * Builds the details of missing visuals and retried start-up stages and passes them to the trace
 * as events, and joins lists into one bounded value. Both writers test the enabled flag before
 * building any text, and clean each text value so that it holds no blank and is never empty.
 */
#include "core/qa/QaTracePlatform.h"

#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceEvents.h"
#include "core/qa/QaTraceValues.h"

// With a `max` of 2, the values "a b", "", "c" and "d" give "a_b,c,+1": the empty one is neither
// written nor counted.
std::string QaTracePlatform::Join(const std::vector<std::string>* values, int max) {
  if (!values) return "-";
  std::string joined;
  int written = 0;
  int more = 0;
  for (const std::string& value : *values) {
    if (value.empty()) continue;
    if (written >= max) {
      ++more;
      continue;
    }
    if (written > 0) joined.push_back(',');
    for (const char c : value) joined.push_back(c == ' ' || c == ',' ? '_' : c);
    ++written;
  }
  // Tested before the remainder is added, so a `max` of 0 gives "-" rather than a text starting
  // with ",+".
  if (written == 0) return "-";
  if (more > 0) joined.append(",+").append(std::to_string(more));
  return joined;
}

void QaTracePlatform::VisualMissing(std::string_view where, std::string_view type, std::string_view id,
                                    std::string_view reason) {
  if (!QaTrace::Enabled()) return;
  const std::string details = "where=" + QaTraceValues::Clean(where) + " type=" + QaTraceValues::Clean(type) +
                              " id=" + QaTraceValues::Clean(id) + " reason=" + QaTraceValues::Clean(reason);
  QaTrace::Event(QaTraceEvents::VisualMissing, details);
}

void QaTracePlatform::BootRetry(std::string_view stage, int attempt, std::string_view state, std::string_view error,
                                std::string_view provider) {
  if (!QaTrace::Enabled()) return;
  const std::string details = "stage=" + QaTraceValues::Clean(stage) + " attempt=" + std::to_string(attempt) +
                              " state=" + QaTraceValues::Clean(state) + " error=" + QaTraceValues::Clean(error) +
                              " provider=" + QaTraceValues::Clean(provider);
  QaTrace::Event(QaTraceEvents::BootRetry, details);
}
