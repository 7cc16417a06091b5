#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "engine/ui/EventSystem.h"
#include "goals/announcements/EAnnouncementType.h"

class AnnouncementSubview;
class IAnnounceable;
class IRemoteAssetsManager;
class ObservedButton;

namespace engine {
class Animator;
class RectTransform;
class Transform;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

// The HUD's banner: one announcement at a time, with the picture of its kind, its title and subtitle and a
// tap that runs its action and closes it. A new Draw replaces what is shown; the banner keeps no queue. The
// banner and the tile panel exclude each other: the banner puts the tile panel away before it shows, waiting
// 0.6 s for it to go, and asks for it again once it has closed.
class NewAchievementView : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  static constexpr float AnimationDelay = 0.6f;
  static constexpr float HideAnimationDelay = 0.3f;
  static constexpr const char* AchievementLabel = "feature_achievement";
  static inline const std::vector<std::string> AchievementDemandLabels{AchievementLabel};
  static const int ShowHash;
  static const int HideHash;

  // Template parts; the canvas group may be absent, and so may entries of the subview list.
  engine::Ref<engine::RectTransform> _rootT;
  engine::Ref<ObservedButton> _mainButton;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Ref<engine::ui::Text> _titleText;
  engine::Ref<engine::ui::Text> _subtitleText;
  std::vector<engine::Ref<AnnouncementSubview>> _subviews;

  void Construct(std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager);
  // The creation steps, once the template parts are set: the banner starts hidden.
  void Create();

  // Shows the announcement; asynchronous and awaited by nobody.
  void Draw(std::shared_ptr<IAnnounceable> announcement);
  // Drops the shown announcement and hides at once; no hide callback, the tile panel is not asked for.
  void ClearCurrentAnnouncement();
  // Back on the board: a current announcement shows again at full visibility, without the show delay.
  void RedrawIfNeeded();
  bool IsActive() const;
  // Ends of the show and hide animations: the show's end, once the banner has stood its time, puts it away.
  void OnShowAnimationEnd();
  void OnHideAnimationEnd();
  // A press beside the banner closes it without its action.
  void OnPointerDown(engine::ui::PointerEventData& e) override;

  const IAnnounceable* CurrentAnnouncement() const { return _currentAnnouncement.get(); }
  // The subview drawn for a kind; null when the template has none.
  AnnouncementSubview* SubviewFor(EAnnouncementType type) const;

  // Builds the banner under the HUD's root: a strip along the top whose press beside the banner closes it.
  static NewAchievementView& Build(engine::Transform& parent);

 protected:
  void OnDestroy() override;

 private:
  static engine::Task<> DrawAsync(engine::Ref<NewAchievementView> self, std::shared_ptr<IAnnounceable> announcement);
  static engine::Task<> RegisterAchievementGroupAsync(std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager);
  void ShowAnnouncement();
  void UpdateLocalization();
  void Reveal();
  void PlayShowDetailsAnimation();
  void StartHideAnimation();
  void FinishClosing();
  void SetVisible(bool visible);
  static void AskForTilePanel(bool show);
  static bool TilePanelShown();

  std::shared_ptr<IAnnounceable> _currentAnnouncement;
  std::map<EAnnouncementType, engine::Ref<AnnouncementSubview>> _subviewsDict;
  engine::rx::Disposable _showDelayDisposable;
  engine::rx::Disposable _hideDelayDisposable;
  engine::rx::CompositeDisposable _compositeDisposable;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  engine::SubscriptionToken _clickToken{};
  bool _created = false;
};
