/*
 * Grants a reward and whatever it expands into, level by level, and returns the tree of what was
 * granted. Claims by id or by list all end in the single-container Claim, which takes nodes from a
 * queue, applies the item behaviour, then opens lootboxes or draws random characters and shards
 * and queues the results as child nodes with contexts of their own. Once the queue is empty it
 * starts the popup, unless silent, and raises RewardReceived. List claims run each reward silently
 * and show one popup for all.
 */
#include "economy/rewards/RewardController.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_map>

#include "core/ResourceLogger.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/rewards/IItemBehaviourFactory.h"
#include "economy/rewards/ILootboxController.h"
#include "economy/rewards/IRandomDromakRewardController.h"
#include "economy/rewards/ItemBehaviours.h"
#include "economy/rewards/RewardControllerTrace.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"

namespace {

// The contexts of one expansion's drawn contents, by position in the drawn list.
struct ChildContexts {
  // Not owned: the caller's list has to outlive the claim. Null means that each child takes the
  // made context.
  const std::vector<CurrencyOpArgs>* given = nullptr;
  CurrencyOpArgs made;

  // A list given by the caller serves every expansion; a position past its end (the caller's mistake)
  // takes the context the claim would have made.
  const CurrencyOpArgs& At(std::size_t position) const {
    // With two given contexts, positions 0 and 1 read the list and position 2 falls to made.
    return given && position < given->size() ? (*given)[position] : made;
  }
};

// Contents keep the mechanic name and FireEvent of the claim, while detail and object now point at
// the box, so the log shows which box they came from. A context that propagates its mechanics
// hands on a copy of itself instead.
CurrencyOpArgs LootboxChildContext(const CurrencyOpArgs& top, const RewardContainer& box) {
  if (top.PropagateMechanicsToLootboxChildren) return *top.ShallowCopyForLootboxChild();
  CurrencyOpArgs made;
  made.MechanicName = top.MechanicName;
  made.MechanicDetail = EMechanicDetail::Lootbox;
  made.ObjectName = box.Id;
  made.FireEvent = top.FireEvent;
  return made;
}

// "mechanic/detail" and "/object" when the grant names one: why the reward was granted.
std::string GrantCause(const CurrencyOpArgs& context) {
  std::string cause = context.MechanicNameText() + "/" + context.MechanicDetailText();
  // An empty object name counts as absent, so no bare slash is appended.
  if (context.ObjectName && !context.ObjectName->empty()) cause += "/" + *context.ObjectName;
  return cause;
}

// The fields not copied here, FireEvent among them, keep their defaults, unlike in a lootbox's
// child context.
CurrencyOpArgs RandomDromakChildContext(const CurrencyOpArgs& context) {
  CurrencyOpArgs made;
  made.MechanicName = context.MechanicName;
  made.MechanicDetail = context.MechanicDetail;
  made.ObjectName = context.ObjectName;
  return made;
}

}  // namespace

RewardController::RewardController(
    engine::di::Lazy<IRewardPopupController> rewardPopupController,
    engine::di::Lazy<IItemBehaviourFactory> itemBehaviourFactory,
    engine::di::Lazy<ILootboxController> lootboxController,
    engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider,
    engine::di::Lazy<IRandomDromakRewardController> randomDromakRewardController,
    engine::di::Lazy<IRandomDromakShardsRewardController> randomDromakShardsRewardController)
    : _rewardPopupController(std::move(rewardPopupController)),
      _itemBehaviourFactory(std::move(itemBehaviourFactory)),
      _lootboxController(std::move(lootboxController)),
      _lootboxDataProvider(std::move(lootboxDataProvider)),
      _randomDromakRewardController(std::move(randomDromakRewardController)),
      _randomDromakShardsRewardController(std::move(randomDromakShardsRewardController)) {}

// Tells whether the catalogue has the id, not whether the reward is available now.
bool RewardController::IsContainsReward(const std::string& id) {
  return _lootboxDataProvider.Value()->HasItem(id);
}

