/*
 * Groups the flat dialogue rows by id into dialogues with their steps and hands them out by id.
 * Initialize must run first; until then each look-up gives null.
 */
#include "goals/dialogs/DialogsController.h"

#include <fmt/format.h>

#include <utility>

#include "board/dialogue/DialogueInfo.h"
#include "engine/Exception.h"
#include "engine/Log.h"

DialogsController::DialogsController(std::shared_ptr<IDialogsProvider> provider) : _provider(std::move(provider)) {}

void DialogsController::Initialize() {
  // Clearing first keeps a repeated call from appending the same steps twice, and leaves nothing
  // old behind when the table is missing.
  _dialogues.clear();
  if (!_provider->HasTable()) throw engine::InvalidOperation("[DialogsController] The Dialogs table was not delivered.");
  const std::vector<DialogsData>& rows = _provider->GetDialogs();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DialogsData& row = rows[i];
    // Checked before the map is touched, so a dialogue with only bad rows never appears.
    const auto side = engine::Enum::TryParse<DialogueStep::ESide>(row.Side);
    if (!side) {
      engine::Log::Error(fmt::format("[DialogsController] Dialogue '{0}', row {1} (step {2}): '{3}' is no side; the row is left out.",
                                     row.DialogueID, i, row.Step, row.Side));
      continue;
    }
    std::shared_ptr<DialogueInfo>& dialogue = _dialogues[row.DialogueID];
    if (!dialogue) {
      dialogue = std::make_shared<DialogueInfo>();
      dialogue->dialogueID = row.DialogueID;
    }
    DialogueStep step;
    step.characterID = row.CharacterID;
    step.index = row.Step;
    step.side = *side;
    step.textID = row.TextID;
    // Steps keep the table's row order; they are not sorted by index.
    dialogue->steps.push_back(std::move(step));
  }
}

std::shared_ptr<const DialogueInfo> DialogsController::GetDialogueInfo(std::string_view dialogueID) const {
  if (dialogueID.empty()) return nullptr;
  const auto found = _dialogues.find(dialogueID);
  return found == _dialogues.end() ? nullptr : found->second;
}
