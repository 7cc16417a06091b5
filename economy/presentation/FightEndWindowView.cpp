/*
 * Runs the result window of a finished fight. Show resets the window and draws a card for the
 * owned allies; PlayLevelRoutine then plays timed XP and level popups above those cards, and
 * ShowFinalState replaces the cards with the rewards or the end panel. Show has to come first,
 * because the story reads the fight data and drawers it sets up. The steps share one cancellation
 * source: Show renews it, and cancelling it during a wait makes PlayBody go straight to the final
 * state. Hide gives back what Show took, such as the hero's parked state.
 */
#include "economy/presentation/FightEndWindowView.h"

#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "characters/DromakCardDrawerData.h"
#include "characters/FightDromakCardDrawer.h"
#include "core/Pool.h"
#include "core/ServiceLocator.h"
#include "economy/presentation/ComplexItemView.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/streetking/IStreetKingEventController.h"
#include "ui/UIPopup.h"
#include "ui/components/ChildOffset.h"

// A copy takes the scene references, templates and delays. Controllers, drawers, popups and the
// cancellation source are not copied, so a copy needs its own Construct call.
FightEndWindowView::FightEndWindowView(const FightEndWindowView& other)
    : engine::Component(),
      rowTopT(other.rowTopT),
      rowBottomT(other.rowBottomT),
      downTitleText(other.downTitleText),
      dromakRow(other.dromakRow),
      dromakOffset(other.dromakOffset),
      dromakDrawerPrefab(other.dromakDrawerPrefab),
      dromakDrawerShardsPrefab(other.dromakDrawerShardsPrefab),
      gainedExpDelay(other.gainedExpDelay),
      newLevelDelay(other.newLevelDelay),
      popupDelay(other.popupDelay),
      complexItemView(other.complexItemView),
      glowAnimation(other.glowAnimation),
      mainTitle(other.mainTitle),
      authorityContainer(other.authorityContainer),
      authorityCounter(other.authorityCounter),
      rewardsRoot(other.rewardsRoot),
      streetKingPointsBanner(other.streetKingPointsBanner),
      streetKingPointsText(other.streetKingPointsText),
      endAnimationRoot(other.endAnimationRoot) {}

// Any of these may be absent, and the code tests each before use. Without _dromaksStorage no cards
// are drawn; without _allyResults the cards are drawn as dead and get no popups.
void FightEndWindowView::Construct(engine::di::Optional<IFightAllyResultsController> allyResults,
                                   engine::di::Optional<IAuthorityController> authority,
                                   engine::di::Optional<IHeroStorage> heroStorage,
                                   engine::di::Optional<IDromaksStorage> dromaksStorage,
                                   engine::di::Optional<ILocalization> localization,
                                   engine::di::Optional<IFightBoard> board,
                                   engine::di::Optional<IDromakShardsActiveMarker> shardsActive) {
  _allyResults = std::move(allyResults);
  _authority = std::move(authority);
  _heroStorage = std::move(heroStorage);
  _dromaksStorage = std::move(dromaksStorage);
  _localization = std::move(localization);
  _board = std::move(board);
  _shardsActive = std::move(shardsActive);
}

