#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "goals/dialogs/IDialogsController.h"
#include "goals/dialogs/IDialogsProvider.h"
#include "startup/foundation/Initializables.h"

struct DialogueInfo;

// Turns the Dialogs rows into dialogues once the configuration is read: one dialogue per id, its lines
// in table order (not sorted by step, repeats kept).
class DialogsController final : public IDialogsController, public IConfigRequiredInitializer {
 public:
  using Inject = engine::di::Deps<IDialogsProvider>;
  using Interfaces = engine::di::Implements<IDialogsController, IConfigRequiredInitializer>;

  explicit DialogsController(std::shared_ptr<IDialogsProvider> provider);

  // A row whose side is no side is logged, naming its dialogue and row, and left out; the rows after it
  // still build. Without a delivered table it raises, and no dialogue is known.
  void Initialize() override;
  std::shared_ptr<const DialogueInfo> GetDialogueInfo(std::string_view dialogueID) const override;

 private:
  std::shared_ptr<IDialogsProvider> _provider;
  std::map<std::string, std::shared_ptr<DialogueInfo>, std::less<>> _dialogues;
};
