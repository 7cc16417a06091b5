#pragma once

#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/globalization/CultureInfo.h"

// The date and duration texts that boxed values and composite formatting need, in one place so that
// they follow the date formatter.
namespace engine::numeric_detail {

// An empty format is the default text: "G" for dates, "c" for durations.
std::string DateTimeText(DateTime value, std::string_view format, const CultureInfo& culture);
std::string TimeSpanText(TimeSpan value, std::string_view format, const CultureInfo& culture);
// The general parse of a date text for the culture; FormatError when nothing reads.
DateTime ParseDateTime(std::string_view text, const CultureInfo& culture);

}  // namespace engine::numeric_detail