namespace {

// The card's own rectangle, which the row's offset moves: the drawer's root, else the drawer itself.
engine::RectTransform* DrawerRoot(FightDromakCardDrawer& drawer) {
  if (drawer.rootT) return drawer.rootT.get();
  return dynamic_cast<engine::RectTransform*>(&drawer.transform());
}

void SetAlpha(engine::ui::Text& text, float alpha) {
  engine::Color color = text.color();
  color.a = alpha;
  text.SetColor(color);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// The id the drawers are kept by: the card's template, else the card itself.
std::int32_t TemplateIdOf(const DromakCard& card) {
  const auto info = card.DromakInfo();
  return info ? info->dromakID : card.ID;
}

}  // namespace

void FightEndWindowView::Show(const FightData& data) {
  // The old source is cancelled before it is replaced; otherwise a story still waiting on its
  // token could no longer be stopped from here.
  if (cts) cts->Cancel();
  cts.emplace();
  if (mainTitle) {
    // A fade still running would overwrite the alpha set on the next line.
    engine::tween::Kill(*mainTitle);
    SetAlpha(*mainTitle, 1);
    // The result's own titles tell it while the story plays; the rewards' title comes with the rewards.
    mainTitle->SetText("");
  }
  fightData = data;
  // Rewards arrive only with PlayLevelRoutine, so those of the last fight must not count in
  // HasFinalState until then.
  rewards.reset();
  // heroParked pairs the two board calls: a second Show without a Hide does not park the hero
  // again, and Hide releases it once.
  if (_board && !heroParked) {
    _board->SetHeroViewingCard(true);
    heroParked = true;
  }
  for (const auto& drawer : dromakDrawers)
    if (drawer) engine::Object::Destroy(drawer->gameObject());
  dromakDrawers.clear();
  drawerByDromakId.clear();

  if (complexItemView) complexItemView->gameObject().SetActive(false);
  SetShown(glowAnimation, false);
  SetShown(endAnimationRoot, false);
  SetShown(dromakRow, true);
  if (dromakOffset) dromakOffset->Clear();
  gameObject().SetActive(true);

  SetShown(streetKingPointsBanner, false);
  // Zero stands for no points and is kept when there is no banner, no controller or no active
  // scoring. The story and Hide both act only from 1 point up.
  streetKingFlightPoints = 0;
  if (streetKingPointsBanner) {
    const auto league = ServiceLocator::Instance() ? ServiceLocator::Instance()->Get<IStreetKingEventController>()
                                                   : nullptr;
    if (league && league->IsScoringActive()) streetKingFlightPoints = league->GetPointsEarnedThisFight();
  }

  const engine::Template& prefab =
      _shardsActive && dromakDrawerShardsPrefab.IsValid() ? dromakDrawerShardsPrefab : dromakDrawerPrefab;
  // The window is already active here, so without a template it stays open with no cards, and the
  // story finds no drawer to put popups on.
  if (!prefab.IsValid()) {
    engine::Log::Error("[FightEndWindowView] No card drawer template is set.");
    return;
  }
  // More allies than TopRowSize means the bottom row is in use, so the authority block moves
  // beside it.
  if (authorityContainer)
    if (auto* at = authorityContainer->rectTransform())
      at->SetAnchoredPosition(fightData.SelectedAllies.size() > static_cast<std::size_t>(TopRowSize)
                                  ? AuthorityBesideBottomRow
                                  : AuthorityUnderTopRow);
  for (std::size_t i = 0; i < fightData.SelectedAllies.size(); ++i) {
    const DromakCard* card = OwnedCard(fightData.SelectedAllies[i]);
    if (!card) continue;
    const std::int32_t templateId = TemplateIdOf(*card);
    // Drawers are kept by template id, so a second ally with the same template gets no card of its
    // own; TryGetDrawer finds the first one's drawer for both.
    if (drawerByDromakId.contains(templateId)) continue;
    // The row follows the place in the selection, not the number of cards made. The ally at index
    // TopRowSize goes to the bottom row even if an earlier ally was skipped.
    engine::Transform* parent = i < static_cast<std::size_t>(TopRowSize) ? rowTopT.get() : rowBottomT.get();
    engine::GameObject& made = engine::Instantiate(prefab, parent);
    made.SetActive(true);
    auto* drawer = made.GetComponent<FightDromakCardDrawer>();
    // The drawer may sit on the template's root or on one of its children.
    if (!drawer) drawer = made.GetComponentInChildren<FightDromakCardDrawer>(true);
    if (!drawer) {
      engine::Log::Error("[FightEndWindowView] The card drawer template has no FightDromakCardDrawer.");
      engine::Object::Destroy(made);
      continue;
    }
    DromakCardDrawerData drawData;
    drawData.DromakCard = *card;
    drawer->Draw(drawData);
    const AllyAfterFightDifference* difference = DifferenceOf(card->ID);
    // An ally with no line in the results is drawn as dead, the same as one with zero health.
    if (!difference || difference->Health == 0) drawer->DrawDead();
    dromakDrawers.emplace_back(drawer);
    drawerByDromakId[templateId] = engine::Ref<FightDromakCardDrawer>(drawer);
    if (dromakOffset) dromakOffset->RectTransforms.Add(DrawerRoot(*drawer));
  }
  // The listed cards remember their places in the row; the offset then steps each from its place.
  if (dromakOffset) dromakOffset->PositionOffset.SetValueForceNotify(dromakOffset->PositionOffset.Value());
}

// Stores the rewards that decide the final state and starts the story with the current token. The
// fight data is copied into the coroutine, so the caller's object need not outlive the call.
engine::Task<> FightEndWindowView::PlayLevelRoutine(const FightData& data, ItemCommonVisualDataListRef list) {
  rewards = std::move(list);
  if (downTitleText) downTitleText->gameObject().SetActive(false);
  // A source is made only when there is none. One that a tap or Hide has cancelled stays cancelled
  // until the next Show.
  if (!cts) cts.emplace();
  return PlayBody(engine::Ref<FightEndWindowView>(this), data, cts->Token());
}

// Takes the window as a Ref instead of relying on this, so the coroutine can notice that the
// window was destroyed while it waited.
engine::Task<> FightEndWindowView::PlayBody(engine::Ref<FightEndWindowView> self, FightData data,
                                            engine::CancellationToken token) {
  bool cancelled = false;
  try {
    engine::Task<> story = DrawExpAndLevel(self, std::move(data), token);
    co_await story;
  } catch (const engine::OperationCanceled&) {
    // Only a flag is set here, because C++ does not allow co_await inside a catch handler; the
    // final state is awaited after it.
    cancelled = true;
  }
  if (cancelled && self) {
    engine::Task<> final = self->ShowFinalState();
    co_await final;
  }
}

// Plays the story as a chain of waits. With three allies that have cards, one of them levelled up,
// and no points banner, the waits are gainedExpDelay, three times popupDelay, newLevelDelay,
// popupDelay once more and then 1 second. The window may be gone after any wait, so self is tested
// before it is used again.
engine::Task<> FightEndWindowView::DrawExpAndLevel(engine::Ref<FightEndWindowView> self, FightData data,
                                                   engine::CancellationToken token) {
  // Held as a function, not a closure type, so the coroutine frame has no field of a type without linkage.
  std::function<engine::Wait(float)> wait = [token](float seconds) {
    // The wait runs on scaled time and carries the token; the cancellation it throws leaves this
    // coroutine and is caught in PlayBody.
    return engine::Delay(seconds, engine::TimeKind::Scaled, token);
  };
  self->popups.clear();
  const std::int32_t authority = self->_authority ? self->_authority->GetFightAuthority(data.PowerFactor(), data.result)
                                                  : 0;
  if (self->authorityCounter) self->authorityCounter->SetText(std::to_string(authority));
  const bool raid = data.mobData.type == EFightType::Raid;
  // The authority block is shown only for a defeat outside a raid, though its counter is filled in
  // either case.
  SetShown(self->authorityContainer, data.result == EFightResult::Defeat && !raid);
  // A raid has no XP or level popups and goes straight to the final state, before windowActive is
  // set.
  if (raid) {
    engine::Task<> final = self->ShowFinalState();
    co_await final;
    co_return;
  }
  co_await wait(self->gainedExpDelay);
  if (!self) co_return;
  // Tap does nothing until this is set, so a press during the first delay does not skip the story.
  self->windowActive = true;

  if (self->streetKingPointsBanner && self->streetKingPointsText && self->streetKingFlightPoints >= 1) {
    self->streetKingPointsText->SetText(fmt::format("+{0}", self->streetKingFlightPoints));
    self->streetKingPointsBanner->SetActive(true);
    co_await wait(self->popupDelay);
    if (!self) co_return;
  }

  // The last ally first, each popup a wait apart; an ally without a line or a card costs no wait.
  const std::vector<std::int32_t> allies = data.SelectedAllies;
  for (auto it = allies.rbegin(); it != allies.rend(); ++it) {
    const AllyAfterFightDifference* difference = self->DifferenceOf(*it);
    FightDromakCardDrawer* drawer = nullptr;
    if (!difference || !self->TryGetDrawer(*it, drawer)) continue;
    // A gain of zero or less shows the localized no-XP text, or an empty popup when there is no
    // localization.
    std::string text = difference->GainedXP > 0 ? fmt::format("+{0} XP", difference->GainedXP)
                                                : (self->_localization ? self->_localization->Get(NoExpTerm) : "");
    self->ShowPopup(*drawer, std::move(text));
    co_await wait(self->popupDelay);
    if (!self) co_return;
  }
  co_await wait(self->newLevelDelay);
  if (!self) co_return;
  for (auto it = allies.rbegin(); it != allies.rend(); ++it) {
    const AllyAfterFightDifference* difference = self->DifferenceOf(*it);
    FightDromakCardDrawer* drawer = nullptr;
    if (!difference || !difference->HasLeveledUp || !self->TryGetDrawer(*it, drawer)) continue;
    // The term is a format string with a place for the level. Without localization the popup shows
    // the bare number, so level 7 reads "7".
    const std::string format = self->_localization ? self->_localization->Get(LevelShortTerm) : "{0}";
    self->ShowPopup(*drawer, engine::text::Format(engine::CultureInfo::Current(), format, difference->NewLevel));
    co_await wait(self->popupDelay);
    if (!self) co_return;
  }
  co_await wait(1.0f);
  if (!self) co_return;
  // Without a final state, as after a defeat outside PvP, the cards simply stay on screen.
  if (self->HasFinalState()) {
    engine::Task<> final = self->ShowFinalState();
    co_await final;
  }
}

// Plays the window without a rewards list, so only a PvP fight with an end panel reaches a final
// state.
engine::Task<> FightEndWindowView::ShowFightEnd(const FightData& fight) {
  Show(fight);
  engine::Task<> story = PlayLevelRoutine(fight, nullptr);
  co_await story;
}

// A PvP fight ends on the panel whatever its result, and this takes precedence over rewards:
// ShowFinalState returns before it reaches the grid.
bool FightEndWindowView::EndsOnEndAnimation() const {
  return endAnimationRoot && fightData.mobData.type == EFightType::Pvp;
}

bool FightEndWindowView::HasFinalState() const {
  return EndsOnEndAnimation() || (rewards && !rewards->empty() && fightData.result != EFightResult::Defeat);
}

// The cards leave first, then either the end panel or the rewards come in. It does nothing when
// there is no final state, so PlayBody may call it after any cancellation.
engine::Task<> FightEndWindowView::ShowFinalState() {
  if (!HasFinalState()) co_return;
  engine::Task<> hide = HideDromaks();
  co_await hide;
  if (EndsOnEndAnimation()) {
    // Won or lost, the panel tells it: the winner, and the points when there are any.
    SetShown(endAnimationRoot, true);
    co_return;
  }
  if (downTitleText) downTitleText->gameObject().SetActive(true);
  // The rewards start transparent, so the grid is filled before the half-second fade below brings
  // it into view.
  if (rewardsRoot) rewardsRoot->alpha = 0;
  if (complexItemView) {
    complexItemView->Show(rewards);
    complexItemView->gameObject().SetActive(true);
  }
  SetShown(glowAnimation, true);
  if (mainTitle) {
    if (_localization) mainTitle->SetText(_localization->Get(RewardsTitleTerm));
    // The fade-out the squad's leave started gives way to this one: the title ends opaque.
    engine::tween::Kill(*mainTitle);
    engine::tween::DOFade(*mainTitle, 1, 0.5f);
  }
  if (rewardsRoot) engine::tween::DOFade(*rewardsRoot, 1, 0.5f);
}

// Never suspends: the 0.3 s title fade is started but not awaited, so the final state follows at
// once. Popups still showing go back early, because the cards they belong to disappear with the
// row.
engine::Task<> FightEndWindowView::HideDromaks() {
  SetShown(streetKingPointsBanner, false);
  if (mainTitle) engine::tween::DOFade(*mainTitle, 0, 0.3f);
  SetShown(dromakRow, false);
  for (const auto& popup : popups)
    if (popup && popup->gameObject().activeSelf()) popup->ForcePush();
  co_return;
}

// Ends the story, sends the earned points to their widget, releases the hero and returns the
// popups before the window is switched off.
void FightEndWindowView::Hide() {
  if (cts) cts->Cancel();
  windowActive = false;
  if (streetKingFlightPoints >= 1) {
    // The presenter is looked up on the first Hide that has points and then kept; if none is
    // found, the next such Hide tries again.
    if (!_pointsFlight && ServiceLocator::Instance())
      _pointsFlight = ServiceLocator::Instance()->Get<IStreetKingPointsFlightPresenter>();
    if (_pointsFlight && streetKingPointsBanner)
      _pointsFlight->PlayPointsFlightToWidget(
          engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, streetKingPointsBanner->transform().position()),
          streetKingFlightPoints);
  }
  // Cleared so that a second Hide does not play the same points again.
  streetKingFlightPoints = 0;
  if (_board && heroParked) {
    _board->SetHeroViewingCard(false);
    heroParked = false;
  }
  ClearPopups();
  gameObject().SetActive(false);
}

