#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/minigames/thimbles/ThimbleGameSO.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Thimbles_MiniGame {

class IThimbleIconProvider;

// One balance counter of the bid screen: the balance in its normal colour, the stake in red, the payout.
class BidCounterView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> _count;
  engine::Ref<engine::ui::Image> _bidImage;
  engine::Color _intialColor = engine::Color::white();
  std::shared_ptr<ThimbleGameSO> _thimbleGameSo;

  void SetBid(Enums::EBidType bidType, std::int32_t amount, const IThimbleIconProvider* iconProvider);
  void ActivateBid(std::int32_t amount);
  // Complete on return.
  engine::Task<> ActivatePercentagedBid(std::int32_t amount);

 protected:
  void OnEnable() override;
};

}  // namespace Thimbles_MiniGame
