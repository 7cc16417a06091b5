#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/RewardContainer.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/task/Task.h"
#include "ui/items/ItemCommonVisualData.h"

namespace PresentationTests {

// Answers the visual set for a reward id (none for any other id), and notes every id it was asked for.
class ScriptedItemVisuals final : public IItemVisualProvider {
 public:
  std::map<std::string, VisualRef> visuals;
  // Ids in the order they were asked for, repeats and unknown ids included; a null reward leaves
  // no entry.
  std::vector<std::string> asked;

  VisualRef Find(const RewardRef& reward) {
    if (!reward) return nullptr;
    asked.push_back(reward->Id);
    const auto found = visuals.find(reward->Id);
    return found == visuals.end() ? nullptr : found->second;
  }

  engine::Task<VisualRef> CreateVisual(RewardRef rewardData) override { co_return Find(rewardData); }
  // Keeps one entry per reward, null where no visual is set, so positions in the result match the
  // input.
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef> itemData) override {
    auto list = std::make_shared<std::vector<VisualRef>>();
    for (const RewardRef& reward : itemData) list->push_back(Find(reward));
    co_return list;
  }
  // Unlike the list above, this one drops rewards whose visual is missing or is not an
  // ItemCommonVisualData: three rewards with one unknown id give two items.
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef> itemData) override {
    auto items = std::make_shared<ItemCommonVisualDataList>();
    for (const RewardRef& reward : itemData)
      if (auto common = std::dynamic_pointer_cast<const ItemCommonVisualData>(Find(reward))) items->push_back(common);
    co_return std::make_shared<ItemCommonVisualList>(items);
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef rewardData, VisualKind kind) override {
    VisualRef visual = Find(rewardData);
    co_return visual && kind.Matches(*visual) ? visual : nullptr;
  }
  // A visual of another kind becomes null in its place, and its id still counts as asked.
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef> rewardData, VisualKind kind) override {
    auto list = std::make_shared<std::vector<VisualRef>>();
    for (const RewardRef& reward : rewardData) {
      VisualRef visual = Find(reward);
      list->push_back(visual && kind.Matches(*visual) ? visual : nullptr);
    }
    co_return list;
  }
  // Currency requests get no visual and are not noted in `asked`.
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    co_return nullptr;
  }
};

// The icon map is empty, not null.
inline std::shared_ptr<const ItemCommonVisualData> Common(std::string name, EItemType type, std::string amount = "") {
  return std::make_shared<ItemCommonVisualData>(std::move(name), std::move(amount), std::make_shared<IconMap>(), type);
}

}  // namespace PresentationTests

#include <functional>
#include <typeindex>

#include "economy/presentation/LootSubview.h"
#include "engine/task/TaskCompletionSource.h"
#include "ui/IViewProvider.h"

namespace PresentationTests {

// Hands out the views a test sets by type; a type set to "held" answers when the test releases it, and one
// set to fail answers with that failure.
class FakeViewProvider final : public IViewProvider {
 public:
  // Not owned: the pointers must stay valid for as long as the provider may hand them out.
  std::map<std::type_index, engine::Component*> views;
  std::map<std::type_index, engine::TaskCompletionSource<engine::Component*>> held;
  std::map<std::type_index, std::string> failures;
  // Counts failed and held requests too, but not lookups through Cached.
  std::map<std::type_index, int> requests;

  template <class T>
  void Hold() {
    // emplace keeps an existing source, so holding a type twice does not cut off requests already
    // waiting on it.
    held.emplace(typeid(T), engine::TaskCompletionSource<engine::Component*>());
  }
  template <class T>
  void Release() {
    // Needs an earlier Hold for the same type, as the entry is used without a check.
    auto found = held.find(typeid(T));
    auto source = found->second;
    // The entry goes before the result is set, so a flow that resumes inside TrySetResult and asks
    // again finds the type no longer held.
    held.erase(found);
    // The view is read only now, so a test may set it after Hold; with none set the waiting
    // requests get null.
    source.TrySetResult(views[typeid(T)]);
  }

 protected:
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    ++requests[request.id.type];
    if (auto failure = failures.find(request.id.type); failure != failures.end())
      return engine::Task<engine::Component*>::FromException(engine::InvalidOperation(failure->second));
    if (auto wait = held.find(request.id.type); wait != held.end()) return wait->second.Task();
    const auto found = views.find(request.id.type);
    return engine::Task<engine::Component*>::FromResult(found == views.end() ? nullptr : found->second);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    // The reference is ignored; the type alone picks the view.
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId& id) const override {
    // Looks only at `views`, so a type that is held or set to fail still counts as cached once its
    // view is set.
    const auto found = views.find(id.type);
    return found == views.end() ? nullptr : found->second;
  }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// A subview that notes its steps as "<name> show <record name>" and "<name> hide" in a shared journal.
// Its hides end when released while `holdHides` is set; `failShows` makes its show fail before drawing.
template <class T>
class JournalSubview : public LootSubview<T> {
 public:
  std::string name;
  std::vector<std::string>* journal = nullptr;
  bool failShows = false;
  // The record of the last show.
  std::shared_ptr<const T> last;

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData, const std::shared_ptr<const T>& data) override {
    // Thrown before `last` and the journal change, so a failed show leaves no trace. This is not a
    // coroutine, so the exception leaves the call itself and is not stored in the returned task.
    if (failShows) throw engine::InvalidOperation(name + " broke");
    last = data;
    // With name "a", record "Gem" and up title "Won" the entry reads "a show Gem / Won".
    if (journal)
      journal->push_back(name + " show " + (data ? data->LocalizedName : std::string("none")) + " / " +
                         viewData.LocalizedUpTitle);
    return engine::CompletedTask();
  }
  engine::Task<> BeforeHide() override {
    if (journal) journal->push_back(name + " hide");
    return engine::CompletedTask();
  }
};

}  // namespace PresentationTests
