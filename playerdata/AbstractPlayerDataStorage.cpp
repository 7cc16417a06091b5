#include "playerdata/AbstractPlayerDataStorage.h"

#include <string>

#include "engine/Log.h"

namespace playerdata_detail {

void LogModelIsNull(const ModelType& type) {
  engine::Log::Warning("Model of type " + type.Name() + " is null!");
}

void LogNotOfType(std::string_view operation, const ModelObject& dataObject, const ModelType& type) {
  const std::string runtime = dataObject ? dataObject.Type().FullName() : std::string("null");
  engine::Log::Error(std::string(operation) + ": dataObject (" + runtime + ") is not of type " + type.Name());
}

}  // namespace playerdata_detail
