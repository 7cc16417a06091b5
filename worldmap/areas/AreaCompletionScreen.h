#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "ui/UIScreen.h"

class AreaBannerDataProvider;
class IDistrictsStorage;
class IMapsBalanceStorage;
class IPlayerStatsStorage;
class KeyValueDrawerUI;
namespace engine {
class Animator;
class GameObject;
class Sprite;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The full screen that closes a finished district: its name, what the player built there, how long it
// took and the balances, after an animated reveal that waits for a tap. The yes answer closes it and opens
// the world map, travelling on to area 1 from district 0; the screen never switches districts itself.
class AreaCompletionScreen final : public UIScreen {
 public:
  static constexpr const char* TemplateName = "AreaCompletionScreen";
  static constexpr const char* GlobalMapLabel = "feature_globalMap";
  static constexpr std::int32_t AutoEnterFromDistrict = 0;
  static constexpr const char* ShowDeepStateName = "UI_Anim_District_FinStart";
  static constexpr const char* FinEndStateName = "UI_Anim_District_FinEnd";
  static constexpr const char* ShowDeepHeaderBounceStateName = "Show_Deep_HeaderBounce";
  static constexpr const char* HideDeepStateName = "Hide_Deep";
  static constexpr const char* ProfileStatTradeCountKey = "Main/profile.stat.trade_count";
  static constexpr const char* ProfileStatBusinessCountKey = "Main/profile.stat.business_count";
  static constexpr const char* ProfileStatRoundIncomeKey = "Main/profile.stat.round_income";
  static constexpr const char* ProfileStatAllBalanceKey = "Main/profile.stat.all_balance";
  static constexpr const char* ProfileStatCurrentBalanceKey = "Main/profile.stat.curent_balance";
  static constexpr const char* BalanceCutNarativeKey = "Main/balance_cut_narative";
  static constexpr int ContentWaitTimeoutMs = 3000;

  engine::Ref<engine::ui::Text> _titleText;
  engine::Ref<engine::RectTransform> _statDrawerContainerT;
  engine::Ref<engine::RectTransform> _currentStatDrawerContainerT;
  engine::Ref<engine::ui::Text> _balanceCutNarativeText;
  engine::Ref<KeyValueDrawerUI> _statDrawerPrefab;
  engine::Ref<MButton_Click> _closeButton;
  engine::Ref<engine::ui::Button> _noButton;
  engine::Ref<MButton_Click> _yesButton;
  engine::Ref<engine::RectTransform> _contentRectTransform;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<UIEventsListener> _tapListener;
  engine::Ref<engine::ui::CanvasGroup> _animation;
  engine::Ref<engine::ui::CanvasGroup> _window;
  engine::Ref<engine::ui::Image> _areaBannerImage;
  engine::Ref<engine::ui::Image> _areaBannerShadowImage;
  engine::Ref<engine::ui::Image> _stampImage;
  std::shared_ptr<engine::Sprite> _stampSpriteRu;
  std::shared_ptr<engine::Sprite> _stampSpriteEn;
  std::shared_ptr<AreaBannerDataProvider> _areaBannerDataProvider;
  engine::Ref<engine::ui::Image> _miniBannerWindowImage;
  engine::Ref<engine::ui::Image> _miniBannerAnimationImage;
  std::shared_ptr<engine::Sprite> _miniBannerWindowSpriteRu;
  std::shared_ptr<engine::Sprite> _miniBannerWindowSpriteEn;
  engine::Ref<engine::ui::Text> _animationTimeText;
  engine::Ref<engine::GameObject> _rotatingObject;

  // Waits for the board and its banner, at most ContentWaitTimeoutMs of unscaled time; the banner still
  // arrives later when the board comes after that.
  engine::Task<> PrepareContentAsync();
  // Opens with the reveal.
  void ShowAnimated();
  void Show(bool show) override;

  void Draw();
  // Closes with "Hide_Deep"; closes asked for while one runs join it, and every callback runs once, in the
  // order asked, when it ends.
  void CloseWithAnimation(std::function<void()> onComplete);
  // Area 1 from district 0 once district 1 is unlocked; else none (the map opens without travel).
  std::optional<std::int32_t> GetAutoTravelAreaIndex() const;
  double CalculateAreaPlayTime(std::int32_t mapIndex) const;
  // The seconds spent in one district: the whole play time shared by laps, the whole of it when laps were
  // never counted or the district has no record, none for a district of no laps.
  static double AreaPlayTimeSeconds(double totalSeconds, std::int32_t totalLaps, bool hasDistrictRecord,
                                    std::int32_t districtLaps);

  bool IsClosing() const { return _isClosing; }
  // The rows of the last draw, in order.
  const std::vector<engine::Ref<KeyValueDrawerUI>>& StatDrawers() const { return _statDrawers; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;

 private:
  static engine::Task<> LoadContentAsync(engine::Ref<AreaCompletionScreen> self);
  static engine::Task<> SetAreaBannerAsync(engine::Ref<AreaCompletionScreen> self);
  static engine::Task<> PlayAnimatedOpenAsync(engine::Ref<AreaCompletionScreen> self,
                                              engine::CancellationToken token);
  static engine::Task<> CloseWithAnimationAsync(engine::Ref<AreaCompletionScreen> self);
  static engine::Task<> WaitForStateCompletionAsync(engine::Ref<AreaCompletionScreen> self,
                                                    std::string stateName, engine::CancellationToken token);
  static engine::Task<> WaitForTapAsync(engine::Ref<AreaCompletionScreen> self,
                                        engine::CancellationToken token);

  void PlayAnimatedOpen();
  void SetAnimatorToIdlePose();
  bool TryPlayState(const char* stateName, float normalizedTime);
  void ShowWindowLayer(bool window);
  void UpdateStampImage();
  void UpdateAreaPlayTimeText();
  void AddStatDrawer(const std::string& key, const std::string& value, engine::RectTransform& container);
  void CancelAnimationCts();
  void OnYes();

  std::vector<engine::Ref<KeyValueDrawerUI>> _statDrawers;
  std::vector<std::function<void()>> _pendingHideCallbacks;
  bool _playAnimatedOnNextShow = false;
  bool _isClosing = false;
  std::optional<engine::CancellationTokenSource> _animationCts;
  std::shared_ptr<IMapsBalanceStorage> _mapsBalanceStorage;
  std::shared_ptr<IPlayerStatsStorage> _playerStatsStorage;
  std::shared_ptr<IDistrictsStorage> _districtsStorage;
};

// Registers the screen's template.
void RegisterAreaCompletionScreenTemplate();
