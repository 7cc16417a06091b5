#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "features/liveops/pvp/PvpEventModel.h"
#include "features/liveops/pvp/ui/PvpScreenRecords.h"

class ILocalization;
class IPvpAttackController;
class IPvpAvatarProvider;
class IPvpEventParamsProvider;
class IPvpHistoryController;
class IPvpPointsController;
class PvpAttackTabView;
class PvpHistoryTabView;

// Draws the current opponents into the Fight page: texts at once, portraits as they load. Forwards a card's
// tap as OnOpponentSelected.
class PvpAttackTabUIController final : public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPvpAttackController, IPvpAvatarProvider, IPvpPointsController, ILocalization>;
  using Interfaces = engine::di::Implements<engine::IDisposable>;

  PvpAttackTabUIController(std::shared_ptr<IPvpAttackController> attack, std::shared_ptr<IPvpAvatarProvider> avatars,
                           std::shared_ptr<IPvpPointsController> points, std::shared_ptr<ILocalization> localization);
  ~PvpAttackTabUIController() override;

  engine::Event<const std::string&>& OnOpponentSelected() { return _onOpponentSelected; }
  void Attach(PvpAttackTabView* view);
  void Detach();
  void Redraw();
  // The card record of one opponent, without its portrait.
  PvpOpponentCardData CardOf(const PvpOpponent& opponent) const;
  void Dispose() override;

 private:
  std::shared_ptr<IPvpAttackController> _attack;
  std::shared_ptr<IPvpAvatarProvider> _avatars;
  std::shared_ptr<IPvpPointsController> _points;
  std::shared_ptr<ILocalization> _localization;
  // Empty once the screen is unloaded, which happens before the controllers are disposed at quit.
  engine::Ref<PvpAttackTabView> _view;
  bool _disposed = false;
  std::shared_ptr<std::uint64_t> _generation = std::make_shared<std::uint64_t>(0);
  engine::Event<const std::string&> _onOpponentSelected;
  std::unique_ptr<engine::CancellationTokenSource> _lifetime = std::make_unique<engine::CancellationTokenSource>();
};

// Draws the history into the History page, newest first, with revenge offered where it may be taken; in login
// mode revenge is offered only when the season allows attacks from the login history. Forwards a revenge tap
// as OnRevengeSelected and redraws when the history changes.
class PvpHistoryTabUIController final : public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPvpHistoryController, IPvpAvatarProvider, IPvpEventParamsProvider, ILocalization>;
  using Interfaces = engine::di::Implements<engine::IDisposable>;

  PvpHistoryTabUIController(std::shared_ptr<IPvpHistoryController> history,
                            std::shared_ptr<IPvpAvatarProvider> avatars, std::shared_ptr<IPvpEventParamsProvider> params,
                            std::shared_ptr<ILocalization> localization);
  ~PvpHistoryTabUIController() override;

  engine::Event<const std::string&>& OnRevengeSelected() { return _onRevengeSelected; }
  void Attach(PvpHistoryTabView* view);
  void Detach();
  void Redraw();
  // Redraws when the mode changes.
  void SetLoginMode(bool loginMode);
  bool LoginMode() const { return _loginMode; }
  PvpHistoryCardData CardOf(const PvpAttackRecord& record) const;
  void Dispose() override;

 private:
  std::shared_ptr<IPvpHistoryController> _history;
  std::shared_ptr<IPvpAvatarProvider> _avatars;
  std::shared_ptr<IPvpEventParamsProvider> _params;
  std::shared_ptr<ILocalization> _localization;
  engine::Ref<PvpHistoryTabView> _view;
  bool _loginMode = false;
  bool _disposed = false;
  std::shared_ptr<std::uint64_t> _generation = std::make_shared<std::uint64_t>(0);
  engine::Event<const std::string&> _onRevengeSelected;
  std::unique_ptr<engine::CancellationTokenSource> _lifetime = std::make_unique<engine::CancellationTokenSource>();
};
