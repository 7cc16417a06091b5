/*
 * Fills a UI panel from a list of loosely typed values, sending each to the next free image, text,
 * button or progress bar slot by its type. Init and Refresh share Fill, which resets the four
 * counters and passes the values one by one to Take; Take picks the slot through Next. The init
 * flag matters only to buttons, which are either initialised or refreshed. A separate progress
 * image is driven directly by the setters further down.
 */
#include "ui/drawers/MDrawer.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/MButtonData.h"
#include "ui/drawers/MProgressbar.h"
#include "ui/drawers/ProgressBarColorFlash.h"

void MDrawer::Init(const Values& objects) {
  if (rootT) rootT->gameObject().SetActive(false);
  Fill(objects, true);
}

void MDrawer::Refresh(const Values& objects) {
  Fill(objects, false);
}

void MDrawer::Draw() {
  if (rootT) rootT->gameObject().SetActive(true);
}

void MDrawer::Fill(const Values& objects, bool init) {
  // Counting restarts with every fill, so a value's slot depends only on its place among values of
  // the same kind. Slots that the list does not reach keep their earlier contents.
  imageArrayCounter = 0;
  textArrayCounter = 0;
  buttonArrayCounter = 0;
  progressbarArrayCounter = 0;
  for (const std::any& value : objects)
    if (value.has_value()) Take(value, init);
}

// Takes the slot at the counter and moves the counter on, even when the slot is empty, so later
// values keep their places. The index is not checked here: callers must first make sure that a
// slot is free.
template <typename T>
T* MDrawer::Next(const std::vector<engine::Ref<T>>& slots, int& counter, const char* kind) {
  const int index = counter++;
  T* slot = slots[static_cast<std::size_t>(index)].get();
  if (!slot)
    engine::Log::Error("[MDrawer] '" + gameObject().name() + "': " + kind + " slot " + std::to_string(index) +
                       " is missing from the template");
  return slot;
}

void MDrawer::Take(const std::any& value, bool init) {
  // Both flags are read before any slot is taken. They stay valid because each value uses at most
  // one slot.
  const bool imageFree = HasFree(imageArray.size(), imageArrayCounter);
  const bool textFree = HasFree(textArray.size(), textArrayCounter);
  // std::any_cast matches the exact stored type and converts nothing. An int 1, for example, is
  // neither float nor double and falls through to the end without effect.
  if (const auto* sprite = std::any_cast<std::shared_ptr<engine::Sprite>>(&value)) {
    if (*sprite && imageFree)
      if (auto* image = Next(imageArray, imageArrayCounter, "image")) image->SetSprite(*sprite);
    return;
  }
  if (const auto* data = std::any_cast<ImageData>(&value)) {
    if (!imageFree) return;
    if (auto* image = Next(imageArray, imageArrayCounter, "image")) {
      // Unlike a bare null sprite, which takes no slot, image data without a sprite still uses one
      // and recolours the picture already there.
      if (data->sprite) image->SetSprite(data->sprite);
      image->SetColor(data->color);
      // Without a fill method the draw type and fill amount in the data are ignored, and the image
      // keeps its own.
      if (data->fillMethod) {
        image->type = data->type;
        image->fillMethod = *data->fillMethod;
        image->SetFillAmount(data->fillAmount);
      }
    }
    return;
  }
  const std::string* text = std::any_cast<std::string>(&value);
  std::string literal;
  if (const auto* chars = std::any_cast<const char*>(&value)) {
    if (!*chars) return;
    // The copy is declared outside this block because text points to it and is read after the
    // block ends.
    literal = *chars;
    text = &literal;
  }
  if (text) {
    if (textFree)
      if (auto* label = Next(textArray, textArrayCounter, "text")) label->SetText(*text);
    return;
  }
  if (const auto* data = std::any_cast<TextData>(&value)) {
    if (!textFree) return;
    if (auto* label = Next(textArray, textArrayCounter, "text")) {
      label->SetText(data->text);
      // Without a colour the label keeps its current one, which may come from an earlier fill.
      if (data->color) {
        label->SetColor(*data->color);
        label->SetAllDirty();
      }
    }
    return;
  }
  if (const auto* data = std::any_cast<MButtonData>(&value)) {
    if (!HasFree(buttonArray.size(), buttonArrayCounter)) return;
    if (auto* button = Next(buttonArray, buttonArrayCounter, "button"))
      init ? button->Init(*data) : button->Refresh(*data);
    return;
  }
  std::optional<float> progress;
  if (const auto* f = std::any_cast<float>(&value)) progress = *f;
  if (const auto* d = std::any_cast<double>(&value)) progress = static_cast<float>(*d);
  // Both number types end up as one float, so a double loses precision here; the value is passed
  // on without clamping.
  if (progress && HasFree(progressbarArray.size(), progressbarArrayCounter))
    if (auto* bar = Next(progressbarArray, progressbarArrayCounter, "progress bar")) bar->SetValue(*progress);
}

MButton* MDrawer::GetButton(int index) const {
  // An index out of range throws std::out_of_range, and so does a negative one, since the cast
  // turns it into a huge value. A slot that exists but is empty gives null.
  return buttonArray.at(static_cast<std::size_t>(index)).get();
}

void MDrawer::SetProgress(float value) {
  if (_progressbarImage) _progressbarImage->SetFillAmount(value);
}

void MDrawer::SetProgressColor(engine::Color color) {
  if (_progressbarImage) _progressbarImage->SetColor(color);
}

void MDrawer::SetProgressbarColor(engine::Color color) {
  // The new colour is written before the flash is started.
  SetProgressColor(color);
  if (_pColFlasher) _pColFlasher->AnimateProgress();
}

engine::RectTransform* MDrawer::rectTransform() const {
  // Null when the template sets no root, so callers have to check the result.
  return rootT.get();
}

void MDrawerWithEffect::SetEffectActive(bool isActive) {
  if (visualEffect) visualEffect->SetActive(isActive);
}

bool MDrawerWithEffect::IsEffectActive() const {
  return visualEffect && visualEffect->activeSelf();
}
