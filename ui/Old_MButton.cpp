/*
 * Answers pointer events by tinting and scaling the button and by firing its click or press
 * actions, as the bits of its type allow. Waking records the graphics' colours and the start
 * scale, and each tint multiplies those recorded colours, so tints don't pile up. A press also
 * loads two timers, which the per-frame update can count down to repeat the press action while the
 * button is held.
 */
#include "ui/Old_MButton.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/MSound.h"

using engine::Color;
using engine::ui::Graphic;

void Old_MButton::Awake() {
  rootT = dynamic_cast<engine::RectTransform*>(&transform());
  const engine::Vector3 scale = transform().localScale();
  startScale = {scale.x, scale.y};
  for (Graphic* graphic : gameObject().GetComponentsInChildren<Graphic>(true)) {
    allGraphics.emplace_back(graphic);
    startColors[graphic] = graphic->color();
  }
  contentText = gameObject().GetComponentInChildren<engine::ui::Text>();
  backgroundImage = gameObject().GetComponentInChildren<engine::ui::Image>();
  // Comes last because Tint works from the colours recorded above.
  if (!interactable) Tint(disabledTint);
}

void Old_MButton::Tint(Color tint) {
  for (const auto& ref : allGraphics) {
    Graphic* graphic = ref.get();
    // A graphic destroyed since Awake reads null and is skipped.
    if (!graphic) continue;
    auto it = startColors.find(graphic);
    if (it != startColors.end()) graphic->SetColor(tint * it->second);
  }
}

// White multiplies by one, which gives back the recorded colours.
void Old_MButton::RestoreColors() { Tint(Color::white()); }

void Old_MButton::PlaySound() {
  if (clickSoundRef && !clickSoundRef->RuntimeKey.empty()) MSound::Play(clickSoundRef);
}

void Old_MButton::Update() {
  if (buttonState != MButtonState::Pressed || !selfUnpress || !HasBit(MButtonType::Press)) return;
  const float dt = engine::Time::deltaTime();
  clickTimer -= dt;
  pressTimer -= dt;
  if (clickTimer <= 0) {
    // The curve is read backwards as pressTimer falls. With a last key of (2, 0.4), the first
    // repeat comes 0.4 s after the press and takes the next interval from the curve at about 1.6.
    clickTimer = selfUnpressDelay.Evaluate(pressTimer);
    OnPressEvent.Invoke();
    PlaySound();
  }
}

void Old_MButton::OnPointerDown(engine::ui::PointerEventData&) {
  if (!interactable) return;
  buttonState = MButtonState::Pressed;
  Tint(pressedTint);
  transform().SetLocalScale({startScale.x * pressedScale, startScale.y * pressedScale, 0});
  if (!HasBit(MButtonType::Press)) return;
  OnPressEvent.Invoke();
  if (clickSoundRef) PlaySound();
  if (!selfUnpressDelay.keys().empty()) {
    const engine::Keyframe& last = selfUnpressDelay.keys().back();
    clickTimer = last.value;
    pressTimer = last.time;
  }
}

void Old_MButton::OnPointerUp(engine::ui::PointerEventData&) {
  if (!interactable) return;
  buttonState = MButtonState::None;
  RestoreColors();
  transform().SetLocalScale({startScale.x, startScale.y, 0});
}

void Old_MButton::OnPointerClick(engine::ui::PointerEventData&) {
  if (!interactable || !HasBit(MButtonType::Click)) return;
  OnClickEvent.Invoke();
  if (clickSoundRef) PlaySound();
}

void Old_MButton::SetText(const std::string& text, std::optional<Color> color) {
  if (!contentText) {
    engine::Log::Error("MButton's text is null!");
    return;
  }
  contentText->SetText(text);
  if (color) contentText->SetColor(*color);
}

void Old_MButton::SetBackgroundColor(Color color) {
  if (!backgroundImage) return;
  backgroundImage->SetColor(color);
  // Without this, the next press or release would bring back the old colour.
  startColors[backgroundImage.get()] = color;
}

void Old_MButton::SetInteractable(bool enable) {
  interactable = enable;
  if (enable) {
    RestoreColors();
  } else {
    Tint(disabledTint);
    // Ends any repeat here, since OnPointerUp returns early on a disabled button.
    buttonState = MButtonState::None;
  }
}

void Old_MButton::Enable(bool enable) { gameObject().SetActive(enable); }
