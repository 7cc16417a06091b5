#pragma once

#include <memory>
#include <optional>

#include "engine/DateTime.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/minigames/fortunewheel/IFortuneWheelDialogueController.h"

class IMinigameDialogues;

// Plays "FW_Available" on the first opening and then when at least TimeoutMinutes of game-clock time have
// passed since the last one ended; a one-second timer turns the need back on.
class FortuneWheelDialogueController final : public IFortuneWheelDialogueController, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IMinigameDialogues>;
  using Interfaces = engine::di::Implements<IFortuneWheelDialogueController, engine::IDisposable>;

  static constexpr const char* DialogueId = "FW_Available";
  static constexpr int TimeoutMinutes = 5;

  explicit FortuneWheelDialogueController(std::shared_ptr<IMinigameDialogues> dialogues);
  ~FortuneWheelDialogueController() override;

  bool DialogueIsNeeded() const override { return _dialogueIsNeeded; }
  bool IsInDialogue() const override { return _isInDialogue; }
  engine::Task<> ShowDialogue() override;
  void HideDialogue() override;
  void Dispose() override;

  // The timer's check: turns the need on once the timeout has passed.
  void Tick();

 private:
  void Finish();

  std::shared_ptr<IMinigameDialogues> _dialogues;
  bool _isInDialogue = false;
  bool _dialogueIsNeeded = true;
  engine::DateTime _lastDialogueEnd = engine::DateTime::MinValue();
  std::shared_ptr<engine::TaskCompletionSource<void>> _pending;
  engine::rx::Disposable _timer;
};
