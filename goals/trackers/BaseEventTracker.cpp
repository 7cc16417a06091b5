/*
 * Holds the parts of the tracker base that need no template argument: reading a district scope out
 * of a row's text, reporting a refused record, and two float helpers. The base reads the scope
 * once, in Init, and from then on -1 stands for all districts.
 */
#include "goals/trackers/BaseEventTracker.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/serialization/Record.h"
#include "goals/trackers/TrackerKeys.h"

namespace TrackerDetail {

namespace {
char LowerScopeLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Scans once, left to right, and does not look again at the joined rest: "Map3" gives "3",
// "mmapap" gives "map".
std::string RemoveMap(const std::string& text) {
  std::string rest;
  for (std::size_t i = 0; i < text.size();) {
    if (i + 3 <= text.size() && LowerScopeLetter(text[i]) == 'm' && LowerScopeLetter(text[i + 1]) == 'a' && LowerScopeLetter(text[i + 2]) == 'p') {
      i += 3;
      continue;
    }
    rest.push_back(text[i++]);
  }
  return rest;
}

// A shorter result proves a match. Text such as "true" has none, so ParseScope answers -1 without
// a warning.
bool HasMap(const std::string& text) { return RemoveMap(text).size() != text.size(); }

std::string ClassName(const std::type_info& type) {
  // SetData passes the type of void for a null record.
  if (type == typeid(void)) return "none";
  if (const auto* registered = engine::serialization::TypeRegistry::Global().Find(type)) return registered->FullName();
  return engine::serialization::detail::CppTypeName(type);
}
}  // namespace

std::int32_t ParseScope(const EventTrackerInfo& info) {
  if (!HasMap(info.progressCheck)) return -1;
  if (const auto index = TrackerKeys::WholeNumber(RemoveMap(info.progressCheck))) return *index;
  engine::Log::Warning(fmt::format(
      "[EventTracker] {0}: the progress check \"{1}\" names no district; it recounts over all districts.", info.Id,
      info.progressCheck));
  return -1;
}

void ReportForeignRecord(const std::type_info& given, const std::type_info& expected) {
  engine::Log::Error(fmt::format("[EventTracker] SetData: a record of class {0} does not fit a tracker whose "
                                 "record class is {1}; the tracker keeps its fresh record.",
                                 ClassName(given), ClassName(expected)));
}

float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

// The casts come before the division: as ints, 3 of 4 would give 0, not 0.75.
float OverGoal(int count, int goal) {
  if (goal <= 0) return 0.0f;
  return static_cast<float>(count) / static_cast<float>(goal);
}

}  // namespace TrackerDetail
