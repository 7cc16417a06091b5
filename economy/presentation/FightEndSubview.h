#pragma once

#include <memory>

#include "economy/presentation/LootSubview.h"
#include "economy/visuals/DromakVisual.h"

class FightEndWindowView;

// The result popup's part for a finished fight: it hands the popup's show and hide to the fight end window,
// and the popup's show lasts until the window's story has ended or been skipped.
class FightEndSubview : public LootSubview<FightEndVisual> {
 public:
  engine::Ref<FightEndWindowView> fightEndWindowView;

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData, const std::shared_ptr<const FightEndVisual>& data) override;
  engine::Task<> AfterShow(const ResultViewData& viewData, const std::shared_ptr<const FightEndVisual>& data) override;
  engine::Task<> BeforeHide() override;
};
