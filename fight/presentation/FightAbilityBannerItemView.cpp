/*
 * Runs a fight banner from Show to its own destruction through two independent tasks: one fills in
 * texts and sprites, the other plays the show animation, waits, plays the hide animation and
 * destroys the object. Hide and OnDestroy cut the wait short by cancelling lifetimeCts. The
 * animations share seq, so starting one first kills the other, and the hide animation relies on
 * the slide targets and resting positions recorded by the show animation. Callbacks and tasks hold
 * a Ref to the banner, since it can be gone before they finish.
 */
#include "fight/presentation/FightAbilityBannerItemView.h"

#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "board/IHeroStorage.h"
#include "characters/DromakAbilitySO.h"
#include "core/VezaDB.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "fight/Fighter.h"

namespace {

constexpr const char* kBannerViewName = "FightAbilityBannerItemView";

}  // namespace

// Members left out of the list take their default initialisers. The copy thus gets a cancellation
// source of its own; with a shared one, hiding one banner would end the wait of the other.
FightAbilityBannerItemView::FightAbilityBannerItemView(const FightAbilityBannerItemView& other)
    : engine::Component(other),
      canvasGroup(other.canvasGroup),
      root(other.root),
      dromakIconBackground(other.dromakIconBackground),
      dromakIcon(other.dromakIcon),
      abilityIcon(other.abilityIcon),
      abilityName(other.abilityName) {}

void FightAbilityBannerItemView::Show(Fighter* caster, const DromakAbilitySO* ability,
                                      std::shared_ptr<IHeroStorage> heroStorageService,
                                      std::shared_ptr<IDromakVisualProvider> visualProvider) {
  heroStorage = std::move(heroStorageService);
  dromakVisualProvider = std::move(visualProvider);
  // The services are stored before this test, so a repeated Show replaces them but does not
  // restart the banner. isRunning is never cleared, which limits an object to one run.
  if (isRunning) return;
  if (!caster || !ability) {
    engine::Object::Destroy(&gameObject());
    return;
  }
  isRunning = true;
  slideFromRight = caster->isEnemy;
  const engine::Ref<FightAbilityBannerItemView> self(this);
  // Both tasks start side by side, so a slow portrait load delays neither the animation nor the
  // removal.
  ApplyDataAsync(self, engine::Ref<Fighter>(caster), ability).Forget();
  RunLifecycleAsync(self).Forget();
}

void FightAbilityBannerItemView::Hide() {
  if (isHiding) return;
  isHiding = true;
  if (!lifetimeCts->IsCancellationRequested()) lifetimeCts->Cancel();
}

// The ability and the caster are read only before the co_await, so neither has to outlive the
// portrait load. An exception is logged and ends just this task; the banner keeps whatever was
// already applied.
engine::Task<> FightAbilityBannerItemView::ApplyDataAsync(engine::Ref<FightAbilityBannerItemView> self,
                                                          engine::Ref<Fighter> caster,
                                                          const DromakAbilitySO* ability) {
  try {
    if (self->abilityName) self->abilityName->SetText(ability->NameLocalized());
    if (self->abilityIcon) {
      const std::shared_ptr<VezaDB> art = VezaDB::inst();
      const AbilityVisual* visual =
          art ? art->GetAbilityVisual(engine::Enum::ToString(ability->AbilityTypeType())) : nullptr;
      // With no art database, visual or sprite the icon object is switched off rather than left
      // showing an empty image.
      const bool shown = visual && visual->sprite;
      self->abilityIcon->SetSprite(shown ? visual->sprite : nullptr);
      self->abilityIcon->gameObject().SetActive(shown);
    }
    if (!caster) co_return;
    const DromakCard card = caster->DromakCard;
    if (self->dromakIconBackground) self->dromakIconBackground->SetColor(card.GetRarityColor());
    if (self->dromakIcon && self->dromakVisualProvider) {
      // Card ID -1 takes the hero's avatar when a hero storage is present: with HeroAvatar()
      // returning 7 the sprite asked for is "7". A card with ID 12 asks for "12", and -1 without a
      // storage stays "-1".
      const std::int32_t visualId = card.ID == -1 && self->heroStorage ? self->heroStorage->HeroAvatar() : card.ID;
      engine::Task<IDromakVisualProvider::SpriteRef> load =
          self->dromakVisualProvider->GetConcreteDromakCardSprite(std::to_string(visualId));
      const IDromakVisualProvider::SpriteRef portrait = co_await load;
      // The banner or its icon may have been destroyed during the load, so both are tested again.
      if (self && self->dromakIcon && portrait) self->dromakIcon->SetSprite(portrait);
    }
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[{0}] Failed to apply data. {1}", kBannerViewName, engine::ExceptionFullText(e)));
  }
}

