#pragma once

#include <cstdint>
#include <memory>

#include "characters/DromakCard.h"
#include "characters/IShardsController.h"
#include "characters/shards/IDromakShardsExchangeUIController.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

class IDromakCardPortraitProvider;
struct ExchangeViewData;
namespace engine {
class Sprite;
}

// Drives the exchange panel: plus and minus move the amount within what may be exchanged, confirm
// exchanges it and closes the panel. It reads fresh balances on every show and every step, and does not
// listen to shard changes.
class DromakShardsExchangeUIController final : public IDromakShardsExchangeUIController, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IShardsController, IDromakCardPortraitProvider>;
  using Interfaces = engine::di::Implements<IDromakShardsExchangeUIController, engine::IDisposable>;

  DromakShardsExchangeUIController(std::shared_ptr<IShardsController> shards,
                                   std::shared_ptr<IDromakCardPortraitProvider> portraits);

  void Bind(engine::Ref<DromakShardsExchangeView> view) override;
  void Show(const DromakCard& card, std::int32_t presetAmount) override;
  void Hide() override;
  void Dispose() override { Bind(engine::Ref<DromakShardsExchangeView>()); }

  std::int32_t Amount() const { return _amount; }

 private:
  engine::Task<> LoadPortraitAndShow(DromakCard card);
  ExchangeViewData BuildData();
  void Step(std::int32_t delta);
  void Confirm();
  void Unbind();

  std::shared_ptr<IShardsController> _shards;
  std::shared_ptr<IDromakCardPortraitProvider> _portraits;
  engine::Ref<DromakShardsExchangeView> _view;
  DromakCard _card;
  std::shared_ptr<engine::Sprite> _portrait;
  std::int32_t _amount = 0;
  engine::SubscriptionToken _increase = 0, _decrease = 0, _confirm = 0, _close = 0;
};
