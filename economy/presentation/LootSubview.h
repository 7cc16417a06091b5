#pragma once

#include <memory>
#include <typeinfo>

#include "economy/presentation/ResultView.h"
#include "economy/presentation/ResultViewData.h"
#include "engine/Exception.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "ui/ColorPresetBundle.h"
#include "ui/items/ItemVisual.h"

// One part of the shared loot router: draws the visual records of one type and frames them with its result
// view.
class LootSubviewBase : public engine::Component {
 public:
  // The record type this subview draws; none for a subview that serves no type.
  virtual const std::type_info* VisualType() const = 0;
  // The record is of this subview's type or of a type derived from it.
  virtual bool Serves(const ItemVisual& visual) const = 0;
  virtual engine::Task<> Show(ResultViewData viewData, std::shared_ptr<const ItemVisual> data) = 0;
  virtual engine::Task<> Hide() = 0;
  virtual engine::Task<> HideResultContainer() = 0;
};

// A subview of the records of type T: the triangles on, its hooks around the result view's show, and its
// hook before the result view's hide. The hooks complete at once unless a subview gives them work.
template <class T>
class LootSubview : public LootSubviewBase {
 public:
  engine::Ref<ResultView> _resultView;

  const std::type_info* VisualType() const override { return &typeid(T); }
  bool Serves(const ItemVisual& visual) const override { return dynamic_cast<const T*>(&visual) != nullptr; }

  // A record of another type ends the show with a cast failure; no record draws an absent T.
  engine::Task<> Show(ResultViewData viewData, std::shared_ptr<const ItemVisual> data) override {
    std::shared_ptr<const T> typed = std::dynamic_pointer_cast<const T>(data);
    if (data && !typed)
      throw engine::InvalidCast(std::string("Unable to cast object of type '") + std::string(data->TypeName()) +
                                "' to type '" + std::string(T::kTypeName) + "'.");
    if (_resultView) _resultView->SetActiveTriangles(true);
    engine::Task<> before = BeforeShow(viewData, typed);
    co_await before;
    if (_resultView) {
      engine::Task<> result = _resultView->ShowResult(viewData);
      co_await result;
    }
    engine::Task<> after = AfterShow(viewData, typed);
    co_await after;
  }
  engine::Task<> Hide() override {
    engine::Task<> before = BeforeHide();
    co_await before;
    if (_resultView) {
      engine::Task<> hide = _resultView->Hide(EWindowEffectsMode::Default);
      co_await hide;
    }
  }
  engine::Task<> HideResultContainer() override {
    if (_resultView) _resultView->HideResult();
    return engine::CompletedTask();
  }

  void SetActiveTriangleContainer(bool active) {
    if (_resultView) _resultView->SetActiveTriangles(active);
  }

 protected:
  virtual engine::Task<> BeforeShow(const ResultViewData& viewData, const std::shared_ptr<const T>& data) {
    static_cast<void>(viewData), static_cast<void>(data);
    return engine::CompletedTask();
  }
  virtual engine::Task<> AfterShow(const ResultViewData& viewData, const std::shared_ptr<const T>& data) {
    static_cast<void>(viewData), static_cast<void>(data);
    return engine::CompletedTask();
  }
  virtual engine::Task<> BeforeHide() { return engine::CompletedTask(); }
};
