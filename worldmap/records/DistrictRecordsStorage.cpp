/*
 * Logs the error for a second CreateData on one district; it sits outside the storage template, so
 * the template's instantiations share one definition.
 */
#include "worldmap/records/DistrictRecordsStorage.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace district_records_detail {

void LogRecordExists(std::string_view owner, std::int32_t districtIndex) {
  if (owner.empty())
    engine::Log::Error(fmt::format("Data for district {0} already exists!", districtIndex));
  else
    engine::Log::Error(fmt::format("{0}: Data for district {1} already exists!", owner, districtIndex));
}

}  // namespace district_records_detail
