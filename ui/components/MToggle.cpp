/*
 * Runs an on/off switch from pointer events. Awake records the graphics, their starting colours
 * and the knob's width, which the later drawing and tinting rely on. A click flips the value,
 * raises the event, plays the sound and redraws, while press and release only change the tint.
 * Handlers join the event through Init or the OnToggle methods, which keep one subscription token
 * for later removal.
 */
#include "ui/components/MToggle.h"

#include <utility>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/MSound.h"

// The casts match exact types, so a handler must already be wrapped in a
// `std::function<void(bool)>`; a bare lambda is skipped. When two values have the same kind, the
// later one wins.
MToggleData::MToggleData(const std::vector<std::any>& values) {
  for (const std::any& value : values) {
    if (const auto* action = std::any_cast<std::function<void(bool)>>(&value))
      toggleAction = *action;
    else if (const auto* change = std::any_cast<EventChange>(&value))
      eventChange = *change;
    else if (const auto* flag = std::any_cast<bool>(&value))
      interactable = *flag;
    else if (const auto* texts = std::any_cast<std::vector<std::string>>(&value))
      textArray = *texts;
  }
}

void MToggle::Awake() {
  rootT = gameObject().rectTransform();
  allGraphics.clear();
  startColors.clear();
  for (engine::ui::Graphic* graphic : GetComponentsInChildren<engine::ui::Graphic>(true)) {
    allGraphics.emplace_back(graphic);
    startColors.push_back(graphic->color());
  }
  const auto texts = GetComponentsInChildren<engine::ui::Text>(true);
  if (!texts.empty()) toggleText = texts.front();
  if (!interactable) Tint(disabledTint);
  // Must be read before Draw moves the knob. With 0.4 the knob spans 0 to 0.4 when off and 0.6 to
  // 1 when on.
  if (switchT) startAnchor = switchT->anchorMax().x;
  // Localised captions are fetched only when both are empty; a single caption set beforehand keeps
  // the other one blank.
  if (textOn.empty() && textOff.empty()) {
    auto* locator = ServiceLocator::Instance();
    if (auto localization = locator ? locator->Get<ILocalization>() : nullptr) {
      textOn = localization->Get("on");
      textOff = localization->Get("off");
    }
  }
  Draw();
}

void MToggle::Draw() {
  if (switchT) {
    switchT->SetAnchorMin(isOn ? engine::Vector2{1 - startAnchor, 0} : engine::Vector2{0, 0});
    switchT->SetAnchorMax(isOn ? engine::Vector2{1, 1} : engine::Vector2{startAnchor, 1});
    switchT->SetOffsetMin({});
    switchT->SetOffsetMax({});
  }
  if (auto* own = GetComponent<engine::ui::Graphic>()) own->SetColor(isOn ? onColor : offColor);
  if (toggleText) {
    toggleText->alignment = isOn ? engine::ui::TextAlignment::Left : engine::ui::TextAlignment::Right;
    toggleText->SetText(isOn ? textOn : textOff);
  }
}

void MToggle::Tint(engine::Color tint) {
  // Multiplies the recorded colours, not the current ones, so repeated tints don't build up and
  // white brings the starting colours back.
  for (std::size_t i = 0; i < allGraphics.size() && i < startColors.size(); ++i)
    if (allGraphics[i]) allGraphics[i]->SetColor(startColors[i] * tint);
}

void MToggle::OnPointerClick(engine::ui::PointerEventData&) {
  if (!interactable) return;
  isOn = !isOn;
  OnToggleEvent.Raise(isOn);
  if (clickSoundRef) MSound::Play(clickSoundRef);
  // Drawn after the handlers have run, so a value or caption they changed is what shows.
  Draw();
}

void MToggle::OnPointerDown(engine::ui::PointerEventData&) {
  if (!interactable) return;
  state = State::Pressed;
  Tint(pressedTint);
}

void MToggle::OnPointerUp(engine::ui::PointerEventData&) {
  // The release and the exit share this path; whichever comes first clears the state, and the
  // other then does nothing.
  if (state != State::Pressed || !interactable) return;
  state = State::None;
  Tint(engine::Color::white());
}

void MToggle::OnPointerExit(engine::ui::PointerEventData& e) { OnPointerUp(e); }

void MToggle::SetInteractable(bool enable) {
  interactable = enable;
  if (enable) {
    // A toggle still held down keeps its pressed tint; the release will restore the colours.
    if (state != State::Pressed) Tint(engine::Color::white());
  } else {
    state = State::None;
    Tint(disabledTint);
  }
}

void MToggle::ChangeState(bool _isOn) {
  isOn = _isOn;
  Draw();
}

void MToggle::SetText(const std::vector<std::string>& textArray) {
  if (textArray.size() > 0) textOn = textArray[0];
  if (textArray.size() > 1) textOff = textArray[1];
}

void MToggle::OnToggleSet(std::function<void(bool)> action) {
  // Clears all subscribers of the event, including those added elsewhere. An empty action leaves
  // the event without handlers and the token at 0.
  OnToggleEvent.Clear();
  actionToken_ = action ? OnToggleEvent.Subscribe(std::move(action)) : 0;
}

void MToggle::OnToggleAdd(std::function<void(bool)> action) {
  // The token is that of the newest handler, so after two adds OnToggleRemove takes off the
  // second.
  if (action) actionToken_ = OnToggleEvent.Subscribe(std::move(action));
}

void MToggle::OnToggleRemove() {
  if (actionToken_ != 0) OnToggleEvent.Unsubscribe(actionToken_);
  actionToken_ = 0;
}

void MToggle::Init(const MToggleData& data) {
  switch (data.eventChange) {
    case MToggleData::EventChange::Set:
      OnToggleSet(data.toggleAction);
      break;
    case MToggleData::EventChange::Add:
      OnToggleAdd(data.toggleAction);
      break;
    case MToggleData::EventChange::Remove:
      OnToggleRemove();
      break;
  }
  if (data.textArray) SetText(*data.textArray);
}