void FightEndWindowView::ClearPopups() {
  SetShown(streetKingPointsBanner, false);
  // The activeSelf test skips popups that have already gone inactive, so they are not pushed a
  // second time.
  for (const auto& popup : popups)
    if (popup && popup->gameObject().activeSelf()) popup->ForcePush();
  popups.clear();
}

std::vector<UIPopup*> FightEndWindowView::ShowingPopups() const {
  std::vector<UIPopup*> showing;
  for (const auto& popup : popups)
    if (popup && popup->gameObject().activeSelf()) showing.push_back(popup.get());
  return showing;
}

// Takes a popup from the pool, remembers it so ClearPopups can return it, and places it above the
// card. With no popup available the ally's text is skipped, while the story still waits its turn.
void FightEndWindowView::ShowPopup(FightDromakCardDrawer& drawer, std::string text) {
  UIPopup* popup = Pool::Get<UIPopup>(PopupSubtype, &transform());
  if (!popup) return;
  popups.emplace_back(popup);
  PopupData data;
  data.text = std::move(text);
  // Just above the card, so it rises over neither the portrait nor the titles above.
  const engine::RectTransform* card = DrawerRoot(drawer);
  data.position = card ? card->position() : drawer.transform().position();
  const auto* own = dynamic_cast<const engine::RectTransform*>(&popup->transform());
  // A card without height would mean dividing by zero, so the popup then stays at the card's own
  // position.
  if (card && own && card->rect().height > 0) {
    // The popup's own scale grows from nothing as it shows: its height is taken at the card's scale.
    const engine::Rect onScreen = engine::ui::RectTransformUtility::ScreenRectOf(*card);
    // Converts layout height to screen height. A card 200 high that covers 100 on screen gives
    // 0.5, so a popup 64 high is centred 64 * 0.5 * 0.5 = 16 above the card's top edge and its
    // lower edge meets the card.
    const float scale = onScreen.height / card->rect().height;
    data.position.y = onScreen.yMax() + own->rect().height * 0.5f * scale;
  }
  popup->Show(data);
}

