/*
 * InitializeConfig takes the table from the remote configs, and both readers then walk those held
 * rows.
 */
#include "goals/dialogs/DialogsProvider.h"

#include <utility>

DialogsProvider::DialogsProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void DialogsProvider::InitializeConfig() {
  _rows = _remoteConfigs->GetData<std::vector<DialogsData>>(ERemoteConfigs::Dialogs);
}

void DialogsProvider::GetDialogsData(std::string_view dialogId,
                                     const std::function<void(const DialogsData&)>& visit) const {
  for (const DialogsData& row : GetDialogs())
    if (row.DialogueID == dialogId) visit(row);
}

const std::vector<DialogsData>& DialogsProvider::GetDialogs() const {
  // The static list outlives the call, so the reference returned without a table stays valid and
  // callers loop without a null test.
  static const std::vector<DialogsData> none;
  return _rows ? *_rows : none;
}