engine::Task<> FightAbilityBannerItemView::RunLifecycleAsync(engine::Ref<FightAbilityBannerItemView> self) {
  try {
    self->PlayShowAnimation();
    // This copy keeps the cancellation source alive in the coroutine even if the banner is
    // destroyed during the wait.
    const std::shared_ptr<engine::CancellationTokenSource> lifetime = self->lifetimeCts;
    engine::Wait visible = engine::Delay(static_cast<double>(VisibleSeconds), engine::TimeKind::Scaled, lifetime->Token());
    try {
      co_await visible;
    } catch (const engine::OperationCanceled&) {
      // An early hide: straight on to the hide animation.
    }
    // OnDestroy cancels the same token as Hide, so a cancelled wait may also mean that no banner
    // is left to animate.
    if (self) {
      engine::tween::SequencePtr hiding = self->PlayHideAnimation();
      // The wait ends when the sequence is killed, so KillSequence called from OnDisable or
      // OnDestroy releases it as well.
      engine::Task<> hidden = hiding->AwaitForKill();
      co_await hidden;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[{0}] Lifecycle failed. {1}", kBannerViewName, engine::ExceptionFullText(e)));
  }
  // Placed after the catch, so a banner whose animation failed is still removed.
  if (self) engine::Object::Destroy(&self->gameObject());
}

// Without a canvas group the alpha reads as fully opaque and writes are dropped, so the tweens
// need no special case. Height and SetHeight treat a missing root likewise, reading 0.
float FightAbilityBannerItemView::Alpha() const { return canvasGroup ? canvasGroup->alpha : 1.0f; }

void FightAbilityBannerItemView::SetAlpha(float alpha) {
  if (canvasGroup) canvasGroup->alpha = alpha;
}

float FightAbilityBannerItemView::Height() const { return root ? root->sizeDelta().y : 0.0f; }

void FightAbilityBannerItemView::SetHeight(float value) {
  if (root) root->SetSizeDelta({root->sizeDelta().x, value});
}

engine::tween::SequencePtr FightAbilityBannerItemView::NewSequence() {
  engine::tween::SequencePtr sequence = engine::tween::MakeSequence();
  sequence->SetTarget(static_cast<const void*>(this));
  // The banners stacked under the same parent move with every step of a height change.
  const engine::Ref<FightAbilityBannerItemView> self(this);
  sequence->OnUpdate([self] {
    if (!self) return;
    if (auto* parent = dynamic_cast<engine::RectTransform*>(self->transform().parent()))
      engine::ui::CanvasUpdateRegistry::MarkLayoutForRebuild(*parent);
  });
  return sequence;
}

void FightAbilityBannerItemView::KillSequence() {
  if (!seq) return;
  // seq is emptied before Kill, so anything the kill sets off, such as the resumed lifecycle task,
  // finds no sequence to kill a second time.
  engine::tween::SequencePtr running = std::move(seq);
  seq.reset();
  running->Kill();
}

void FightAbilityBannerItemView::PlayShowAnimation() {
  KillSequence();
  slideTargets.clear();
  slideTargetXs.clear();
  if (root)
    for (engine::Transform* child : root->children())
      if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) {
        slideTargets.emplace_back(rect);
        slideTargetXs.push_back(rect->anchoredPosition().x);
      }
  // The full height has to be read before the next line sets it to 0, as it is the target of the
  // grow tween.
  height = Height();
  SetHeight(0);
  SetAlpha(0);
  const float offset = slideFromRight ? SlideOffset : -SlideOffset;
  for (std::size_t i = 0; i < slideTargets.size(); ++i) {
    const engine::Vector2 at = slideTargets[i]->anchoredPosition();
    // A part resting at x = 20 starts at 80 for an enemy caster and at -40 otherwise, then slides
    // back to the recorded 20.
    slideTargets[i]->SetAnchoredPosition({slideTargetXs[i] + offset, at.y});
  }
  const engine::Ref<FightAbilityBannerItemView> self(this);
  seq = NewSequence();
  auto grow = engine::tween::To([self] { return self ? self->Height() : 0.0f; },
                                [self](float h) {
                                  if (self) self->SetHeight(h);
                                },
                                height, GrowSeconds);
  grow->SetEase(engine::tween::Ease::InOutSine);
  seq->Append(grow);
  auto fadeIn = engine::tween::To([self] { return self ? self->Alpha() : 1.0f; },
                                  [self](float a) {
                                    if (self) self->SetAlpha(a);
                                  },
                                  1.0f, GrowSeconds);
  fadeIn->SetEase(engine::tween::Ease::InOutSine);
  seq->Join(fadeIn);
  for (std::size_t i = 0; i < slideTargets.size(); ++i) {
    auto slide = engine::tween::DOAnchorPosX(*slideTargets[i], slideTargetXs[i], GrowSeconds);
    slide->SetEase(engine::tween::Ease::OutCubic);
    seq->Join(slide);
  }
  auto settle = engine::tween::To([self] { return self ? self->Alpha() : 1.0f; },
                                  [self](float a) {
                                    if (self) self->SetAlpha(a);
                                  },
                                  0.75f, SettleSeconds);
  settle->SetEase(engine::tween::Ease::InSine);
  seq->Append(settle);
}

