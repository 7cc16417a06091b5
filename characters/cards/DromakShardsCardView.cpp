/*
 * Draw turns one optional progress record into one state of the strip: power and stars, a summon
 * button, a shards bar, or the plain look that Hide leaves. Draw and Hide set the active state of
 * each assigned part, so a reused strip keeps nothing from its previous character. Taps travel the
 * other way, from the button through OnSummonClicked to the listeners.
 */
#include "characters/cards/DromakShardsCardView.h"

#include <algorithm>

#include "characters/shards/StarContainerView.h"
#include "core/MFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"

void DromakShardsCardView::Awake() {
  if (!_summonButton) return;
  engine::Ref<DromakShardsCardView> self(this);
  _summonButton->OnClickSet([self] {
    if (self) self->OnSummonClicked.Raise();
  });
}

void DromakShardsCardView::OnDestroy() { OnSummonClicked.Clear(); }

void DromakShardsCardView::Hide() {
  if (_lockedGroup) _lockedGroup->SetAlpha(1);
  if (_powerRoot) _powerRoot->SetActive(true);
  if (_progressRoot) _progressRoot->SetActive(false);
  if (_starContainer) _starContainer->gameObject().SetActive(false);
  if (_summonButton) _summonButton->gameObject().SetActive(false);
}

void DromakShardsCardView::Draw(const std::optional<DromakRankProgress>& progress) {
  if (!progress) {
    Hide();
    return;
  }
  const bool locked = !progress->IsUnlocked;
  if (_lockedGroup) _lockedGroup->SetAlpha(locked ? _lockedAlpha : 1);
  if (_powerRoot) _powerRoot->SetActive(!locked);
  if (_starContainer) {
    _starContainer->gameObject().SetActive(!locked);
    if (!locked)
      _starContainer->Draw(progress->Rank, progress->RankSegment, progress->MaxRank, progress->CanUpgrade);
  }
  const bool summonable = locked && progress->CanUpgrade;
  if (_summonButton) _summonButton->gameObject().SetActive(summonable);
  // A locked character with a step cost of 0 shows neither bar nor button.
  const bool showProgress = locked && !summonable && progress->StepCost >= 1;
  if (_progressRoot) _progressRoot->SetActive(showProgress);
  if (!showProgress) return;
  if (_progressSlider) {
    _progressSlider->SetMinValue(0);
    _progressSlider->SetMaxValue(static_cast<float>(std::max(progress->StepCost, 1)));
    // The bar stops at the cost while the text does not: 70 shards against 50 set the slider to 50
    // and print 70/50.
    _progressSlider->SetValueWithoutNotify(static_cast<float>(std::min(progress->DromakShards, progress->StepCost)));
  }
  if (_progressText)
    _progressText->SetText(MFormat::SplitThousands(progress->DromakShards, true) + "/" +
                           MFormat::SplitThousands(progress->StepCost, true));
}