RewardNodePtr RewardController::Claim(const RewardContainerPtr& rewardData,
                                      const CurrencyOpArgs& currencyOpArgs,
                                      const std::vector<CurrencyOpArgs>* multipleArgs, bool silent) {
  // Made before the checks, so the caller gets a node even when nothing is granted.
  auto root = std::make_shared<RewardNode>(rewardData);
  // An id the catalogue lacks was logged by the catalogue; nothing is granted, shown or raised for it.
  if (!rewardData) return root;
  const std::shared_ptr<ILootboxDataProvider>& catalogue = _lootboxDataProvider.Value();
  // Checks the claimed reward only; drawn entries are checked one by one before they are queued.
  if (!catalogue->IsAvailable(rewardData.get())) {
    engine::Log::Warning(fmt::format("[{0}] Reward {1} ({2}) is unavailable, skipped", "RewardController",
                                     rewardData->Id, engine::Enum::ToString(rewardData->ItemType)));
    return root;
  }
  const std::shared_ptr<IItemBehaviourFactory>& factory = _itemBehaviourFactory.Value();
  std::deque<RewardNodePtr> queue{root};
  // Keyed by node address, which stays valid because root keeps the whole tree alive. The root has
  // no entry and so uses currencyOpArgs.
  std::unordered_map<const RewardNode*, CurrencyOpArgs> contexts;
  while (!queue.empty()) {
    const RewardNodePtr node = queue.front();
    queue.pop_front();
    const auto mapped = contexts.find(node.get());
    // The reference survives later insertions: an unordered_map may rehash, but its elements do
    // not move.
    const CurrencyOpArgs& context = mapped != contexts.end() ? mapped->second : currencyOpArgs;
    const RewardContainer& reward = *node->Reward();

    // The reward is applied before it is expanded. The behaviour lives to the end of the pass
    // because the shards branch reports through it.
    const RewardBehaviourPtr behaviour = factory->Create(node->Reward(), &context);
    if (behaviour) {
      behaviour->Add();
      if (const std::optional<std::int32_t> amount = behaviour->Amount())
        ResourceLogger::Log("Reward", reward.ItemType, *amount, reward.Id, GrantCause(context));
    }
    engine::Log::Debug("[RewardController] " +
                       RewardControllerTrace::Grant(&reward, rewardData.get(), &context));

    std::optional<RewardContainerList> drawn;
    ChildContexts children;
    switch (reward.ItemType) {
      case EItemType::Lootbox:
        // The opening and the contents' context both use the claim's own arguments, not the
        // node's, even for a box found inside another box.
        drawn = _lootboxController.Value()->OpenLootbox(
            reward, currencyOpArgs.MechanicName, currencyOpArgs.MechanicDetail, currencyOpArgs.FireEvent);
        children = {multipleArgs, LootboxChildContext(currencyOpArgs, reward)};
        break;
      case EItemType::RandomDromak:
        drawn = _randomDromakRewardController.Value()->Grant(reward);
        // The node's context is the base here, so a random character reward found in a lootbox
        // passes on what that box gave it.
        children = {multipleArgs, RandomDromakChildContext(context)};
        break;
      case EItemType::RandomDromakShards:
        drawn = _randomDromakShardsRewardController.Value()->Grant(reward);
        // The caller's list is not consulted: the child takes the node's whole context, FireEvent
        // included.
        children = {nullptr, context};
        // The drop is reported with the shards the child grants, not with a draw of its own.
        if (const auto* random = dynamic_cast<const RandomDromakShardsRewardBehavior*>(behaviour.get());
            random && drawn && !drawn->empty() && drawn->front())
          random->ReportGranted(drawn->front()->CountMin);
        break;
      default:
        continue;
    }
    engine::Log::Debug("[RewardController] " + RewardControllerTrace::Draw(&reward, drawn));
    if (!drawn) continue;
    for (const RewardContainerPtr& entry : *drawn) {
      // A skipped entry is not granted but still holds its position: in {A, unavailable, C}, C
      // takes the context at index 2.
      if (!entry || !catalogue->IsAvailable(entry.get())) continue;
      auto child = std::make_shared<RewardNode>(entry);
      node->Children().push_back(child);
      queue.push_back(child);
      // Every copy of one container takes the context of its first position.
      const auto first = std::find(drawn->begin(), drawn->end(), entry);
      // The search compares pointers: in {A, B, A} the third entry is found at 0 and shares A's
      // context.
      contexts.emplace(child.get(), children.At(static_cast<std::size_t>(first - drawn->begin())));
    }
  }
  if (!silent) ShowResult(root);
  // Raised for silent claims too, once for the claimed container and not for its contents.
  _rewardReceived.Raise(rewardData);
  return root;
}

