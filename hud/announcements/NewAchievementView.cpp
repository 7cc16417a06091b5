/*
 * Shows one announcement at a time as an animated banner and closes it again. Draw fills the
 * matching subview, waiting for its set-up, then ShowAnnouncement resets the animator and reveals
 * the banner, after a delay if the tile panel has to leave first. A tap, a press beside the banner
 * or the end of the Show clip leads to StartHideAnimation, whose timer ends in FinishClosing.
 * These steps share the current announcement and the two delay handles. Build makes the nodes and
 * the animator and ends with Create, which needs the fields set before it.
 */
#include "hud/announcements/NewAchievementView.h"

#include <exception>
#include <functional>
#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "goals/announcements/IAnnounceable.h"
#include "hud/GameUI.h"
#include "hud/TilePanelDrawer.h"
#include "hud/announcements/AnnouncementSubview.h"
#include "ui/ObservedButton.h"
#include "ui/anim/AnimationStateHelper.h"
#include "ui/UINodes.h"
#include "ui/qa/QaId.h"
#include "worldmap/areas/AreaBannerDataProvider.h"

// Both names have to match the triggers declared in BannerController; a rename on one side alone
// leaves the banner without its animation.
const int NewAchievementView::ShowHash = engine::Animator::StringToHash("Show");
const int NewAchievementView::HideHash = engine::Animator::StringToHash("Hide");

namespace new_achievement_view {

// Cancels a pending delay and empties its handle. For the hide, an empty handle means that none is
// under way, which OnShowAnimationEnd relies on.
void Dispose(engine::rx::Disposable& delay) {
  if (delay) delay->Dispose();
  delay.reset();
}

}  // namespace new_achievement_view

void NewAchievementView::Construct(std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager) {
  _remoteAssetsManager = std::move(remoteAssetsManager);
}

