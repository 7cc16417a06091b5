#include "board/dialogue/DialogueWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "board/IBoardHud.h"
#include "board/IHeroStorage.h"
#include "characters/DromakInfoData.h"
#include "characters/DromakPortraitHelper.h"
#include "characters/DromakSO.h"
#include "characters/IDromakTemplatesProvider.h"
#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "core/UIUtils.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/OverlayUI.h"
#include "ui/UIBackKey.h"

namespace {

// The window the overlay holds; read empty once it is destroyed.
engine::Ref<DialogueWindow>& Live() {
  static engine::Ref<DialogueWindow> live;
  return live;
}

void SetAlpha(engine::ui::Graphic& graphic, float alpha) {
  engine::Color color = graphic.color();
  color.a = alpha;
  graphic.SetColor(color);
}

}  // namespace

DialogueWindow* DialogueWindow::Current() { return Live().get(); }

int DialogueWindow::GetStepsCount() const { return data.info ? static_cast<int>(data.info->steps.size()) : 0; }

// Points into the dialogue's own data, which the next dialogue replaces, so code that waits copies
// the step first.
const DialogueStep* DialogueWindow::StepAt(int position) const {
  if (!data.info || position < 0 || position >= GetStepsCount()) return nullptr;
  return &data.info->steps[static_cast<std::size_t>(position)];
}

// A line with no side enters with the left panel, while HideState() gives it the right one.
std::string DialogueWindow::ShowState(ESide side) {
  return side == ESide::Right ? ShowDialoguePanelRightState : ShowDialoguePanelLeftState;
}

std::string DialogueWindow::HideState(ESide side) {
  return side == ESide::Left ? HideLeftDialogueState : HideRightDialogueState;
}

void DialogueWindow::Awake() {
  UIScreen::Awake();
  Live() = engine::Ref<DialogueWindow>(this);
  // Looked up just where still empty, so a service set before the window wakes is kept.
  if (!heroStorage) heroStorage = LocatedService<IHeroStorage>();
  if (!visualProvider) visualProvider = LocatedService<IDromakVisualProvider>();
  if (!localization) localization = LocatedService<ILocalization>();
  if (!templatesProvider) templatesProvider = LocatedService<IDromakTemplatesProvider>();
  OnAnimationEvent(CharacterAnimEvent, [this](const engine::AnimationEvent&) { OnCharacterAnimEvent(); });
  // Wired as the window wakes rather than at its first frame: the window is made by its first dialogue,
  // which opens it (and shows a tester the language button) before that frame comes.
  engine::Ref<DialogueWindow> self(this);
  if (_skipButton)
    _skipToken = _skipButton->onClick.AddListener([self] {
      if (self) self->Skip();
    });
  // Escape, the back button, skips the rest of the dialogue while the window is the view on top: the skip
  // button is pressed line after line, each as the player's tap, until the window closes itself.
  UIBackKey::On(gameObject()).action = [self] {
    // The bound ends the loop even if the dialogue stays open: 3 lines need 3 taps and the loop
    // allows 4. The button is checked anew each round, since the tap before may have disabled or
    // covered it.
    for (int taps = 0; self && self->IsInDialogue() && taps <= self->GetStepsCount(); ++taps) {
      engine::ui::Button* skip = self->_skipButton.get();
      if (!skip || !skip->isActiveAndEnabled() || !skip->IsInteractable() || !UIUtils::CanInteract(skip->gameObject()))
        return;
      skip->onClick.Invoke();
    }
  };
  if (_changeLanguageButton) {
    _languageToken = _changeLanguageButton->onClick.AddListener([self] {
      if (self) self->ChangeLanguage();
    });
    _changeLanguageButton->gameObject().SetActive(false);
  }
}

void DialogueWindow::OnEnable() {
  // Token 0 means not subscribed, so enabling twice does not add a second handler.
  if (!heroStorage || _heroToken != 0) return;
  engine::Ref<DialogueWindow> self(this);
  _heroToken = heroStorage->OnModelUpdated().Subscribe([self] {
    if (self) self->HeroStorage_OnModelUpdated();
  });
}