RewardNodeList RewardController::Claim(const RewardContainerList& rewardData,
                                       const std::vector<CurrencyOpArgs>& currencyOpArgs, bool silent) {
  RewardNodeList roots;
  if (rewardData.empty()) return roots;
  roots.reserve(rewardData.size());
  const CurrencyOpArgs fallback;
  for (const RewardContainerPtr& reward : rewardData) {
    // The same container listed twice uses one context: for {A, B, A} with contexts {x, y, z},
    // both A take x and z is unused.
    const auto first = static_cast<std::size_t>(std::find(rewardData.begin(), rewardData.end(), reward) -
                                                rewardData.begin());
    // A context list shorter than the rewards (the caller's mistake) leaves the rest with a default context.
    const CurrencyOpArgs& context = first < currencyOpArgs.size() ? currencyOpArgs[first] : fallback;
    // Silent, so that the rewards share the one popup below; each claim still raises its own
    // event.
    roots.push_back(Claim(reward, context, nullptr, true));
  }
  if (silent) return roots;
  const std::shared_ptr<ILootboxDataProvider>& catalogue = _lootboxDataProvider.Value();
  auto kept = std::make_shared<RewardNodeList>();
  for (const RewardNodePtr& root : roots)
    if (root->Reward() && catalogue->IsAvailable(root->Reward().get())) kept->push_back(root);
  // The holder node has no reward of its own, only the claimed roots as children. With nothing
  // left to show, no popup starts.
  if (!kept->empty()) ShowResult(std::make_shared<RewardNode>(kept));
  return roots;
}

RewardNodeList RewardController::Claim(const std::vector<std::string>& rewardData,
                                       const std::vector<CurrencyOpArgs>& currencyOpArgs, bool silent) {
  const std::shared_ptr<ILootboxDataProvider>& catalogue = _lootboxDataProvider.Value();
  RewardContainerList rewards;
  rewards.reserve(rewardData.size());
  // A null result is kept in its place, so the contexts still match the ids by position.
  for (const std::string& id : rewardData) rewards.push_back(catalogue->WithId(id));
  return Claim(rewards, currencyOpArgs, silent);
}

RewardNodePtr RewardController::Claim(const std::string& rewardId, const CurrencyOpArgs& currencyOpArgs,
                                      bool silent) {
  return Claim(_lootboxDataProvider.Value()->WithId(rewardId), currencyOpArgs, nullptr, silent);
}

void RewardController::ShowResult(RewardNodePtr root) {
  engine::Task<> show = ShowResultAsync(_rewardPopupController.Value(), std::move(root));
  // The claim returns without waiting for the popup to finish.
  show.Forget();
}

// Popup and root are taken by value, so the coroutine owns them while suspended and does not need
// the controller.
engine::Task<> RewardController::ShowResultAsync(std::shared_ptr<IRewardPopupController> popup,
                                                 RewardNodePtr root) {
  try {
    // Called inside the try, so an exception thrown by the call itself is caught like one from the
    // awaited task.
    engine::Task<> show = popup->Show(root);
    co_await show;
  } catch (const std::exception& e) {
    engine::Log::Error("[RewardController] The reward presentation failed: " + engine::ExceptionFullText(e));
  }
}
