#include "playerdata/SaveCorruptionReport.h"

#include <string>

#include "engine/Exception.h"

void SaveCorruptionReport::Register(const ModelType& modelType, const std::exception& failure) {
  entries.push_back(
      CorruptSaveEntry{modelType.Name(), engine::ExceptionTypeName(failure) + ": " + failure.what()});
  _onCorruptionRegistered.Raise();
}
