/*
 * Stores each reported failure as an entry, then notifies the listeners.
 */
#include "playerdata/SaveCorruptionReport.h"

#include <string>

#include "engine/Exception.h"

void SaveCorruptionReport::Register(const ModelType& modelType, const std::exception& failure,
                                    bool writtenByNewerGame) {
  entries.push_back(CorruptSaveEntry{modelType.Name(), engine::ExceptionTypeName(failure) + ": " + failure.what(),
                                     writtenByNewerGame});
  // Raised after the push, so a listener already finds the new entry.
  _onCorruptionRegistered.Raise();
}