void NewAchievementView::Create() {
  // A second call would subscribe the button again and overwrite the first token, leaving a
  // subscription that OnDestroy could not remove.
  if (_created) return;
  _created = true;
  if (_rootT) _rootT->gameObject().SetActive(false);
  if (_mainButton) {
    const engine::Ref<NewAchievementView> self(this);
    _clickToken = _mainButton->Clicked.Subscribe([self] {
      if (self) self->PlayShowDetailsAnimation();
    });
  }
  for (const auto& subview : _subviews) {
    if (!subview) continue;
    // emplace keeps the subview already stored, so with two of one kind the earlier list entry
    // wins.
    const auto [at, added] = _subviewsDict.emplace(subview->AnnouncementType(), subview);
    if (!added)
      engine::Log::Warning("[NewAchievementView] A second subview of kind " +
                           engine::Enum::ToString(subview->AnnouncementType()) + " is left out.");
  }
  // Goes over the list and not the map, so that a duplicate left out of the map is hidden as well.
  for (const auto& subview : _subviews)
    if (subview) subview->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

AnnouncementSubview* NewAchievementView::SubviewFor(EAnnouncementType type) const {
  const auto found = _subviewsDict.find(type);
  return found == _subviewsDict.end() ? nullptr : found->second.get();
}

bool NewAchievementView::IsActive() const { return _rootT && _rootT->gameObject().activeSelf(); }

void NewAchievementView::Draw(std::shared_ptr<IAnnounceable> announcement) {
  if (!announcement) return;
  if (!engine::Enum::IsDefined(announcement->Type())) {
    engine::Log::Warning("[NewAchievementView] An announcement of unknown type " +
                         std::to_string(static_cast<int>(announcement->Type())) + " is dropped.");
    return;
  }
  DrawAsync(engine::Ref<NewAchievementView>(this), std::move(announcement)).Forget();
}

// Can run on after Draw has returned, so it holds the view by Ref and the announcement by
// shared_ptr; after the wait self has to be tested before use.
engine::Task<> NewAchievementView::DrawAsync(engine::Ref<NewAchievementView> self,
                                              std::shared_ptr<IAnnounceable> announcement) {
  self->_currentAnnouncement = announcement;
  const EAnnouncementType type = announcement->Type();
  if (type == EAnnouncementType::Achievement && self->_remoteAssetsManager &&
      !self->_remoteAssetsManager->IsGroupLoaded(AchievementDemandLabels))
    RegisterAchievementGroupAsync(self->_remoteAssetsManager).Forget();
  // The subviews lie on top of one another in the picture area, so they are all switched off
  // before the one for this kind is switched on.
  for (const auto& [kind, subview] : self->_subviewsDict)
    if (subview) subview->gameObject().SetActive(false);
  if (AnnouncementSubview* subview = self->SubviewFor(type)) {
    subview->gameObject().SetActive(true);
    // A picture that fails to load must not cost the player the message: the error is logged, and
    // the texts and the show go on.
    try {
      engine::Task<> setup = subview->Setup(announcement);
      co_await setup;
    } catch (const std::exception& e) {
      engine::Log::Error("[NewAchievementView] The banner's picture failed: " + engine::ExceptionFullText(e));
    }
    if (!self) co_return;
  }
  const auto localization = LocatedService<ILocalization>();
  const std::function<std::string(const std::string&)> text = [&](const std::string& key) {
    return localization ? localization->Get(key) : key;
  };
  if (self->_titleText) self->_titleText->SetText(text(announcement->TitleKey()));
  if (self->_subtitleText) self->_subtitleText->SetText(text(announcement->SubtitleKey()));
  if (self->_mainButton) self->_mainButton->SetInteractable(true);
  self->ShowAnnouncement();
}

// Takes the manager and not the view, so it does not depend on the banner's lifetime. Nobody
// awaits this task, so a failure is caught and logged here.
engine::Task<> NewAchievementView::RegisterAchievementGroupAsync(std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager) {
  try {
    engine::Task<> load = remoteAssetsManager->LoadGroupsAsync(AchievementDemandLabels, EAddressablePriority::Low, true);
    co_await load;
  } catch (const std::exception& e) {
    engine::Log::Error("[NewAchievementView] " + engine::ExceptionFullText(e));
  }
}

void NewAchievementView::ShowAnnouncement() {
  // The old timer of a banner still waiting for the tile panel must not reveal the new one early.
  new_achievement_view::Dispose(_showDelayDisposable);
  // A hide still under way belongs to the banner shown before; it must not close this one.
  new_achievement_view::Dispose(_hideDelayDisposable);
  // Works from the current announcement: if a newer Draw came in during the picture's wait, the
  // newer texts stand.
  UpdateLocalization();
  SetVisible(false);
  if (_animator) {
    // Brings the animator back to its default state, because no transition leads there; otherwise
    // the new banner could start from the Hide state of the one before.
    _animator->Rebind();
    _animator->Update(0);
  }
  if (!TilePanelShown()) {
    Reveal();
    return;
  }
  AskForTilePanel(false);
  const engine::Ref<NewAchievementView> self(this);
  _showDelayDisposable = engine::rx::Timer(engine::TimeSpan::FromSeconds(AnimationDelay)).Subscribe([self](std::int64_t) {
    if (self) self->Reveal();
  });
  _compositeDisposable.Add(_showDelayDisposable);
}

void NewAchievementView::Reveal() {
  SetVisible(true);
  if (_animator) _animator->SetTrigger(ShowHash);
}

void NewAchievementView::UpdateLocalization() {
  if (!_currentAnnouncement) return;
  const auto localization = LocatedService<ILocalization>();
  const auto text = [&](const std::string& key) { return localization ? localization->Get(key) : key; };
  if (_titleText) _titleText->SetText(text(_currentAnnouncement->TitleKey()));
  if (_subtitleText) _subtitleText->SetText(text(_currentAnnouncement->SubtitleKey()));
}

// The view is the parent of the root. Both are switched: IsActive reads the root's flag, and the
// view's strip carries a transparent image that would go on catching presses over the board if it
// stayed active.
void NewAchievementView::SetVisible(bool visible) {
  if (visible) {
    gameObject().SetActive(true);
    if (_rootT) _rootT->gameObject().SetActive(true);
  } else {
    if (_rootT) _rootT->gameObject().SetActive(false);
    gameObject().SetActive(false);
  }
}

void NewAchievementView::PlayShowDetailsAnimation() {
  if (!_currentAnnouncement) return;
  // Held here: the action may clear the banner (a boss fight starts) or draw another one.
  const std::shared_ptr<IAnnounceable> announcement = _currentAnnouncement;
  if (const auto action = announcement->OnClickAction()) action();
  StartHideAnimation();
}

void NewAchievementView::StartHideAnimation() {
  // Each request restarts the delay: presses at 0 s and 0.2 s close the banner at 0.5 s, and
  // FinishClosing runs once instead of twice.
  new_achievement_view::Dispose(_hideDelayDisposable);
  if (_animator) _animator->SetTrigger(HideHash);
  const engine::Ref<NewAchievementView> self(this);
  _hideDelayDisposable = engine::rx::Timer(engine::TimeSpan::FromSeconds(HideAnimationDelay)).Subscribe([self](std::int64_t) {
    if (self) self->FinishClosing();
  });
  _compositeDisposable.Add(_hideDelayDisposable);
}

void NewAchievementView::FinishClosing() {
  _hideDelayDisposable.reset();
  // Taken out before the callback runs, so the callback finds no current announcement, and one
  // that it sets is not wiped here. The local pointer keeps the closed one alive meanwhile.
  const std::shared_ptr<IAnnounceable> closed = std::move(_currentAnnouncement);
  _currentAnnouncement.reset();
  if (closed)
    if (const auto callback = closed->OnHideCallback()) callback();
  SetVisible(false);
  AskForTilePanel(true);
}

// A hide already running keeps its own timing: after a tap at 4.9 s the close is due at 5.2 s, and
// without the test of the handle a mark at 5.0 s would push it to 5.3 s.
void NewAchievementView::OnShowAnimationEnd() {
  // The banner has had its time: it goes as a press beside it sends it, without its action.
  if (_currentAnnouncement && IsActive() && !_hideDelayDisposable) StartHideAnimation();
}

void NewAchievementView::OnHideAnimationEnd() {
  SetVisible(false);
  AskForTilePanel(true);
  if (_currentAnnouncement)
    if (const auto callback = _currentAnnouncement->OnHideCallback()) callback();
}

void NewAchievementView::RedrawIfNeeded() {
  if (!_currentAnnouncement) return;
  if (_animator) _animator->SetEnabled(false);
  UpdateLocalization();
  SetVisible(true);
  if (_canvasGroup) {
    _canvasGroup->alpha = 1;
    _canvasGroup->interactable = true;
    _canvasGroup->blocksRaycasts = true;
  }
  if (_mainButton) _mainButton->SetInteractable(true);
  if (_animator) _animator->SetEnabled(true);
}

void NewAchievementView::ClearCurrentAnnouncement() {
  _currentAnnouncement.reset();
  // Without this, a reveal still waiting for the tile panel would bring back an emptied banner up
  // to 0.6 s later.
  new_achievement_view::Dispose(_showDelayDisposable);
  new_achievement_view::Dispose(_hideDelayDisposable);
  if (_rootT) _rootT->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

void NewAchievementView::OnPointerDown(engine::ui::PointerEventData& e) {
  if (!_rootT) return;
  if (!engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*_rootT, e.position, nullptr)) StartHideAnimation();
}

// With the timers cancelled, a hide cut short here does not reach FinishClosing, so its hide
// callback is not run and the tile panel is not asked for.
void NewAchievementView::OnDestroy() {
  if (_mainButton) _mainButton->Clicked.Unsubscribe(_clickToken);
  _compositeDisposable.Dispose();
  new_achievement_view::Dispose(_showDelayDisposable);
  new_achievement_view::Dispose(_hideDelayDisposable);
  _subviewsDict.clear();
  _currentAnnouncement.reset();
}

// A missing HUD or drawer counts as no panel, so the banner then appears without the delay.
bool NewAchievementView::TilePanelShown() {
  const GameUI* hud = GameUI::inst();
  return hud && hud->tilePanelDrawer && hud->tilePanelDrawer->IsShown();
}

void NewAchievementView::AskForTilePanel(bool show) {
  if (GameUI* hud = GameUI::inst()) hud->ShowTilePanel(show);
}

// --- Template

namespace new_achievement_view {

constexpr engine::Color kTitle{1, 0.86f, 0.35f, 1};
constexpr engine::Color kSubtitle{1, 1, 1, 1};
// Times both the growing in and the shrinking. HideAnimationDelay is the same 0.3 s and has to
// follow it, or the banner is switched off too early or too late for its shrinking.
constexpr float kSlide = 0.3f;
// How long a shown banner stays before it goes by itself, its growing in included.
constexpr float kShownSeconds = 5.0f;

// A scale from `from` to `to` over the slide, held until `length`.
std::shared_ptr<engine::AnimationClip> ScaleClip(const char* name, float from, float to, float length = kSlide) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = length;
  // Both axes get the same three keys: for Show, 0.6 at 0 s, 1 at 0.3 s and 1 at 5 s. With the
  // default length the last two fall together at 0.3 s.
  for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY})
    clip->curves.push_back({"", axis, engine::AnimationCurve({{0, from}, {kSlide, to}, {length, to}}), {}, {}});
  return clip;
}