// Null covers both a missing storage and an id not in it; callers skip that ally in either case.
const DromakCard* FightEndWindowView::OwnedCard(std::int32_t cardId) const {
  if (!_dromaksStorage) return nullptr;
  for (const DromakCard& card : _dromaksStorage->DromakCards())
    if (card.ID == cardId) return &card;
  return nullptr;
}

// Null means no results or no line for this card. The drawing code reads that as dead, the story
// as nothing to tell.
const AllyAfterFightDifference* FightEndWindowView::DifferenceOf(std::int32_t cardId) const {
  if (!_allyResults) return nullptr;
  for (const AllyAfterFightDifference& difference : _allyResults->Differences())
    if (difference.DromakId == cardId) return &difference;
  return nullptr;
}

// Goes from the card id to the owned card and from there to its template id, because that is the
// map's key: card 12 of template 3 is looked up under 3. An entry whose drawer has been destroyed
// counts as not found.
bool FightEndWindowView::TryGetDrawer(std::int32_t cardId, FightDromakCardDrawer*& drawer) const {
  drawer = nullptr;
  const DromakCard* card = OwnedCard(cardId);
  if (!card) return false;
  const auto found = drawerByDromakId.find(TemplateIdOf(*card));
  if (found == drawerByDromakId.end() || !found->second) return false;
  drawer = found->second.get();
  return true;
}

