#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "core/ILocalization.h"
#include "playerdata/ISaveFailureNotice.h"
#include "ui/IUserDialogs.h"

// The player's word that the progress is not saved: a message with the reason while the writes fail, a
// toast once they land again.
class SaveFailureNotice final : public ISaveFailureNotice {
 public:
  static constexpr const char* DiskFullKey = "Main/save_failed.disk_full";
  static constexpr const char* RefusedKey = "Main/save_failed.refused";
  static constexpr const char* RecoveredKey = "Main/save_recovered";

  // Lazy: the storage controller takes the notice while the app's container is still being built.
  using Inject = engine::di::Deps<engine::di::Lazy<IUserDialogs>, engine::di::Lazy<ILocalization>>;
  using Interfaces = engine::di::Implements<ISaveFailureNotice>;

  SaveFailureNotice(engine::di::Lazy<IUserDialogs> dialogs, engine::di::Lazy<ILocalization> localization);

  void SavingFailed(ESaveFailure reason) override;
  void SavingRecovered() override;

 private:
  engine::di::Lazy<IUserDialogs> _dialogs;
  engine::di::Lazy<ILocalization> _localization;
};
