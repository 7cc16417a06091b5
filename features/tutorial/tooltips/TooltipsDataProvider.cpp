/*
 * Turns the text rows of the tooltip table into typed entries keyed by place and answers lookups
 * from them. InitializeConfig fetches the table and passes it to Load, which checks a row's place,
 * parses its other fields with the helpers below and adds the result to the map. Lookups return
 * null until that has run. A standard exception thrown by the fetch ends in the log, not at the
 * caller.
 */
#include "features/tutorial/tooltips/TooltipsDataProvider.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "features/tutorial/tooltips/TooltipBinaryCodec.h"

namespace {

constexpr const char* kTooltipsBlanks = " \t\r\n\f\v";

bool IsBlankTooltipField(const std::string& text) {
  return text.find_first_not_of(kTooltipsBlanks) == std::string::npos;
}

// Cuts blanks at both ends and leaves inner ones alone; a blank text gives an empty string before
// npos can reach the arithmetic.
std::string TrimTooltipField(const std::string& text) {
  const auto first = text.find_first_not_of(kTooltipsBlanks);
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(kTooltipsBlanks);
  return text.substr(first, last - first + 1);
}

// Keeps the order and the repeats of the text, and passes over blank items without logging them,
// so a doubled comma does no harm.
std::vector<EDisableMode> ParseDisableModes(const std::string& text) {
  std::vector<EDisableMode> modes;
  if (IsBlankTooltipField(text)) return modes;
  std::size_t start = 0;
  // The bound includes the size for the sake of a trailing comma: in "A," the second pass starts
  // at 2, where find and substr are still valid and give an empty item.
  while (start <= text.size()) {
    const auto comma = text.find(',', start);
    const std::string item =
        TrimTooltipField(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (!item.empty()) {
      EDisableMode mode{};
      if (engine::Enum::TryParse(item, mode, true))
        modes.push_back(mode);
      else
        engine::Log::Error("[TooltipsDataProvider] Unknown DisableMod: " + item);
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return modes;
}

}  // namespace

TooltipsDataProvider::TooltipsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void TooltipsDataProvider::InitializeConfig() {
  std::shared_ptr<const std::vector<TooltipDataRaw>> rows;
  try {
    if (_remoteConfigs) rows = _remoteConfigs->GetData<std::vector<TooltipDataRaw>>(ERemoteConfigs::Tooltips);
  } catch (const std::exception& e) {
    // rows stays null after a throw, so the check below logs as well and leaves the map untouched.
    engine::Log::Error(std::string("[TooltipsDataProvider] Tooltips does not read: ") + e.what());
  }
  if (!rows) {
    engine::Log::Error("[TooltipsDataProvider] Tooltips config is null!");
    return;
  }
  Load(*rows);
}

// Adds to what the map already holds: a second call keeps the earlier entries and reports their
// places as duplicates.
void TooltipsDataProvider::Load(const std::vector<TooltipDataRaw>& rows) {
  for (const TooltipDataRaw& raw : rows) {
    if (IsBlankTooltipField(raw.Target)) {
      engine::Log::Error("[TooltipsDataProvider] Tooltip entry has empty Target, skipping.");
      continue;
    }
    EPlaceHolder target{};
    if (!engine::Enum::TryParse(TrimTooltipField(raw.Target), target, true)) {
      engine::Log::Warning("[TooltipsDataProvider] Unknown EPlaceHolder '" + raw.Target +
                           "' in config (maybe not yet in enum), skipping.");
      continue;
    }
    TooltipData data;
    data.Target = target;
    data.TextId = raw.TextId;
    data.DisableMods = ParseDisableModes(raw.DisableMods);
    // A blank side is no error: the parse is not reached and TooltipData's own default stays.
    if (!IsBlankTooltipField(raw.Aligning) &&
        !engine::Enum::TryParse(TrimTooltipField(raw.Aligning), data.Aligning, true)) {
      engine::Log::Error("[TooltipsDataProvider] Unknown ETooltipSide '" + raw.Aligning + "' for Target '" +
                         raw.Target + "', using default Auto.");
      // Set explicitly, so the result does not depend on what the failed parse left in the field.
      data.Aligning = ETooltipSide::Auto;
    }
    // A second row for a place would hide which of the two the table meant: the first one stays and the
    // rest of the table still loads.
    if (_data.contains(target)) {
      engine::Log::Error("[TooltipsDataProvider] Duplicate tooltip for Target '" + raw.Target +
                         "', keeping the first.");
      continue;
    }
    _data.emplace(target, std::move(data));
  }
  engine::Log::Info("[TooltipsDataProvider] Loaded " + std::to_string(_data.size()) + " tooltips");
}

// The pointer leads into the map, whose nodes do not move when others are added, so it holds as
// long as the provider lives.
const TooltipData* TooltipsDataProvider::GetTooltipData(EPlaceHolder target) const {
  const auto it = _data.find(target);
  return it == _data.end() ? nullptr : &it->second;
}