// Skips the story by cancelling its token; PlayBody then shows the final state. With no wait
// pending the cancel changes nothing on screen.
void FightEndWindowView::Tap() {
  if (windowActive && cts) cts->Cancel();
}

void FightEndWindowView::Update() {
  if (!windowActive) return;
  // Mouse and touch are joined in one condition, so a press reported as both causes a single Tap
  // per frame.
  if (engine::Input::GetMouseButtonDown(0) ||
      (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began))
    Tap();
}

// Runs when the hero storage reports a change and redraws each card from current data. A card no
// longer owned keeps its last picture.
void FightEndWindowView::RedrawDrawers() {
  for (const auto& drawer : dromakDrawers) {
    if (!drawer) continue;
    const DromakCard* card = OwnedCard(drawer->Card().ID);
    if (!card) continue;
    DromakCardDrawerData drawData;
    drawData.DromakCard = *card;
    drawer->Draw(drawData);
    const AllyAfterFightDifference* difference = DifferenceOf(card->ID);
    // Uses the same rule as Show, applied again after the redraw so that fallen allies keep their
    // dead look.
    if (!difference || difference->Health == 0) drawer->DrawDead();
  }
}

// Subscribed only while enabled; OnDisable undoes it, so a hidden window does not redraw and
// repeated shows do not add up subscriptions.
void FightEndWindowView::OnEnable() {
  if (_heroStorage) _heroStorage->OnModelUpdated().Subscribe(this, &FightEndWindowView::RedrawDrawers);
}