// Fade, shrink and slides all run side by side for HideSeconds, each starting from the current
// value. After an early hide, a part still on its way in goes on to its recorded resting x while
// the banner closes.
engine::tween::SequencePtr FightAbilityBannerItemView::PlayHideAnimation() {
  KillSequence();
  const engine::Ref<FightAbilityBannerItemView> self(this);
  seq = NewSequence();
  for (std::size_t i = 0; i < slideTargets.size(); ++i) {
    // Unlike in the show animation, time has passed since the targets were collected, so a part
    // may have been destroyed.
    if (!slideTargets[i]) continue;
    auto slide = engine::tween::DOAnchorPosX(*slideTargets[i], slideTargetXs[i], HideSeconds);
    slide->SetEase(engine::tween::Ease::OutCubic);
    seq->Join(slide);
  }
  auto fade = engine::tween::To([self] { return self ? self->Alpha() : 0.0f; },
                                [self](float a) {
                                  if (self) self->SetAlpha(a);
                                },
                                0.0f, HideSeconds);
  fade->SetEase(engine::tween::Ease::InOutSine);
  seq->Join(fade);
  auto shrink = engine::tween::To([self] { return self ? self->Height() : 0.0f; },
                                  [self](float h) {
                                    if (self) self->SetHeight(h);
                                  },
                                  0.0f, HideSeconds);
  shrink->SetEase(engine::tween::Ease::InOutSine);
  seq->Join(shrink);
  return seq;
}

// Stops the animation but leaves the lifetime token uncancelled, so disabling the banner does not
// count as a hide request.
void FightAbilityBannerItemView::OnDisable() { KillSequence(); }

void FightAbilityBannerItemView::OnDestroy() {
  KillSequence();
  if (!lifetimeCts->IsCancellationRequested()) lifetimeCts->Cancel();
}
