/*
 * Turns pointer events into a button's pressed look, sound and handler calls, with variants that
 * fire on click, repeatedly while held, or on press and release. Awake records the resting scale
 * and the resting colours of the graphics, and press, release and interactable changes compute the
 * look from those records. CanInteract and interactable gate the pointer input, and state tells
 * whether a press is in progress. One-time handlers sit both in an event list and in
 * actionsToRemove, and are taken out after the invoke.
 */
#include "ui/MButton.h"

#include <algorithm>
#include <typeinfo>

#include "core/UIUtils.h"
#include "engine/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/MSound.h"
#include "ui/IgnoreParentGraphics.h"
#include "ui/qa/QaUiDump.h"

using engine::Color;
using engine::ui::Graphic;
using engine::ui::PointerEventData;

namespace {

// Looks at the graphic's own object, then at each parent, stopping before the button itself.
bool UnderIgnoreMarker(const Graphic& graphic, const engine::Transform& button) {
  const engine::Transform* current = &graphic.transform();
  while (current) {
    if (current->gameObject().GetComponent<IgnoreParentGraphics>()) return true;
    const engine::Transform* parent = current->parent();
    if (parent == &button) return false;
    current = parent;
  }
  return false;
}

}  // namespace

bool MButton::Equals(const MButton* other) const {
  return other && typeid(*other) == typeid(*this) && &other->gameObject() == &gameObject();
}

void MButton::SetData(const std::any&) {}

std::any MButton::GetData() { return {}; }

void MButton::Awake() {
  if (!id.empty() && !hasRegistered) {
    hasRegistered = true;
    registeredIds_.insert(id);
    ObjectRegistry::Register(id, this, true);
  }
  // SetInteractable returns early while rootT is null, so calls before this line leave even the
  // interactable flag unchanged.
  rootT = dynamic_cast<engine::RectTransform*>(&transform());
  const engine::Vector3 scale = transform().localScale();
  startScale = {scale.x, scale.y};
  CacheGraphics();
  if (buttonTextList.empty()) buttonText = gameObject().GetComponentInChildren<engine::ui::Text>();
  buttonImage = gameObject().GetComponentInChildren<engine::ui::Image>();
}

void MButton::OnDestroy() {
  Unregister();
  // Earlier ids of a re-registered button; each entry is dropped only while it still holds this button.
  for (const std::string& taken : registeredIds_) ObjectRegistry::UnregisterSafe(this, taken, false);
  registeredIds_.clear();
}

void MButton::CacheGraphics() {
  graphicsCached_ = true;
  startColors.clear();
  allGraphics.clear();
  for (Graphic* graphic : gameObject().GetComponentsInChildren<Graphic>(true)) {
    if (UnderIgnoreMarker(*graphic, transform())) continue;
    allGraphics.emplace_back(graphic);
    startColors[graphic] = graphic->color();
    if (!interactable) graphic->SetColor(graphic->color() * disabledTint);
  }
}

// Multiplies the recorded colour, not the current one, so repeated tints do not build up: a
// resting red of 0.8 under a tint of 0.5 gives 0.4 however often it is applied, and white brings
// 0.8 back. Graphics destroyed since caching are skipped.
void MButton::Tint(Color tint) {
  for (const auto& ref : allGraphics) {
    Graphic* graphic = ref.get();
    if (!graphic) continue;
    auto it = startColors.find(graphic);
    if (it == startColors.end()) continue;
    graphic->SetColor(tint * it->second);
  }
}

void MButton::ApplyScale(engine::Vector2 scale) { transform().SetLocalScale({scale.x, scale.y, 0}); }

void MButton::Press() {
  state = State::Pressed;
  if (!gameObject().IsAlive()) return;
  Tint(pressedTint);
  ApplyScale({startScale.x * pressedScale, startScale.y * pressedScale});
  PlayClickSound();
}

void MButton::Unpress() {
  state = State::None;
  if (!gameObject().IsAlive()) return;
  Tint(Color::white());
  ApplyScale(startScale);
}

void MButton::PlayClickSound() {
  if (clickSoundRef && !clickSoundRef->RuntimeKey.empty()) MSound::Play(clickSoundRef);
}

// A pointer may drift by 2.5 percent of the longer screen side and still count as a tap: 50 on a
// side of 2000.
float MButton::TapDistance() { return 0.025f * UIUtils::ScreenMaxDimension(); }

void MButton::ApplyChange(UIActionList& list, const MButtonData& data) {
  switch (data.eventChange) {
    case MButtonData::EventChange::Set:
      list.Set(data.buttonAction);
      break;
    case MButtonData::EventChange::Add:
      list.Add(data.buttonAction);
      break;
    case MButtonData::EventChange::Remove:
      list.Remove(data.buttonAction);
      break;
  }
}

