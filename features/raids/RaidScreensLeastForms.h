#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/di/Deps.h"
#include "features/raids/IDromakCardsViewController.h"
#include "features/raids/IReviveScreenController.h"

// Least form until ReviveScreenController exists. No revive is sold: it logs the unit it would offer.
class ReviveScreenControllerLeastForm final : public IReviveScreenController {
 public:
  using Interfaces = engine::di::Implements<IReviveScreenController>;
  void Show(std::int32_t id, std::function<void()>) override {
    engine::Log::Info("[ReviveScreenController] No revive screen yet for unit " + std::to_string(id));
  }
};

// Least form until DromakCardsViewController exists. No cards are shown, so no tap is ever raised.
class DromakCardsViewControllerLeastForm final : public IDromakCardsViewController {
 public:
  using Interfaces = engine::di::Implements<IDromakCardsViewController>;
  engine::Event<std::int32_t>& OnCardClicked() override { return _clicked; }
  engine::Event<std::int32_t>& OnReviveButtonClicked() override { return _revive; }

 private:
  engine::Event<std::int32_t> _clicked;
  engine::Event<std::int32_t> _revive;
};
