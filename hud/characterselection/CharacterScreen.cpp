/*
 * Runs the hero choice as a ring of portraits turned by scroll buttons or swipes. Input only
 * changes a running position; Update moves a spring towards its target and places, scales, tints
 * and orders the portraits, while the position folded into an index picks the texts and the lit
 * plane. Confirming applies that index to the hero storage at once, or keeps it pending until
 * immediate apply is enabled. A hero character that is already set is not replaced. Draw must have
 * made the portraits before a choice can be confirmed.
 */
#include "hud/characterselection/CharacterScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/format.h>

#include "board/Game.h"
#include "board/IHeroStorage.h"
#include "board/dialogue/DialogueWindow.h"
#include "characters/IDromakLocalizationProvider.h"
#include "core/MouseSwipeDetector.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/screens/HeroSelectDrawer.h"

namespace CharacterSelection {

void CharacterScreen::Construct(std::shared_ptr<IHeroStorage> heroStorage,
                                std::shared_ptr<IDromakLocalizationProvider> dromakLocalizationProvider) {
  heroStorage_ = std::move(heroStorage);
  dromakLocalizationProvider_ = std::move(dromakLocalizationProvider);
}

// Folds any position into 0 to n - 1, or 0 without portraits. The % operator keeps the sign, so n
// is added before the second one: with n = 5, position -7 gives -2, then 3, and position 7 gives
// 2, then 7 % 5 = 2.
int CharacterScreen::normalizedPosition() const {
  const int n = static_cast<int>(drawers.size());
  return n == 0 ? 0 : (n + currentPosition % n) % n;
}

// Places an item on a strip centred on 0 and count * distance wide; past one edge it comes back in
// at the other. With 5 items 100 apart the edges are -250 and 250: offset 0 and index 4 give 400,
// which becomes -250 + fmod(650, 500) = -100, one step left of index 0.
float CharacterScreen::WrappedX(float offset, int index, int count, float distance) {
  float x = (offset + static_cast<float>(index)) * distance;
  const float lo = -static_cast<float>(count) / 2 * distance;
  const float hi = static_cast<float>(count) / 2 * distance;
  // Without items or distance the strip has no width, and fmod by zero would give NaN.
  if (hi <= lo) return x;
  if (x > hi)
    x = lo + std::fmod(x - lo, hi - lo);
  else if (x < lo)
    x = hi - std::fmod(hi - x, hi - lo);
  return x;
}

std::string HeroChoiceLabel::ScriptLabel() const {
  std::string label = buttonText ? buttonText->text() : std::string();
  // The space goes in only between two non-empty parts, so a missing one leaves no gap.
  if (heroNameText && !heroNameText->text().empty()) label += (label.empty() ? "" : " ") + heroNameText->text();
  return label;
}

void CharacterScreen::Init() {
  UIScreen::Init();
  for (std::size_t i = 0; i < scrollButtons.size() && i < 2; ++i) {
    MButton_Click* button = scrollButtons[i].get();
    if (!button) continue;
    const int step = scrollDirections[i];
    button->OnClickSet([self = engine::Ref<CharacterScreen>(this), step] {
      if (self) self->Scroll(step);
    });
    // The choice stays usable while a tutorial holds the input.
    button->SetFlags(MButtonData::Flags::IgnoreInputReceivers);
  }
  // The spring starts at its target, so the ring doesn't slide into place on the first frame.
  spring.ResetState(springTargetPosition());
  if (confirmButton) {
    confirmButton->OnClickSet([self = engine::Ref<CharacterScreen>(this)] {
      if (self) self->Confirm();
    });
    confirmButton->SetFlags(MButtonData::Flags::IgnoreInputReceivers);
  }
}

MouseSwipeDetector* CharacterScreen::BoardSwipes() {
  Game* game = Game::inst.get();
  return game ? game->swipeDetector.get() : nullptr;
}

// No base step: the choice opens without the opening sound.
void CharacterScreen::OnShow() {
  // The detector is remembered, so a repeated OnShow doesn't subscribe twice and OnHide leaves the
  // same one even if the game has another by then.
  if (MouseSwipeDetector* swipes = BoardSwipes(); swipes && !subscribedSwipes_) {
    swipes->OnSwipe.Subscribe(this, &CharacterScreen::SwipeDetector_OnSwipe);
    subscribedSwipes_ = swipes;
  }
  Draw();
}

void CharacterScreen::OnHide() {
  UIScreen::OnHide();
  if (subscribedSwipes_) subscribedSwipes_->OnSwipe.UnsubscribeAll(this);
  subscribedSwipes_ = nullptr;
}

void CharacterScreen::Scroll(int dir) {
  // The position is not folded here: with five portraits a step from 4 leads to 5, and only
  // normalizedPosition turns that into index 0.
  currentPosition += dir;
  DrawInfo();
}

// A swipe to the right brings the previous portrait to the centre, to the left the next one.
void CharacterScreen::SwipeDetector_OnSwipe(const SwipeData& swipe) {
  if (swipe.direction.x == 0) return;
  currentPosition -= swipe.direction.x;
  DrawInfo();
}

void CharacterScreen::Confirm() {
  // Without portraits the index would still read 0 and pass for a choice, so nothing is confirmed
  // and the screen stays open.
  if (drawers.empty()) return;
  if (immediateApplyEnabled)
    ApplySelection(normalizedPosition());
  else
    pendingSkinId = normalizedPosition();
  Show(false);
}

// A choice confirmed earlier is applied now, so the confirmation and this call may come in either
// order.
void CharacterScreen::EnableImmediateApply() {
  immediateApplyEnabled = true;
  ApplyPendingSelection();
}

void CharacterScreen::ApplyPendingSelection() {
  if (pendingSkinId == -1) return;
  // The pending id is cleared before it is applied, so a listener that leads back here finds
  // nothing left to apply.
  const int id = std::exchange(pendingSkinId, -1);
  ApplySelection(id);
}

void CharacterScreen::ApplySelection(int skinId) {
  if (!heroStorage_) return;
  // The value -1 stands for no character yet. With any other the first choice stands, and
  // OnCharacterSelected is not raised.
  if (heroStorage_->HeroCharacter() != -1) {
    engine::Log::Info(fmt::format("CharacterScreen: selection {0} skipped, hero already set to {1}", skinId,
                                  heroStorage_->HeroCharacter()));
    return;
  }
  const std::string name =
      dromakLocalizationProvider_ ? dromakLocalizationProvider_->GetHeroNameLocalizedById(skinId) : std::string();
  // The storage is filled before the HUD, the listeners and the dialogue are told, so they can
  // read the new hero from it.
  heroStorage_->SetHeroCharacter(skinId);
  heroStorage_->SetHeroName(name);
  if (GameUI* hud = GameUI::inst()) hud->DrawAvatar();
  OnCharacterSelected.Raise(name);
  if (OverlayUI* overlay = OverlayUI::Current(); overlay && overlay->dialogueWindow)
    overlay->dialogueWindow->RenderCurrentCharacterData();
}

void CharacterScreen::Draw() {
  for (auto& plane : choicePlanes)
    if (plane) engine::Object::Destroy(plane->gameObject());
  choicePlanes.clear();
  for (auto& drawer : drawers)
    if (drawer) engine::Object::Destroy(drawer->gameObject());
  drawers.clear();
  // Its keys are the drawers just destroyed, so it is emptied along with them.
  drawersDst.clear();
  // The place in heroIcons is also the ring index and the id used for the texts and the storage,
  // so reordering the icons changes which hero a portrait selects.
  for (const auto& icon : heroIcons) {
    if (drawerPrefab && characterDrawerContainerT) {
      HeroSelectDrawer& drawer = engine::Instantiate(*drawerPrefab, characterDrawerContainerT.get());
      drawer.gameObject().SetActive(true);
      drawer.Draw(icon);
      drawers.emplace_back(&drawer);
    }
    if (choicePlanePrefab && choicePlaneContainer) {
      engine::ui::Image& plane = engine::Instantiate(*choicePlanePrefab, choicePlaneContainer.get());
      plane.gameObject().SetActive(true);
      choicePlanes.emplace_back(&plane);
    }
  }
  DrawInfo();
}

void CharacterScreen::DrawInfo() {
  const int id = normalizedPosition();
  if (dromakLocalizationProvider_) {
    if (heroNameText) heroNameText->SetText(dromakLocalizationProvider_->GetHeroNameLocalizedById(id));
    if (heroDescrText) heroDescrText->SetText(dromakLocalizationProvider_->GetHeroDescLocalizedById(id));
  }
  for (std::size_t i = 0; i < choicePlanes.size(); ++i) {
    engine::ui::Image* plane = choicePlanes[i].get();
    if (!plane) continue;
    engine::Color color = plane->color();
    // Only the alpha changes: index 2 sets plane 2 to 1 and the others to 0.3, each keeping its
    // own colour.
    color.a = static_cast<int>(i) == id ? 1.0f : 0.3f;
    plane->SetColor(color);
  }
}

void CharacterScreen::Update() {
  if (!rootIsActive()) return;
  spring.Tick(engine::Time::deltaTime(), springTargetPosition());
  const int n = static_cast<int>(drawers.size());
  // At least 1, because positions are divided by it below.
  const float width = static_cast<float>(std::max(engine::Screen::width(), 1));
  // Half a sine plus a half swings between 0 and 1. The argument grows by pi in each bobDuration,
  // so a full swing takes two of them.
  const float pulse = 0.5f * std::sin(engine::Time::realtimeSinceStartup() * std::numbers::pi_v<float> / bobDuration) + 0.5f;
  // Both are kept from frame to frame (the drawers change only on a draw), so a frame allocates nothing.
  std::vector<std::pair<float, HeroSelectDrawer*>>& order = drawOrder_;
  order.clear();
  for (int i = 0; i < n; ++i) {
    HeroSelectDrawer* drawer = drawers[static_cast<std::size_t>(i)].get();
    if (!drawer) continue;
    engine::RectTransform* rt = drawer->gameObject().rectTransform();
    if (!rt) continue;
    const float x = WrappedX(spring.position(), i, n, itemsDistance);
    // The share of the screen's width, 0.5 at the centre. It is read before the portrait moves, so
    // scale and tint follow the place left by the previous frame.
    const float t = rt->position().x / width;
    rt->SetAnchoredPosition({x, posY});
    float scale = scaleCurve.Evaluate(t) + bobForce * pulse * bobAnimationForceCurve.Evaluate(t);
    // The size is kept to whole pixels, so the slow bob changes the picture (and costs a drawn frame) only
    // when it grows or shrinks by a pixel, not on every frame by a fraction of one.
    const float current = rt->localScale().x;
    if (current > 0) {
      const auto corners = rt->GetWorldCorners();
      // The corners include the current scale, so dividing by it gives the width in pixels at
      // scale 1. With a unit of 200 a scale of 1.013 means 202.6 pixels, rounded to 203, and
      // becomes 1.015. A scale of 0 can't be divided out and skips the rounding.
      const float unit = std::abs(corners[2].x - corners[0].x) / current;
      if (unit >= 1) scale = std::round(scale * unit) / unit;
    }
    rt->SetLocalScale({scale, scale, scale});
    drawer->SetColor(gradient.Evaluate(t));
    // This is 0 at the centre and 1 at either screen edge; t = 0.25 gives 0.5.
    const float distance = std::abs((t - 0.5f) * 2);
    drawersDst[drawer] = distance;
    order.emplace_back(distance, drawer);
  }
  // The nearest goes first to the front of the siblings, so it ends last and is drawn on top. An insertion
  // sort keeps equal distances in drawer order, as a stable sort would, without the buffer one allocates.
  for (std::size_t i = 1; i < order.size(); ++i)
    for (std::size_t j = i; j > 0 && order[j].first < order[j - 1].first; --j) std::swap(order[j], order[j - 1]);
  for (auto& [distance, drawer] : order) drawer->transform().SetAsFirstSibling();
}

}  // namespace CharacterSelection