// Invokes first, then removes the one-time handlers. The walk uses a copy because Remove changes
// the list. One pending entry pays for one removal: with A added twice, once as one-time, Remove
// is called once for A. Entries whose handler is not in this list stay pending, which matters to
// MButton_Press, whose two events share actionsToRemove.
void MButton::Fire(UIActionList& list) {
  list.Invoke();
  const std::vector<UIAction> handlers = list.items();
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
    auto found = std::find(actionsToRemove.begin(), actionsToRemove.end(), *it);
    if (found == actionsToRemove.end()) continue;
    list.Remove(*it);
    actionsToRemove.erase(found);
  }
}

void MButton::ApplyCommon(const MButtonData& data) {
  if (data.flags) flags = *data.flags;
  // With a list of labels bound, data.text is not read.
  if (!buttonTextList.empty()) {
    SetTextList(data.textList);
  } else {
    SetText(data.text);
  }
}

void MButton::Init(const MButtonData& data) {
  ApplyCommon(data);
  SetInteractable(data.interactable, false);
}

void MButton::Refresh(const MButtonData& data) {
  ApplyCommon(data);
  if (data.interactable != interactable) SetInteractable(data.interactable, false);
}

void MButton::SetText(const std::optional<std::string>& text) {
  if (!buttonText && !buttonTextList.empty()) buttonText = buttonTextList.front();
  if (text && buttonText) buttonText->SetText(*text);
}

void MButton::SetTextList(const std::optional<std::vector<std::string>>& textList) {
  if (!textList) return;
  // Surplus entries on either side are ignored: three texts on two labels drop the third, and one
  // text leaves the second label as it was.
  const size_t n = std::min(textList->size(), buttonTextList.size());
  for (size_t i = 0; i < n; ++i)
    if (buttonTextList[i]) buttonTextList[i]->SetText((*textList)[i]);
}

void MButton::SetBackgroundColor(Color color) {
  if (!buttonImage) return;
  buttonImage->SetColor(color);
  // Without this the next Tint would bring the old colour back.
  startColors[buttonImage.get()] = color;
}

void MButton::SetInteractable(bool enable, bool force) {
  if ((!canChangeState && !force) || !rootT) return;
  interactable = enable;
  if (enable) {
    // A held button keeps its pressed look until the release restores it.
    if (state == State::Pressed) return;
    Tint(Color::white());
    ApplyScale(startScale);
  } else {
    Tint(disabledTint);
    ApplyScale(startScale);
    // Ends any press in progress, so a hold button stops repeating.
    state = State::None;
  }
}

void MButton::Enable(bool enable) { gameObject().SetActive(enable); }

void MButton::SetAndUpdateChildGraphics(Graphic* graphic, Color defaultColor) {
  if (!graphic) return;
  // Caching must come first, as CacheGraphics empties startColors and would discard the entry made
  // below.
  if (!graphicsCached_) CacheGraphics();
  graphic->SetColor(defaultColor);
  startColors[graphic] = defaultColor;
}

void MButton::ResetButton() { Unpress(); }

void MButton::RegisterAs(const std::string& newId) {
  // Unregister works on the current id, so it has to run before id is overwritten. Changing from
  // one non-empty id to another leaves the old one in registeredIds_ for OnDestroy to drop.
  if (newId.empty()) Unregister();
  id = newId;
  if (id.empty()) return;
  hasRegistered = true;
  registeredIds_.insert(id);
  ObjectRegistry::Register(id, this, true);
}

void MButton::Unregister() {
  if (id.empty() || !hasRegistered) return;
  hasRegistered = false;
  registeredIds_.erase(id);
  ObjectRegistry::UnregisterSafe(this, id, false);
}

bool MButton::CanInteract() const {
  return HasFlag(flags, MButtonData::Flags::IgnoreInputReceivers) || UIUtils::CanInteract(gameObject());
}

void MButton::OnPointerClick(PointerEventData&) {}

void MButton::OnPointerDown(PointerEventData& e) {
  if (!CanInteract() || !interactable) return;
  startPressPosition = e.position;
  Press();
}

void MButton::OnPointerUp(PointerEventData&) {
  if (CanInteract() && state == State::Pressed && interactable) Unpress();
}

void MButton::OnPointerExit(PointerEventData&) {
  if (CanInteract() && state == State::Pressed && interactable) Unpress();
}

// --- MButton_Click

void MButton_Click::OnClickAdd(UIAction handler, bool oneTime) {
  if (!handler) return;
  OnClickEvent.Add(handler);
  if (oneTime) actionsToRemove.push_back(handler);
}

void MButton_Click::Init(const MButtonData& data) {
  ApplyChange(OnClickEvent, data);
  MButton::Init(data);
}