void DialogueWindow::OnDisable() {
  if (heroStorage && _heroToken != 0) heroStorage->OnModelUpdated().Unsubscribe(_heroToken);
  _heroToken = 0;
}

void DialogueWindow::OnDestroy() {
  OnDisable();
  if (_skipButton && _skipToken != 0) _skipButton->onClick.RemoveListener(_skipToken);
  if (_changeLanguageButton && _languageToken != 0) _changeLanguageButton->onClick.RemoveListener(_languageToken);
  // Makes draws and portrait loads still waiting stop when they resume.
  ++_generation;
  // A newer window may have registered itself already; its entry must stay.
  if (Live().get() == this) Live() = {};
}

void DialogueWindow::OnShow() {
  if (_background) _background->SetEnabled(data.enableBackground);
  _previousStep.reset();
  _currentStep = 0;
  _isInDialogue = true;
  if (_changeLanguageButton && GameConfigSO::inUse)
    _changeLanguageButton->gameObject().SetActive(GameConfigSO::inUse->IAmTester);
  Draw().Forget();
}

void DialogueWindow::OnHide() {
  UIScreen::OnHide();
  _isInDialogue = false;
  // A draw waiting for its side or a speaker still loading belongs to the dialogue that closed.
  ++_generation;
  if (auto hud = LocatedService<IBoardHud>()) hud->DrawBottomPanel(true);
}

void DialogueWindow::Play(const std::string& state) {
  if (_animator) _animator->Play(state);
}

engine::Task<> DialogueWindow::Draw() {
  engine::Ref<DialogueWindow> self(this);
  // Taking a new number cancels any earlier draw or portrait load that is still waiting.
  const std::uint64_t generation = ++_generation;
  if (_dialogueLText) _dialogueLText->SetText("");
  if (_dialogueRText) _dialogueRText->SetText("");

  // The step count is also the end mark: with 3 lines, step 3 closes the window, and a dialogue
  // without lines closes on its first draw.
  if (_currentStep >= GetStepsCount()) {
    Play(HideState(_previousStep ? _previousStep->side : ESide::None));
    Show(false);
    _oldSide = ESide::None;
    // Kept aside: what it runs may open the next dialogue, which replaces the data.
    const std::function<void()> onFinished = data.onFinished;
    if (onFinished) onFinished();
    // The callback may have destroyed the window.
    if (!self) co_return;
    self->_onDialogueFinished.OnNext();
    self->_currentStep = 0;
    co_return;
  }

  const DialogueStep* found = StepAt(_currentStep);
  if (!found) {
    engine::Log::Error("[DialogueWindow]: Error. Dialog step not found: " +
                       (data.info ? data.info->dialogueID : std::string()));
    co_return;
  }
  // A copy, because the data can be replaced during the wait below.
  const DialogueStep step = *found;
  const std::string showState = ShowState(step.side);

  // The first line plays the panel's entrance, a change of side plays the swap animation, and a
  // new speaker on the same side hides the panel, waits and shows it again. The same speaker on
  // the same side gets new text with no animation.
  if (_currentStep == 0) {
    Play(showState);
  } else if (!_previousStep || step.side != _oldSide) {
    AnimateCharacterChange(step.side);
  } else if (step.characterID != _previousStep->characterID) {
    Play(HideState(_previousStep->side));
    engine::Wait appear = engine::Delay(OneSideCharacterAppearDelay, engine::TimeKind::Scaled);
    co_await appear;
    // A skip, a new dialogue or a close while it waited drew or closed the window since.
    if (!self || self->_generation != generation) co_return;
    Play(showState);
  }

  engine::ui::Text* text = step.side == ESide::Right ? _dialogueRText.get() : _dialogueLText.get();
  if (text) {
    // Without localization the bare text key is shown.
    text->SetText(localization ? localization->Get(data.dialogueTable + step.textID) : step.textID);
    // Set again for each line, as the limit left by a short line would cut a longer one.
    text->maxVisibleCharacters = static_cast<int>(text->text().size());
  }
  RenderCurrentCharacterData();
  // Replaced after the render call, which compares the new line with the previous one.
  _previousStep = step;
}

void DialogueWindow::AnimateCharacterChange(ESide side) {
  if (side != _oldSide && _currentStep != 0)
    Play(fmt::format(fmt::runtime(CharacterSideStateFormat), engine::Enum::ToString(side)));
  _oldSide = side;
}

