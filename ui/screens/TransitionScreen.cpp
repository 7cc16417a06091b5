/*
 * Plays a fade whose clip events drive the screen's state. Fade shows the screen, stores the
 * caller's callbacks, applies the colours and starts the clip; after that AfterStart permits
 * skipping, BeforeEnd runs the caller's OnFinished and End hides the screen. A permitted tap takes
 * a short cut to the last two steps. Hiding by either route stops the animator and withdraws the
 * permission to skip.
 */
#include "ui/screens/TransitionScreen.h"

#include <fmt/format.h>

#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/IFightLocalizationProvider.h"
#include "ui/OverlayUI.h"
#include "ui/UIEventsListener.h"

void TransitionScreen::Awake() {
  // The clip event's integer is cast straight to the enum, so the clips must use its numbers: 1
  // for AfterStart, 2 for BeforeEnd, 3 for End.
  OnAnimationEvent("AnimationEvent", [this](const engine::AnimationEvent& e) {
    AnimationEvent(static_cast<TransitionAnimationEvent>(e.intParameter));
  });
  UIScreen::Awake();
}

void TransitionScreen::Init() {
  UIScreen::Init();
  if (!eventListener) return;
  const engine::Ref<TransitionScreen> self(this);
  eventListener->OnClickEvent.Subscribe([self](engine::ui::PointerEventData&) {
    // CanSkip is asked at each tap, so the caller's answer may change during the fade;
    // canSkipInternal also refuses taps before AfterStart.
    if (!self || !self->CanSkip || !self->CanSkip() || !self->canSkipInternal) return;
    // Hiding comes first so that a callback which starts another Fade does not have its new
    // transition hidden here. OnHide leaves OnFinished alone, so the callback is still there to
    // run.
    self->Show(false);
    self->RunOnFinished();
  });
}

void TransitionScreen::RunOnFinished() {
  // Once: whichever of the skip tap and the end event comes first.
  std::function<void()> finished = std::move(OnFinished);
  // A moved-from std::function has an unspecified value, hence the explicit null. Clearing before
  // the call also lets the callback start a new Fade and keep the OnFinished it sets.
  OnFinished = nullptr;
  if (finished) finished();
}

void TransitionScreen::Fade(TransitionArgs args) {
  Show(true);
  // An empty CanSkip is replaced by one that answers false, so it means the fade cannot be
  // skipped.
  CanSkip = args.CanSkip ? std::move(args.CanSkip) : [] { return false; };
  canSkipInternal = false;
  OnFinished = std::move(args.OnFinished);
  if (titleText) titleText->SetText(args.title);
  if (contentGroup) contentGroup->SetAlpha(args.drawContent() ? 1.0f : 0.0f);
  // Without a picture the image keeps its last sprite, hidden by the alpha.
  if (args.drawContent() && contentImage) contentImage->SetSprite(args.sprite);

  const ColorPalette* palette = nullptr;
  // The first entry of the wanted type wins; later duplicates are ignored.
  for (const auto& [type, colors] : palettes)
    if (type == args.palette) {
      palette = &colors;
      break;
    }
  if (!palette) {
    engine::Log::Warning(fmt::format("[TransitionScreen] No palette {}: the colours stay as they are",
                                     engine::Enum::ToString(args.palette)));
  } else {
    if (palette->colors.size() < imagesToColor.size())
      engine::Log::Warning(fmt::format("[TransitionScreen] Palette {} has {} colours for {} graphics",
                                       engine::Enum::ToString(args.palette), palette->colors.size(),
                                       imagesToColor.size()));
    // Stops at the shorter list: 3 colours for 5 graphics paint the first three and leave the
    // other two as they were.
    for (std::size_t i = 0; i < imagesToColor.size() && i < palette->colors.size(); ++i)
      if (imagesToColor[i]) imagesToColor[i]->SetColor(palette->colors[i]);
  }
  if (!animator) return;
  animator->SetEnabled(true);
  // Every direction but In, None included, plays the fade-out.
  animator->Play(args.direction == TransitionDireciton::In ? "fade_in" : "fade_out", 0, 0);
}

void TransitionScreen::AnimationEvent(TransitionAnimationEvent e) {
  engine::Log::Info(fmt::format("Transition Anim Event: {}", engine::Enum::ToString(e)));
  switch (e) {
    case TransitionAnimationEvent::End:
      // End just hides the screen, so a clip has to raise BeforeEnd for OnFinished to run without
      // a skip.
      Show(false);
      break;
    case TransitionAnimationEvent::BeforeEnd:
      RunOnFinished();
      break;
    case TransitionAnimationEvent::AfterStart:
      canSkipInternal = true;
      break;
    case TransitionAnimationEvent::None:
      break;
  }
}

void TransitionScreen::OnHide() {
  // Also releases whatever the caller's function had captured.
  CanSkip = [] { return false; };
  if (animator) animator->SetEnabled(false);
  UIScreen::OnHide();
}

void TransitionScreen::WindowTest_Transition(int variation) {
  TransitionScreen* screen = OverlayUI::inst().transitionScreen.get();
  if (!screen) return;
  TransitionArgs args;
  args.direction = TransitionDireciton::In;
  args.palette = variation != 0 ? TransitionScreenPaletteType::Green : TransitionScreenPaletteType::Red;
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto texts = locator ? locator->Get<IFightLocalizationProvider>() : nullptr;
  args.title = texts ? texts->TransitionFightWinLocalized() : "#Main/transition.fight.win#";
  // If the database is absent the sprite stays null, and Fade then makes the picture transparent.
  if (const auto db = VezaDB::inst(); variation != 0 && db) args.sprite = db->testTransitionSprite;
  screen->Fade(std::move(args));
}