void FightEndWindowView::OnDisable() {
  // Also returns the popups when the window is disabled by something other than Hide; after Hide
  // the list is already empty.
  ClearPopups();
  if (_heroStorage) _heroStorage->OnModelUpdated().UnsubscribeAll(this);
}

void FightEndWindowView::OnDestroy() {
  // Ends any pending wait of the story, which then finds self empty instead of using a destroyed
  // window.
  if (cts) cts->Cancel();
}

// Builds the pooled popup: an inactive root with one bold label. ShowPopup measures the root's
// height to place it, so changing the size moves the popups too.
PoolObject& FightEndWindowView::MakePopupTemplate(engine::Transform& parent) {
  auto& root = engine::GameObject::CreateUI("FightEndPopup", &parent);
  root.SetActive(false);
  // No wider than a card's place in its row, so the popups of neighbouring cards stand apart.
  root.rectTransform()->SetSizeDelta({220, 64});
  auto& label = engine::GameObject::CreateUI("Label", &root.transform());
  label.rectTransform()->SetSizeDelta({220, 64});
  auto& text = label.AddComponent<engine::ui::Text>();
  text.SetFontSize(44);
  text.fontStyle = engine::ui::FontBold;
  text.alignment = engine::ui::TextAlignment::Center;
  text.SetColor({1, 0.86f, 0.3f, 1});
  // Keeps the label from catching pointer events meant for what lies under it.
  text.raycastTarget = false;
  auto& popup = root.AddComponent<UIPopup>();
  popup.text = &text;
  // Must be the subtype ShowPopup asks the pool for, or the pool has no match for its request.
  popup.poolObjectSubtype = PopupSubtype;
  popup.initialSpawnCount = 5;
  // With the gradient below, the popup is opaque for about 0.79 s (0.66 of 1.2) and fades over the
  // remaining 0.41 s.
  popup.duration = 1.2f;
  // A short rise, which stays under the result's titles.
  popup.moveTo = 0.015f;
  popup.scaleTo = 1;
  // Scale runs evenly from 0 to the full size of 1, which is why ShowPopup takes its scale from
  // the card and not from the popup.
  popup.scaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
  // Opaque while it rises, fading over its last third.
  popup.gradient.SetKeys({{engine::Color::white(), 0}, {engine::Color::white(), 1}}, {{1, 0}, {1, 0.66f}, {0, 1}});
  return popup;
}