void DialogueWindow::RenderCurrentCharacterData() { RenderCharacter().Forget(); }

engine::Task<> DialogueWindow::RenderCharacter() {
  const DialogueStep* current = StepAt(_currentStep);
  if (!current) co_return;
  const DialogueStep step = *current;
  engine::Ref<DialogueWindow> self(this);
  // Read, not raised: the load belongs to the draw that started it.
  const std::uint64_t generation = _generation;

  // A speaker who goes on talking from the same side keeps the portrait visible; otherwise it is
  // blanked, so the previous speaker's picture does not show under the new name while loading.
  const bool newPortrait = !_previousStep || _previousStep->side != step.side ||
                           _previousStep->characterID != step.characterID;
  if (newPortrait)
    if (engine::ui::Image* portrait = PortraitOf(step.side)) {
      // A fade still running would overwrite the alpha set next.
      engine::tween::Kill(*portrait);
      SetAlpha(*portrait, 0);
    }

  if (step.characterID == PlayerId) {
    RenderPlayer(generation, step.side);
    co_return;
  }
  // Set before the load, so the name does not wait for the portrait.
  SetSpeakerName(step.side, localization ? localization->Get(DialogueCharacterKey + step.characterID) : step.characterID);
  if (!visualProvider) {
    SetCharacterSprite(step.side, nullptr);
    co_return;
  }
  engine::Task<IDromakVisualProvider::SpriteRef> load = visualProvider->GetCharacterSprite(step.characterID);
  std::shared_ptr<engine::Sprite> sprite = co_await load;
  // The window moved on while the portrait loaded: it belongs to a line no longer shown.
  if (!self || self->_generation != generation) co_return;
  SetCharacterSprite(step.side, std::move(sprite));
}

// Called for a player's line and again when the hero's model changes during one, so a new name or
// avatar appears on the open line. The name is set at once and the portrait follows from a
// coroutine.
void DialogueWindow::RenderPlayer(std::uint64_t generation, ESide side) {
  // The custom name when the player gave one, else the hero character's name.
  std::string name;
  if (heroStorage && heroStorage->IsCustomName() && !heroStorage->HeroName().empty()) {
    name = heroStorage->HeroName();
  } else if (auto hero = heroStorage && heroStorage->HeroCharacter() >= 0 && templatesProvider
                             ? templatesProvider->FindAnyDromakTemplate(-1)
                             : nullptr) {
    name = hero->localizedName();
  } else if (localization) {
    // No hero character is chosen yet, so the hero has no name: the speaker's own one.
    name = localization->Get(std::string(DialogueCharacterKey) + PlayerId);
  }
  SetSpeakerName(side, name);
  if (!visualProvider || !heroStorage) {
    SetCharacterSprite(side, nullptr);
    return;
  }
  const std::int32_t avatar = heroStorage->HeroAvatar();
  engine::Ref<DialogueWindow> self(this);
  // The lambda object is gone when RenderPlayer() returns, while its coroutine may still be
  // waiting. It therefore captures nothing and takes everything as by-value parameters, which live
  // in the coroutine's frame.
  auto render = [](engine::Ref<DialogueWindow> self, std::uint64_t generation, ESide side,
                   std::shared_ptr<IDromakVisualProvider> visuals, std::int32_t avatar) -> engine::Task<> {
    std::shared_ptr<engine::Sprite> sprite;
    if (avatar >= 0) {
      engine::Task<IDromakVisualProvider::SpriteRef> portrait = visuals->GetConcreteDromakCardSprite(std::to_string(avatar));
      sprite = co_await portrait;
    } else {
      // No avatar chosen: the hero speaks with the hero's own portrait, the one the HUD shows for it.
      engine::Task<IDromakVisualProvider::SpriteRef> portrait = visuals->GetCharacterSprite(HeroSpeakerIcon);
      sprite = co_await portrait;
    }
    if (!self || self->_generation != generation) co_return;
    self->SetCharacterSprite(side, sprite);
    // The flip setting is read from the chosen avatar's visual data, so without an avatar there is
    // nothing more to load.
    if (avatar < 0) co_return;
    engine::Task<DromakSORef> asset = visuals->GetDromakVisualData(avatar);
    const DromakSORef skin = co_await asset;
    // Checked again after the second wait, during which the line may have changed.
    if (!self || self->_generation != generation) co_return;
    DromakPortraitHelper::SetPortraitFlip(self->PortraitOf(side), skin && skin->FlipPortraitX);
  };
  render(self, generation, side, visualProvider, avatar).Forget();
}

