/*
 * Builds one card drawer per card from a template and ties its taps to the view's events, which
 * carry the card's ID. Setup keeps the three queries and replaces the old drawers with new ones in
 * sorted order; later updates find a drawer by card ID and do nothing when there is none.
 * SetDromakHealth asks the stored queries again for life and selection, so their answers have to
 * be up to date before it is called.
 */
#include "features/raids/ui/DromakDeckView.h"

#include <algorithm>
#include <utility>

#include "characters/DromakCardDrawerData.h"
#include "characters/DromakCardSlot.h"
#include "characters/cards/FightDromakCardDrawerWithHealth.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "ui/MButton.h"
#include "startup/foundation/GameConfigSO.h"

namespace {

void SetHealth(FightDromakCardDrawerWithHealth& drawer, float health) {
  drawer.SetHealthValue(std::clamp(health, 0.0f, 1.0f));
}

// A knocked-out card is shaded and offers its revive; a living one neither.
void DrawAlive(FightDromakCardDrawerWithHealth& drawer, bool alive) {
  if (alive)
    drawer.ClearDead();
  else
    drawer.DrawDead();
  if (drawer._reviveButton) drawer._reviveButton->gameObject().SetActive(!alive);
}

}  // namespace

bool DromakDeckView::Tester() { return GameConfigSO::inUse && GameConfigSO::inUse->IAmTester; }

void DromakDeckView::OnDestroy() {
  OnDromakCardClicked.Clear();
  OnReviveButtonClicked.Clear();
  OnDromakInfoClicked.Clear();
}

void DromakDeckView::Setup(const std::vector<DromakCard>& availableCards, std::int32_t,
                           std::function<bool(std::int32_t)> isDromakAlive,
                           std::function<bool(std::int32_t)> isDromakSelected,
                           std::function<float(std::int32_t)> getDromakHealth) {
  _isDromakAlive = std::move(isDromakAlive);
  _isDromakSelected = std::move(isDromakSelected);
  _getDromakHealth = std::move(getDromakHealth);
  // Only the drawers go here; the queries stored above stay in force even when a missing container
  // or template ends Setup early.
  Clear();
  const auto& prefab = DromakCardSlot::Pick(drawerPrefab, drawerPrefabShards);
  if (!container || !prefab) {
    engine::Log::Warning("[DromakDeckView] Container or prefab is null!");
    return;
  }
  const bool tester = Tester();
  engine::Ref<DromakDeckView> self(this);
  for (const DromakCard& card : DromakCard::SortDromakCards(availableCards)) {
    auto& drawer = engine::Instantiate(*prefab, container.get());
    drawer.gameObject().SetActive(true);
    DromakCardDrawerData data;
    data.DromakCard = card;
    data.coloredAbilities = false;
    drawer.Draw(data);
    const std::int32_t id = card.ID;
    // A missing query has a default: full health here, not selected and alive below.
    SetHealth(drawer, _getDromakHealth ? _getDromakHealth(id) : 1.0f);
    const bool selected = _isDromakSelected && _isDromakSelected(id);
    drawer.SetInfoButtonVisible(tester && selected);
    // The tap reads the card from the drawer at that moment, while the two handlers below keep the
    // ID captured when the drawer was built.
    drawer.OnClickAction = [self](FightDromakCardDrawer& tapped) {
      if (self && !tapped.DromakId().empty()) self->OnDromakCardClicked(tapped.Card().ID);
    };
    drawer.OnReviveButtonClicked.Subscribe([self, id] {
      if (self) self->OnReviveButtonClicked(id);
    });
    drawer.OnInfoButtonClicked.Subscribe([self, id] {
      if (self) self->OnDromakInfoClicked(id);
    });
    DrawAlive(drawer, !_isDromakAlive || _isDromakAlive(id));
    if (selected) drawer.ToggleSelected();
    _drawers.emplace_back(drawer);
  }
  // The scrollbar shows only when there is something to scroll: content 900 high in a 600 high
  // viewport shows it, equal heights hide it.
  if (verticalScrollbar && scrollRect && scrollRect->viewport) {
    auto* content = dynamic_cast<engine::RectTransform*>(container.get());
    if (content) verticalScrollbar->gameObject().SetActive(content->rect().height > scrollRect->viewport->rect().height);
  }
}

FightDromakCardDrawerWithHealth* DromakDeckView::DrawerOf(std::int32_t id) const {
  for (const auto& drawer : _drawers)
    if (drawer && !drawer->DromakId().empty() && drawer->Card().ID == id) return drawer.get();
  return nullptr;
}

void DromakDeckView::SetDromakSelected(std::int32_t id, bool selected) {
  auto* drawer = DrawerOf(id);
  if (!drawer) return;
  // ToggleSelected flips the state, so it runs only on a difference; otherwise selecting a
  // selected card again would deselect it.
  if (drawer->IsSelected() != selected) drawer->ToggleSelected();
  drawer->SetInfoButtonVisible(selected && Tester());
}

void DromakDeckView::SetDromakHealth(std::int32_t id, float health) {
  auto* drawer = DrawerOf(id);
  if (!drawer) return;
  DromakCardDrawerData data;
  data.DromakCard = drawer->Card();
  data.coloredAbilities = false;
  // Draw is given the whole card again, so health, shading and selection are put on after it. The
  // selection comes from the query, not from what the drawer showed before.
  drawer->Draw(data);
  SetHealth(*drawer, health);
  DrawAlive(*drawer, !_isDromakAlive || _isDromakAlive(id));
  const bool selected = _isDromakSelected && _isDromakSelected(id);
  if (drawer->IsSelected() != selected) drawer->ToggleSelected();
}

void DromakDeckView::PlayHealAnimation(std::int32_t id) {
  if (auto* drawer = DrawerOf(id)) drawer->PlayHealAnimation();
}

void DromakDeckView::Clear() {
  for (const auto& drawer : _drawers)
    if (drawer) engine::Object::Destroy(&drawer->gameObject());
  _drawers.clear();
}
