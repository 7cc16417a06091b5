/*
 * Turns save failures and recoveries into localized dialogs, reaching both services through their
 * lazy handles only when there is something to report.
 */
#include "ui/SaveFailureNotice.h"

#include <utility>

SaveFailureNotice::SaveFailureNotice(engine::di::Lazy<IUserDialogs> dialogs,
                                     engine::di::Lazy<ILocalization> localization)
    : _dialogs(std::move(dialogs)), _localization(std::move(localization)) {}

void SaveFailureNotice::SavingFailed(ESaveFailure reason) {
  // Any reason other than DiskFull gets the refused text.
  _dialogs->Message(_localization->Get(reason == ESaveFailure::DiskFull ? DiskFullKey : RefusedKey));
}

void SaveFailureNotice::SavingRecovered() {
  _dialogs->Success(_localization->Get(RecoveredKey));
}