void MButton_Click::Refresh(const MButtonData& data) {
  // A refresh without an action leaves the handlers alone, whereas Init hands even an empty action
  // to ApplyChange.
  if (data.buttonAction) ApplyChange(OnClickEvent, data);
  MButton::Refresh(data);
}

void MButton_Click::SetBackgroundColor(Color color) {
  if (buttonFaceImage) {
    SetAndUpdateChildGraphics(buttonFaceImage.get(), color);
  } else {
    MButton::SetBackgroundColor(color);
  }
}

void MButton_Click::OnPointerClick(PointerEventData& e) {
  if (!CanInteract() || !interactable) return;
  if (engine::Vector2::Distance(e.position, startPressPosition) > TapDistance()) return;
  QA_TRACE(QaUiDump::NoteTap(gameObject()));
  OnClickEvent.Invoke();
  OnAdditionalClickEvent.Invoke();
  // Additional handlers last for one click, while those in OnClickEvent stay unless added as
  // one-time.
  OnAdditionalClickEvent.Clear();
  const std::vector<UIAction> handlers = OnClickEvent.items();
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
    auto found = std::find(actionsToRemove.begin(), actionsToRemove.end(), *it);
    if (found == actionsToRemove.end()) continue;
    OnClickEvent.Remove(*it);
    actionsToRemove.erase(found);
  }
}

// --- MButton_Hold

void MButton_Hold::Init(const MButtonData& data) {
  ApplyChange(OnHoldEvent, data);
  MButton::Init(data);
}

void MButton_Hold::Refresh(const MButtonData& data) {
  if (data.buttonAction) ApplyChange(OnHoldEvent, data);
  MButton::Refresh(data);
}

void MButton_Hold::OnPointerDown(PointerEventData&) {
  if (!CanInteract() || !interactable) return;
  // A fresh timer for each press restores the full clickDelay, which Update shortens during a
  // hold.
  timer = MTimer(clickDelay, false);
  OnHoldEvent.Invoke();
  Press();
}

void MButton_Hold::Update() {
  if (state != State::Pressed) return;
  // A button blocked or disabled while held is released here without another call.
  if (!interactable || !CanInteract()) {
    Unpress();
    return;
  }
  bool runOut = false;
  timer.Tick(runOut);
  if (!runOut) return;
  // Each repeat scales the next wait: a clickDelay of 0.5 with a factor of 0.8 repeats after 0.5,
  // then 0.4, then 0.32.
  timer.duration *= clickDelayFactor;
  timer.current = 0;
  OnHoldEvent.Invoke();
}

// --- MButton_Press

void MButton_Press::OnPressAdd(UIAction handler, bool oneTime) {
  if (!handler) return;
  OnPressEvent.Add(handler);
  if (oneTime) actionsToRemove.push_back(handler);
}

void MButton_Press::OnUnpressAdd(UIAction handler, bool oneTime) {
  if (!handler) return;
  OnUnpressEvent.Add(handler);
  if (oneTime) actionsToRemove.push_back(handler);
}

void MButton_Press::Init(const MButtonData& data) {
  ApplyChange(OnPressEvent, data);
  MButton::Init(data);
}

void MButton_Press::Refresh(const MButtonData& data) {
  if (data.buttonAction) ApplyChange(OnPressEvent, data);
  MButton::Refresh(data);
}

void MButton_Press::SetBackgroundColor(Color color) {
  if (!buttonFaceImage) {
    MButton::SetBackgroundColor(color);
    return;
  }
  SetAndUpdateChildGraphics(buttonFaceImage.get(), color);
  // buttonImage gets a darker shade with the same alpha: 1, 0.5, 0 becomes 0.7, 0.35, 0. A null
  // image is ignored by the callee.
  SetAndUpdateChildGraphics(buttonImage.get(), Color{0.7f * color.r, 0.7f * color.g, 0.7f * color.b, color.a});
}

bool MButton_Press::WithinTap(const PointerEventData& e) const {
  return CanInteract() && interactable &&
         engine::Vector2::Distance(e.position, startPressPosition) <= TapDistance();
}

void MButton_Press::OnPointerDown(PointerEventData& e) {
  MButton::OnPointerDown(e);
  // When the base call accepts the press it has just stored this position, so the distance is zero
  // and the handlers run at once.
  if (WithinTap(e)) Fire(OnPressEvent);
}

void MButton_Press::OnPointerUp(PointerEventData& e) {
  MButton::OnPointerUp(e);
  // WithinTap does not read state, so the unpress event still fires after the base call has
  // cleared it, and also when the pointer left and came back close to where it pressed.
  if (WithinTap(e)) Fire(OnUnpressEvent);
}
