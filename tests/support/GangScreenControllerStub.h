/*
 * Implements the gang screen interface with fixed neutral answers, so a test can derive from it
 * and override just the calls it cares about. The two event accessors are the exception: they hand
 * out real events stored in the stub, which a test can raise itself.
 */
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "platform/AnalyticsDetails.h"
#include "ui/IGangScreenController.h"
#include "ui/UIScreen.h"

namespace testing_support {

// A gang screen controller with nothing loaded: hidden screens, null parts, calls that do nothing. Fakes
// override what their test reads.
class GangScreenControllerStub : public IGangScreenController {
 public:
  // Stays false even after ShowGangAsync, since no call here records visibility; a test that needs
  // an open screen must override this.
  bool IsGangVisible() const override { return false; }
  engine::Ref<engine::ui::Button> DromakFuseButton() const override { return {}; }
  // The task is already complete, so a caller awaiting it is not left waiting for a screen to
  // load.
  engine::Task<> ShowGangAsync(bool) override { return engine::CompletedTask(); }
  void HideGang() override {}
  void DrawGang() override {}
  void UpdateGangDrawers() override {}
  void PrewarmGangPools() override {}
  engine::Ref<DromakCardDrawer> GetDromakCard(const std::string&) const override { return {}; }
  bool IsDromakVisible() const override { return false; }
  // Returns a reference to the member below, so subscribers and the test share one event, and the
  // reference is valid only while the stub lives.
  engine::Event<const ScreenEvent&>& OnDromakEvent() override { return dromakEvents; }
  engine::Event<const Analytics::Data::DromaksDetails&>& OnDromakChanged() override { return dromakChanged; }
  engine::Ref<engine::RectTransform> DromakRankButtonRect() const override { return {}; }
  engine::Ref<engine::RectTransform> DromakClassIconRect() const override { return {}; }
  engine::Ref<engine::RectTransform> DromakSkillsTabRect() const override { return {}; }
  engine::Ref<ObservedButton> DromakUpgradeButton() const override { return {}; }
  engine::Ref<ObservedButton> DromakRankButton() const override { return {}; }
  engine::Task<> OpenDromakAsync(const DromakWindowData&) override { return engine::CompletedTask(); }
  void HideDromak() override {}

  // Public so that a test can raise them directly; no method of the stub does.
  engine::Event<const ScreenEvent&> dromakEvents;
  engine::Event<const Analytics::Data::DromaksDetails&> dromakChanged;
};

}  // namespace testing_support
