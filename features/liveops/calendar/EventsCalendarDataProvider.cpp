/*
 * Turns the rows of the remote calendar table into periods that the schedule can look up by id.
 * InitializeConfig fetches the rows, tests each against those already recorded and stores what
 * passes; the getters then answer from that dictionary. Row order matters, because an earlier row
 * wins over a later one with the same period id or an overlapping range. The table has to be read
 * before the getters are used, since they see an empty set until then.
 */
#include "features/liveops/calendar/EventsCalendarDataProvider.h"

#include <fmt/format.h>

#include <cctype>
#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Text.h"
#include "engine/time/DateTimeParse.h"
#include "features/liveops/calendar/EventsCalendarBinaryCodec.h"

namespace {

constexpr const char* kCalendarProviderTag = "[EventsCalendarDataProvider] ";

// "yyyy-" opens every ISO 8601 date; the general parser alone would also take culture-specific forms.
bool LooksIso(std::string_view text) {
  // The size test comes first because text[4] needs five characters. "2026-04-01" passes, while
  // "04/01/2026" fails since its fifth character is '1'.
  if (text.size() < 5 || text[4] != '-') return false;
  // isdigit is undefined for a negative char, which non-ASCII text can give, hence the cast.
  for (std::size_t i = 0; i < 4; ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

}  // namespace

EventsCalendarDataProvider::EventsCalendarDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

std::optional<engine::DateTime> EventsCalendarDataProvider::ParseDate(std::string_view text) {
  const std::string trimmed = engine::text::Trim(text);
  if (!LooksIso(trimmed)) return std::nullopt;
  try {
    // AssumeUniversal covers text without a zone and AdjustToUniversal shifts text with one:
    // "2026-04-01T10:00:00+02:00" becomes 08:00 UTC.
    return engine::TryParseDateTime(trimmed, engine::CultureInfo::Invariant(),
                                    engine::DateTimeStyles::AssumeUniversal | engine::DateTimeStyles::AdjustToUniversal);
  } catch (const std::exception&) {
    // A throwing parser gives the same answer as unreadable text, so one bad date does not stop
    // the remaining rows from loading.
    return std::nullopt;
  }
}

void EventsCalendarDataProvider::InitializeConfig() {
  // Clearing first means a repeated call rebuilds the set, and a failed read leaves it empty
  // instead of holding earlier rows.
  _periods.Clear();
  std::shared_ptr<const std::vector<EventCalendarDataRaw>> rows;
  try {
    rows = _remoteConfigs->GetData<std::vector<EventCalendarDataRaw>>(ERemoteConfigs::EventsCalendar);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kCalendarProviderTag) + "EventsCalendar config does not read: " + e.what());
    rows = nullptr;
  }
  // A read that threw arrives here too, so it logs its own error and then this one.
  if (!rows) {
    engine::Log::Error(std::string(kCalendarProviderTag) + "EventsCalendar config is null!");
    return;
  }
  for (const EventCalendarDataRaw& row : *rows) {
    if (engine::text::IsNullOrWhiteSpace(row.PeriodId)) {
      engine::Log::Warning(std::string(kCalendarProviderTag) + "Row with empty PeriodId skipped (EventId=" + row.EventId +
                           ")");
      continue;
    }
    if (engine::text::IsNullOrWhiteSpace(row.EventId)) {
      engine::Log::Warning(std::string(kCalendarProviderTag) + "Event with empty EventId found, skipping");
      continue;
    }
    const std::string key = engine::text::Trim(row.PeriodId);
    // Compared after trimming, so " p1" and "p1" are one id.
    if (_periods.ContainsKey(key)) {
      engine::Log::Warning(std::string(kCalendarProviderTag) + "Duplicate PeriodId " + key + ", skipping");
      continue;
    }
    EventCalendarData data = ProcessEventData(row);
    // Only accepted periods are compared, so a refused row neither blocks a later range nor
    // reserves its period id.
    if (OverlapsRecordedWithSameEventId(data)) {
      engine::Log::Warning(std::string(kCalendarProviderTag) + "Period " + key +
                           " skipped: overlaps existing period for EventId " + row.EventId);
      continue;
    }
    _periods.Add(key, std::move(data));
  }
  // A table with zero rows still gets here and counts as read; a null one returned above.
  _isReady = true;
  engine::Log::Info(fmt::format("[{0}] Loaded {1} calendar periods", "EventsCalendarDataProvider", _periods.Count()));
}

EventCalendarData EventsCalendarDataProvider::ProcessEventData(const EventCalendarDataRaw& row) const {
  EventCalendarData data;
  data.PeriodId = engine::text::Trim(row.PeriodId);
  data.EventId = row.EventId;
  data.Conditions = row.Conditions;
  data.EventNonStartM = row.EventNonStartM;
  data.StartDate = ParseDate(row.StartDate);
  data.EndDate = ParseDate(row.EndDate);
  // With both date texts empty the period is open on both sides and neither warning is logged. A
  // period with a warning is still kept, with nullopt for the date that did not parse.
  if (!data.StartDate && !row.EndDate.empty())
    engine::Log::Warning(std::string(kCalendarProviderTag) + "Event " + row.EventId + " (PeriodId=" + row.PeriodId +
                         ") has invalid StartDate format: " + row.StartDate);
  if (!data.EndDate && !row.StartDate.empty())
    engine::Log::Warning(std::string(kCalendarProviderTag) + "Event " + row.EventId + " (PeriodId=" + row.PeriodId +
                         ") has invalid EndDate format: " + row.EndDate);
  return data;
}

bool EventsCalendarDataProvider::OverlapsRecordedWithSameEventId(const EventCalendarData& data) const {
  // A missing start reaches back for ever and a missing end forward; touching ranges overlap.
  const engine::DateTime start = data.StartDate.value_or(engine::DateTime::MinValue());
  const engine::DateTime end = data.EndDate.value_or(engine::DateTime::MaxValue());
  for (const auto& [id, other] : _periods) {
    if (other.EventId != data.EventId) continue;
    const engine::DateTime otherStart = other.StartDate.value_or(engine::DateTime::MinValue());
    const engine::DateTime otherEnd = other.EndDate.value_or(engine::DateTime::MaxValue());
    // Two closed ranges meet when each starts no later than the other ends. April 1 to 5 against
    // April 5 to 9 gives 1 <= 9 and 5 <= 5, so the later row is refused; starting on April 6 it
    // would pass.
    if (start <= otherEnd && otherStart <= end) return true;
  }
  return false;
}

std::vector<EventCalendarData> EventsCalendarDataProvider::GetAllPeriods() const {
  std::vector<EventCalendarData> all;
  all.reserve(_periods.Count());
  for (const auto& [id, data] : _periods) all.push_back(data);
  return all;
}

bool EventsCalendarDataProvider::TryGetPeriodData(const std::string& periodId, EventCalendarData& data) const {
  return _periods.TryGetValue(periodId, data);
}