// The show: the banner grows in, stays its time and marks its end, which puts it away.
std::shared_ptr<engine::AnimationClip> ShowClip() {
  auto clip = ScaleClip("Show", 0.6f, 1, kShownSeconds);
  engine::AnimationEvent end;
  end.time = kShownSeconds;
  end.functionName = "AnimationEnd";
  clip->events.push_back(end);
  return clip;
}

// Idle at rest, "Show" grows the banner in and holds it, "Hide" shrinks it away; each from any state on its
// trigger.
engine::AnimatorControllerPtr BannerController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "NewAchievementView";
  controller->parameters = {{"Show", engine::AnimatorControllerParameterType::Trigger},
                            {"Hide", engine::AnimatorControllerParameterType::Trigger}};
  engine::AnimatorControllerLayer layer;
  auto idle = ScaleClip("Idle", 1, 1);
  layer.defaultState = idle->name;
  layer.states.push_back({idle->name, idle, 1.0f, {}});
  // State, clip and trigger share one name: the Hide clip makes a state Hide, entered when the
  // trigger Hide is set. A clip added to this list therefore needs a parameter of its name above.
  for (auto clip : {ShowClip(), ScaleClip("Hide", 1, 0.6f)}) {
    layer.states.push_back({clip->name, clip, 1.0f, {}});
    engine::AnimatorStateTransition go;
    go.to = clip->name;
    go.conditions.push_back({engine::AnimatorConditionMode::If, clip->name, 0});
    layer.transitions.push_back(std::move(go));
  }
  controller->layers.push_back(std::move(layer));
  return controller;
}

