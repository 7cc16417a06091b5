/*
 * Holds a shared, read-only list of rows that is null until InitializeConfig fetches one.
 */
#pragma once

#include <memory>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "goals/dialogs/IDialogsProvider.h"
#include "startup/foundation/Initializables.h"

// Keeps the Dialogs table's rows, read once in the configuration phase of the start-up.
class DialogsProvider final : public IDialogsProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IDialogsProvider, IConfigDataProviderInitializer>;

  explicit DialogsProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  void GetDialogsData(std::string_view dialogId, const std::function<void(const DialogsData&)>& visit) const override;
  const std::vector<DialogsData>& GetDialogs() const override;
  // Tells a missing table from a delivered one without rows; GetDialogs shows both as an empty
  // list.
  bool HasTable() const override { return _rows != nullptr; }

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  // InitializeConfig replaces the whole list, so a reference got from GetDialogs should not be
  // kept across another read.
  std::shared_ptr<const std::vector<DialogsData>> _rows;
};
