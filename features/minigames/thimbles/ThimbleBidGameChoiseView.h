#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/minigames/thimbles/BidCounterView.h"
#include "features/minigames/thimbles/BidTypeSlider.h"
#include "features/minigames/thimbles/ThimbleGameSO.h"
#include "ui/UIScreen.h"

class ObservedButton;

namespace engine {
class RectTransform;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Thimbles_MiniGame {

class IFormatController;
class IThimbleIconProvider;

// A counter row; a row of `None` is free and is claimed by the first currency that finds no row.
struct BidCounterInfo {
  Enums::EBidType BidType = Enums::EBidType::None;
  engine::Ref<Thimbles_MiniGame::BidCounterView> BidCounterView;
};

struct ButtonBidSizeInfo {
  Enums::EBidSize BidSize = Enums::EBidSize::small;
  engine::Ref<engine::ui::Button> Button;
  engine::Ref<engine::ui::Text> Text;
  engine::Ref<engine::ui::Image> BidImage;
};

// The bid game's screen: the currency step on the carousel, the size step with each size's stake, a
// balance counter per currency that later shows the stake and the payout, and the chances button.
class ThimbleBidGameChoiseView : public UIScreen {
 public:
  static constexpr float FadeDuration = 0.3f;

  std::vector<ButtonBidSizeInfo> _bidSizeButtons;
  engine::Ref<engine::ui::CanvasGroup> _bidSizeRoot;
  engine::Ref<BidTypeSlider> _bidTypeRoot;
  std::vector<BidCounterInfo> _bidCounterinfos;
  std::shared_ptr<ThimbleGameSO> _thimbleGameSo;
  engine::Ref<ObservedButton> _chancesButton;
  std::shared_ptr<IFormatController> _formatController;
  std::shared_ptr<IThimbleIconProvider> _iconProvider;

  void Construct(std::shared_ptr<IFormatController> formatController, std::shared_ptr<IThimbleIconProvider> iconProvider,
                 std::shared_ptr<ThimbleGameSO> thimbleGameSo);
  using InjectMethod = engine::di::Method<&ThimbleBidGameChoiseView::Construct>;

  ObservedButton* ChancesButton() const { return _chancesButton.get(); }
  // None without a chances button.
  engine::RectTransform* ChancesButtonRect() const;
  BidTypeSlider* BidTypeRoot() const { return _bidTypeRoot.get(); }

  void ShowBidCounterView(Enums::EBidType bidType, std::int32_t bid);
  void HideBidCounters();
  engine::Task<> ShowBidTypeRootAsync(std::vector<Enums::EBidType> bidTypes, engine::CancellationToken token);
  engine::Task<Enums::EBidType> WaitForBidTypeChoiceAsync(engine::CancellationToken token);
  engine::Task<> HideBidTypeRootAsync(engine::CancellationToken token);
  engine::Task<> ShowBidSizeRootAsync(std::vector<std::int32_t> bids, Enums::EBidType bidIType,
                                      engine::CancellationToken token);
  engine::Task<Enums::EBidSize> WaitForBidSizeChoiceAsync(engine::CancellationToken token);
  engine::Task<> HideBidSizeRootAsync(engine::CancellationToken token);
  void ActivateBid(Enums::EBidType bidType, std::int32_t bid);
  engine::Task<> ActivateRewardBid(Enums::EBidType bidType, std::int32_t bid);
  void Hide();

  // The counter row of a currency, claiming a free row when it has none; none (and one error) when no
  // row is left.
  BidCounterView* CounterOf(Enums::EBidType bidType);

  // The panel fades: alpha to 1 (or 0) over FadeDuration of unscaled time, the flags at once, then 300 ms
  // of game time; a fade out then switches the panel off.
  static engine::Task<> FadeIn(engine::ui::CanvasGroup* group, engine::CancellationToken token);
  static engine::Task<> FadeOut(engine::ui::CanvasGroup* group, engine::CancellationToken token);

 private:
  void LogTemplateOnce(const std::string& what);
  bool _templateLogged = false;
};

}  // namespace Thimbles_MiniGame
