#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ErasableTicketView;
class LotteryLocationView;
class LotteryWheelView;

// The lottery's app-wide bindings: its four views from the content, then its game model, save, table,
// game and overlay.
class LotteryInstaller final : public engine::di::Installer {
 public:
  AssetReference _lotteryWheelViewReference{"lottery_wheel_view"};
  AssetReference _lotteryLocationViewReference{"lottery_location_view"};
  AssetReference _erasableTicketViewReference{"lottery_erasable_ticket_view"};
  AssetReference _lotteryUIViewReference{"lottery_ui_view"};

  void InstallBindings(engine::di::Container& container) override;
};

// A scene that carries the lottery's views itself binds them here; the game fetches its views from the
// view provider all the same.
class LotteryMonoInstaller final : public engine::Component, public engine::di::Installer {
 public:
  engine::Ref<LotteryWheelView> _lotteryWheelView;
  engine::Ref<LotteryLocationView> _lotteryLocationView;
  engine::Ref<ErasableTicketView> _erasableTicketView;

  void InstallBindings(engine::di::Container& container) override;
};
