/*
 * Draws the rank-up panel from one RankUpViewData and turns button clicks into events for whoever
 * subscribed. Show activates the object, hooks up the back key and draws; Draw can then be
 * repeated while the panel is open. Each draw overwrites the parts that are set and rebuilds the
 * stat rows from nothing, so no shard state is kept here between draws.
 */
#include "characters/shards/DromakRankUpView.h"

#include <algorithm>
#include <string>

#include "characters/shards/RankUpViewData.h"
#include "characters/shards/StarContainerView.h"
#include "characters/shards/StatItemView.h"
#include "core/MFormat.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/UIBackKey.h"

namespace {

std::string RankUpShort(std::int32_t value) {
  return MFormat::SplitThousands(value, true);
}

}  // namespace

void DromakRankUpView::WireButtons() {
  engine::Ref<DromakRankUpView> self(this);
  // An unset button is skipped. The click handler carries its own reference to the view and tests
  // it on each click before raising the event.
  auto wire = [&self](const engine::Ref<MButton_Click>& button, engine::Event<> DromakRankUpView::*event) {
    if (!button) return;
    button->OnClickSet([self, event] {
      if (self) ((*self).*event).Raise();
    });
  };
  wire(_upgradeButton, &DromakRankUpView::OnUpgradeClicked);
  wire(_exchangeButton, &DromakRankUpView::OnExchangeClicked);
  wire(_closeButton, &DromakRankUpView::OnCloseClicked);
}

void DromakRankUpView::OnDestroy() {
  OnUpgradeClicked.Clear();
  OnExchangeClicked.Clear();
  OnCloseClicked.Clear();
}

void DromakRankUpView::Show(const RankUpViewData& data) {
  gameObject().SetActive(true);
  // Over the character window, the back key closes the panel alone, as its close button does.
  UIBackKey& back = UIBackKey::On(gameObject());
  back.clickButton = _closeButton;
  back.Opened();
  Draw(data);
}

void DromakRankUpView::Hide() {
  // The component is looked up, not created, so hiding a panel that has none just deactivates the
  // object.
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
  gameObject().SetActive(false);
}

void DromakRankUpView::Draw(const RankUpViewData& data) {
  // The character's shard icon is its portrait.
  for (engine::ui::Image* image : {_portrait.get(), _dromakShardIcon.get()}) {
    if (!image) continue;
    image->SetSprite(data.PortraitSprite);
    // Without a portrait the image is switched off, so that no blank rectangle is drawn.
    image->SetEnabled(data.PortraitSprite != nullptr);
  }
  for (engine::ui::Image* image :
       {_rarityBackground.get(), _dromakShardBackground.get(), _universalShardBackground.get()})
    if (image) image->SetColor(data.RarityColor);
  if (_starContainer) _starContainer->Draw(data.Rank, data.RankSegment, data.MaxRank, data.CanUpgrade);
  if (_rankText) _rankText->SetText(std::to_string(data.Rank));
  if (_shardsSlider) {
    _shardsSlider->SetMinValue(0);
    // The maximum is at least 1, so the slider never gets an empty range. With a StepCost of 0 it
    // runs from 0 to 1 and stands at 0. With 45 shards and a cost of 30 the value is capped at 30,
    // a full bar.
    _shardsSlider->SetMaxValue(static_cast<float>(data.StepCost < 2 ? 1 : data.StepCost));
    _shardsSlider->SetValueWithoutNotify(static_cast<float>(std::min(data.DromakShards, data.StepCost)));
  }
  // Unlike the slider, the text shows the uncapped count, so 45 shards against a cost of 30 stay
  // visible as such.
  if (_shardsText) _shardsText->SetText(RankUpShort(data.DromakShards) + "/" + RankUpShort(data.StepCost));
  if (_upgradeCostText) _upgradeCostText->SetText(RankUpShort(data.StepCost));
  if (_universalShardsText) _universalShardsText->SetText(RankUpShort(data.UniversalShards));
  if (_upgradeButton) _upgradeButton->gameObject().SetActive(!data.IsMaxRank);
  DrawStats(data);
}

void DromakRankUpView::DrawStats(const RankUpViewData& data) {
  // Old rows go before the early return below; otherwise a draw with no stats would leave the
  // previous rows standing.
  for (const engine::Ref<StatItemView>& row : _statRows)
    if (row) engine::Object::Destroy(&row->gameObject());
  _statRows.clear();
  if (!_statItemPrefab.IsValid() || !_statsContainer || data.Stats.empty()) return;
  for (const StatItemViewData& stat : data.Stats) {
    engine::GameObject& made = engine::Instantiate(_statItemPrefab, _statsContainer.get());
    // The row component is looked for on the root first and then among its children.
    StatItemView* row = made.GetComponent<StatItemView>();
    if (!row) row = made.GetComponentInChildren<StatItemView>(true);
    if (!row) continue;
    row->Draw(stat);
    _statRows.emplace_back(row);
  }
}