engine::ui::Image* DialogueWindow::PortraitOf(ESide side) const {
  return side == ESide::Right ? _rightCharacter.get() : _leftCharacter.get();
}

void DialogueWindow::SetSpeakerName(ESide side, const std::string& name) {
  // Without a right label the name goes to the left one.
  engine::ui::Text* text = side == ESide::Right && _nameRText ? _nameRText.get() : _nameLText.get();
  if (text) text->SetText(name);
}

void DialogueWindow::SetCharacterSprite(ESide side, std::shared_ptr<engine::Sprite> sprite) {
  // Uses the side of the line on show, not the argument, to record the side or play the swap.
  if (const DialogueStep* current = StepAt(_currentStep)) AnimateCharacterChange(current->side);
  constexpr float kFade = 0.1f;
  if (side == ESide::None) {
    for (engine::ui::Image* portrait : {_leftCharacter.get(), _rightCharacter.get()})
      if (portrait) engine::tween::DOFade(*portrait, 0, kFade);
    return;
  }
  engine::ui::Image* portrait = PortraitOf(side);
  if (!portrait) return;
  // Read before the move below empties the pointer.
  const bool shown = sprite != nullptr;
  portrait->SetSprite(std::move(sprite));
  // A missing sprite fades the portrait out instead of showing an empty image.
  engine::tween::DOFade(*portrait, shown ? 1.0f : 0.0f, kFade);
}

// Leaves active just the portrait on the speaking side, and neither for a line with no side. Input
// is let through to the window from this moment of the animation.
void DialogueWindow::OnCharacterAnimEvent() {
  const DialogueStep* current = StepAt(_currentStep);
  if (!current) return;
  if (_rightCharacter) _rightCharacter->gameObject().SetActive(current->side == ESide::Right);
  if (_leftCharacter) _leftCharacter->gameObject().SetActive(current->side == ESide::Left);
  if (_rootGroup) _rootGroup->blocksRaycasts = true;
}

void DialogueWindow::Skip() {
  // Reported before the step moves on: a 3-line dialogue gives {0, 3}, {1, 3} and {2, 3}, and the
  // draw after the last one closes it.
  _onDialogStepComplete.OnNext(DialogStepInfo{_currentStep, GetStepsCount()});
  ++_currentStep;
  Draw().Forget();
}

void DialogueWindow::HeroStorage_OnModelUpdated() {
  const DialogueStep* current = StepAt(_currentStep);
  if (!current || current->characterID != PlayerId || !_isInDialogue) return;
  RenderPlayer(_generation, current->side);
}

void DialogueWindow::ChangeLanguage() {
  if (!localization || !GameConfigSO::inUse || !GameConfigSO::inUse->IAmTester) return;
  const std::vector<DeviceLanguage> languages = localization->GetAllLanguages();
  if (languages.empty()) return;
  const auto at = std::find(languages.begin(), languages.end(), localization->CurrentLanguage());
  // Goes round the list: with 3 languages the third is followed by the first, and a current
  // language not in the list also leads to the first. The end test comes first because std::next
  // must not be taken from end().
  const DeviceLanguage next =
      at == languages.end() || std::next(at) == languages.end() ? languages.front() : *std::next(at);
  engine::Ref<DialogueWindow> self(this);
  auto cycle = [](engine::Ref<DialogueWindow> self, std::shared_ptr<ILocalization> localization,
                  DeviceLanguage next) -> engine::Task<> {
    engine::Task<> change = localization->SetLanguage(next);
    co_await change;
    // The step has not moved, so the same line is drawn again in the new language, unless the
    // dialogue closed in the meantime.
    if (self && self->_isInDialogue) self->Draw().Forget();
  };
  cycle(self, localization, next).Forget();
}
