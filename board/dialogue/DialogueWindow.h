#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/dialogue/DialogStepInfo.h"
#include "board/dialogue/DialogueWindowData.h"
#include "engine/Event.h"
#include "engine/animation/AnimationClip.h"
#include "engine/rx/Subject.h"
#include "engine/task/TaskFwd.h"
#include "ui/UIScreen.h"

class IDromakTemplatesProvider;
class IDromakVisualProvider;
class IHeroStorage;
class ILocalization;

namespace engine {
class Animator;
class Sprite;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The overlay's dialogue window: plays a dialogue one line at a time, the speaker's portrait and name on
// the line's side, and moves on with the skip button. After the last line it hides itself and runs the
// data's onFinished once; a close from outside runs nothing. The hero speaks the lines of "player".
class DialogueWindow : public UIWindow<DialogueWindowData>, public engine::AnimationEventReceiver {
 public:
  using ESide = DialogueStep::ESide;

  static constexpr const char* ObjectName = "DialogueWindow";
  static constexpr const char* DialogueCharacterKey = "Characters/character.";
  // The speaker icon of the hero's own portrait, for the hero's lines while no avatar is chosen.
  static constexpr const char* HeroSpeakerIcon = "hero";
  static constexpr const char* ShowDialoguePanelLeftState = "Show_Left";
  static constexpr const char* ShowDialoguePanelRightState = "Show_Right";
  static constexpr const char* HideLeftDialogueState = "Hide_Left";
  static constexpr const char* HideRightDialogueState = "Hide_Right";
  // The side states: "Character_" + the side's name.
  static constexpr const char* CharacterSideStateFormat = "Character_{0}";
  static constexpr const char* PlayerId = "player";
  // Seconds between a speaker leaving a side and the next one showing on it.
  static constexpr float OneSideCharacterAppearDelay = 0.4f;
  // The animation event the side and show states raise once the portraits may change.
  static constexpr const char* CharacterAnimEvent = "OnCharacterAnimEvent";

  // The overlay's window, made on the overlay on first use.
  static DialogueWindow& inst();
  // The live window, or null.
  static DialogueWindow* Current();

  // The view's parts.
  engine::Ref<engine::ui::Button> _skipButton;
  engine::Ref<engine::ui::Button> _changeLanguageButton;
  engine::Ref<engine::ui::Text> _nameLText;
  engine::Ref<engine::ui::Text> _nameRText;
  engine::Ref<engine::ui::Text> _dialogueLText;
  engine::Ref<engine::ui::Text> _dialogueRText;
  engine::Ref<engine::ui::Image> _rightCharacter;
  engine::Ref<engine::ui::Image> _leftCharacter;
  engine::Ref<engine::ui::Image> _background;
  engine::Ref<engine::ui::CanvasGroup> _rootGroup;
  engine::Ref<engine::Animator> _animator;

  // The services; those left unset are taken from the service locator when the window wakes.
  std::shared_ptr<IHeroStorage> heroStorage;
  std::shared_ptr<IDromakVisualProvider> visualProvider;
  std::shared_ptr<ILocalization> localization;
  std::shared_ptr<IDromakTemplatesProvider> templatesProvider;

  engine::rx::Observable<DialogStepInfo> OnDialogStepComplete() const { return _onDialogStepComplete.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> OnDialogueFinished() const { return _onDialogueFinished.AsObservable(); }
  bool IsInDialogue() const { return _isInDialogue; }
  int GetStepsCount() const;
  int CurrentStep() const { return _currentStep; }

  // Completes the shown line and shows the next; after the last one, ends the dialogue.
  void Skip();
  // Draws the shown line's speaker name and portrait again.
  void RenderCurrentCharacterData();
  // The show and side states' event: the portrait of the shown side comes up, the other goes, and the
  // window takes taps.
  void OnCharacterAnimEvent();
  // Tester builds: the next language of the localization, then the line drawn again.
  void ChangeLanguage();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;

 private:
  static std::string ShowState(ESide side);
  static std::string HideState(ESide side);
  const DialogueStep* StepAt(int position) const;
  engine::Task<> Draw();
  void AnimateCharacterChange(ESide side);
  engine::Task<> RenderCharacter();
  void RenderPlayer(std::uint64_t generation, ESide side);
  void SetCharacterSprite(ESide side, std::shared_ptr<engine::Sprite> sprite);
  void SetSpeakerName(ESide side, const std::string& name);
  engine::ui::Image* PortraitOf(ESide side) const;
  void Play(const std::string& state);
  void HeroStorage_OnModelUpdated();

  bool _isInDialogue = false;
  int _currentStep = 0;
  ESide _oldSide = ESide::None;
  engine::rx::Subject<DialogStepInfo> _onDialogStepComplete;
  engine::rx::Subject<engine::rx::Unit> _onDialogueFinished;
  // The line shown before the current one; none at the start of a dialogue.
  std::optional<DialogueStep> _previousStep;
  // Counts every draw, open and close: a wait or load that comes back under another count is dropped.
  std::uint64_t _generation = 0;
  engine::SubscriptionToken _heroToken = 0;
  engine::SubscriptionToken _skipToken = 0;
  engine::SubscriptionToken _languageToken = 0;
};