// The frame lies on the subview's own node and the loaded picture on a child of 170 by 170, which
// leaves 15 units on each side of the 200 by 200 area. Neither is a raycast target, so a tap
// reaches the banner's face.
template <class T>
T& AddSubview(engine::RectTransform& picture, const char* name, const char* frame) {
  auto& rt = ui_nodes::Stretch(name, picture);
  auto& backdrop = rt.gameObject().AddComponent<engine::ui::Image>();
  backdrop.SetSprite(engine::Sprites::Get(frame));
  backdrop.raycastTarget = false;
  auto& imageRt = ui_nodes::Node("Image", rt, {0.5f, 0.5f}, {0, 0}, {170, 170});
  auto& image = imageRt.gameObject().AddComponent<engine::ui::Image>();
  image.raycastTarget = false;
  image.preserveAspect = true;
  auto& subview = rt.gameObject().AddComponent<T>();
  subview._image = &image;
  return subview;
}

}  // namespace new_achievement_view

NewAchievementView& NewAchievementView::Build(engine::Transform& parent) {
  using namespace new_achievement_view;
  // The view's own area: a strip along the top, between the HUD's top row (465 from the top) and the widget
  // columns (690 from the top), so the profile button, the readouts and the widgets keep their taps while a
  // banner shows; a press in it beside the banner closes the banner, while the rest of the board keeps its
  // taps.
  auto& strip = ui_nodes::Node("NewAchievementView", parent, {0, 1}, {1, 1}, {0, -577.5f}, {0, 225});
  // The transparent image gives the strip something a press can hit. Its centre 577.5 below the
  // top and its height of 225 make the range: 577.5 - 112.5 = 465 and 577.5 + 112.5 = 690.
  strip.gameObject().AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 0});
  auto& view = strip.gameObject().AddComponent<NewAchievementView>();
  // A press on the strip beside the banner closes the banner.
  QA_TRACE(QaId::Tag(&view, "achievement_banner_close"));

  auto& root = ui_nodes::Node("Root", strip, {0.5f, 0.5f}, {0, 0}, {940, 220});
  auto& object = root.gameObject();
  object.SetActive(false);
  auto& face = object.AddComponent<engine::ui::Image>();
  face.SetSprite(engine::Sprites::Get("announcement_banner"));
  face.SetColor({1, 1, 1, 1});
  face.raycastTarget = true;
  auto& toolkit = object.AddComponent<engine::ui::Button>();
  toolkit.targetGraphic = &face;
  auto& button = object.AddComponent<ObservedButton>();
  button.Button = &toolkit;
  QA_TRACE(QaId::Tag(&button, "achievement_banner"));
  view._canvasGroup = &object.AddComponent<engine::ui::CanvasGroup>();
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(BannerController());
  // The show's end mark reaches the view through the animated object.
  auto& marks = object.AddComponent<AnimationStateHelper>();
  marks.OnAnimationEnd.Subscribe(&view, [ref = engine::Ref<NewAchievementView>(&view)] {
    if (ref) ref->OnShowAnimationEnd();
  });
  object.SetActive(true);

  auto& picture = ui_nodes::Node("Picture", root, {0, 0.5f}, {130, 0}, {200, 200});
  view._subviews = {&AddSubview<AchievementSubview>(picture, "AchievementSubview", "announcement_frame_achievement"),
                    &AddSubview<BossBattleSubview>(picture, "BossBattleSubview", "announcement_frame_boss"),
                    &AddSubview<DistrictUnlockSubview>(picture, "DistrictUnlockSubview", "announcement_frame_district"),
                    &AddSubview<RaidAnnouncementSubview>(picture, "RaidAnnouncementSubview", "announcement_frame_raid")};
  // Relies on the order of the list above. After a reorder the cast gives null, the provider stays
  // unset and LoadMapIcon logs its warning instead of showing a picture.
  if (auto* district = dynamic_cast<DistrictUnlockSubview*>(view._subviews[2].get()))
    district->_areaBannerDataProvider = AreaBannerDataProvider::LoadShipped();
  // The text box is 640 wide around 580, so it runs from 260 to 900 in a banner of 940; the
  // picture ends at 230, which leaves a gap of 30.
  view._titleText = &ui_nodes::Label("Title", root, {0, 0.5f}, {0, 0.5f}, {580, 40}, {640, 80}, 52, kTitle,
                                     engine::ui::TextAlignment::Left);
  view._subtitleText = &ui_nodes::Label("Subtitle", root, {0, 0.5f}, {0, 0.5f}, {580, -42}, {640, 80}, 38, kSubtitle,
                                        engine::ui::TextAlignment::Left);
  view._rootT = &root;
  view._mainButton = &button;
  view._animator = &animator;
  view.Create();
  return view;
}
