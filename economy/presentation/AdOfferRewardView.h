#pragma once

#include <memory>
#include <string>

#include "economy/presentation/IAdOfferRewardView.h"
#include "economy/presentation/RewardBasePopup.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

class BoxWithTextButton;
class IViewProvider;

// The reward multiplier popup over the loot router: the reward under its titles, the watch-ad and premium
// buttons with their texts and the cancel button. It starts hidden.
class AdOfferRewardView : public RewardBasePopup, public IAdOfferRewardView {
 public:
  static constexpr const char* TemplateName = "AdOfferRewardView";
  // Its record in the content catalogue, under the result content.
  static constexpr const char* ContentKey = "ad_offer_reward_popup";

  engine::Ref<BoxWithTextButton> AdButton;
  engine::Ref<BoxWithTextButton> PremiumButton;
  engine::Ref<ObservedButton> CancelButton;

  AdOfferRewardView() = default;
  // Copies carry the template's parts; the clicks of a copy are its own.
  AdOfferRewardView(const AdOfferRewardView& other);
  ~AdOfferRewardView() override;

  void Setup(bool hasAdPermission, bool isPremium, const std::string& adText,
             const std::string& premiumText) override;
  void SetButtons(bool isPremium, bool hasAdPermission) override;
  void HideAllButtons() override;
  void ShowCancelButton() override;
  using RewardBasePopup::Hide;
  using RewardBasePopup::Show;
  engine::Task<> Show(std::shared_ptr<const ItemVisual> visual, const ResultViewData& viewData) override;
  engine::Task<> Hide() override;
  void HideNow() override;
  engine::Event<>& AdClicked() override { return _adClicked; }
  engine::Event<>& PremiumClicked() override { return _premiumClicked; }
  engine::Event<>& CancelClicked() override { return _cancelClicked; }

  static engine::Template MakeTemplate();

 protected:
  void Awake() override;
  // Shown, it is listed with the open views, so that a script is told its buttons: it holds the game
  // (a blocking state) until one is tapped.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Event<> _adClicked;
  engine::Event<> _premiumClicked;
  engine::Event<> _cancelClicked;
};

// Loads the multiplier popup through the view provider.
class AdOfferRewardViews final : public IAdOfferRewardViews {
 public:
  using Inject = engine::di::Deps<IViewProvider>;
  using Interfaces = engine::di::Implements<IAdOfferRewardViews>;

  explicit AdOfferRewardViews(std::shared_ptr<IViewProvider> viewProvider);

  engine::Task<IAdOfferRewardView*> Load() override;
  bool IsAlive(const IAdOfferRewardView* view) const override;

 private:
  std::shared_ptr<IViewProvider> _viewProvider;
  engine::Ref<AdOfferRewardView> _last;
};
