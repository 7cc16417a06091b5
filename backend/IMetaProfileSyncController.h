#pragma once

#include "engine/task/TaskFwd.h"

// The backend profile sync, as the boot waits for it.
class IMetaProfileSyncController {
 public:
  virtual ~IMetaProfileSyncController() = default;
  // Completes when the backend profile has been resolved against the local data on the first load.
  virtual engine::Task<> WaitForProfileResolvedAsync() = 0;
};

// Least form until IBackendController exists. There is no backend profile, so it counts as resolved at once.
class MetaProfileSyncController final : public IMetaProfileSyncController {
 public:
  engine::Task<> WaitForProfileResolvedAsync() override;
};
