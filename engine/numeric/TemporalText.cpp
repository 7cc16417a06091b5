/*
 * Forwards date and duration texts to the formatter and parser of engine/time, adding no rules of
 * its own.
 */
#include "engine/numeric/TemporalText.h"

#include "engine/time/DateTimeFormat.h"
#include "engine/time/DateTimeParse.h"

namespace engine::numeric_detail {

std::string DateTimeText(DateTime value, std::string_view format, const CultureInfo& culture) {
  return FormatDateTime(value, format, culture);
}

std::string TimeSpanText(TimeSpan value, std::string_view format, const CultureInfo& culture) {
  return FormatTimeSpan(value, format, culture);
}

DateTime ParseDateTime(std::string_view text, const CultureInfo& culture) {
  // The engine:: qualifier is needed: unqualified, the name finds this function and recurses.
  return engine::ParseDateTime(text, culture);
}

}  // namespace engine::numeric_detail
