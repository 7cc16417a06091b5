/*
 * Resolves objects from registered bindings across a chain of parent and child containers, wraps
 * them in decorators, and ticks and disposes what it made. A request looks up the index by
 * contract type, lets the owning container produce the object, then applies decorators from the
 * root down to the container that was asked. A per-thread chain of frames follows every
 * construction, both to catch cycles and to word errors. Installers add bindings first, then the
 * non-lazy ones are made. Disposal runs in reverse order of creation and leaves the container
 * refusing further work.
 */
#include "engine/di/Container.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"

namespace engine::di {

namespace detail {

namespace {

// The key is the address of the binding or decorator being made, compared to find cycles. The
// label is a view, so its string has to outlive the frame.
struct Frame {
  const void* key;
  std::string_view label;
};

// Resolution runs on one thread at a time, but a Lazy may be looked up from inside a constructor, so the
// chain is per thread rather than per container.
thread_local std::vector<Frame> t_chain;

// With A and B on the chain and "A" as `last`, this gives "A -> B -> A"; an empty `last` adds
// nothing.
std::string JoinChain(std::string_view last) {
  std::string text;
  for (const auto& frame : t_chain) {
    if (!text.empty()) text += " -> ";
    text += frame.label;
  }
  if (!last.empty()) {
    if (!text.empty()) text += " -> ";
    text += last;
  }
  return text;
}

}  // namespace

// Hands out the first unused argument whose type is exactly `type`, without conversions, so two
// int arguments go to two int requests in the order given. An empty result means none is left.
Erased ArgState::Take(const std::type_info& type) {
  if (!args_) return {};
  for (std::size_t i = 0; i < args_->size(); ++i) {
    if (!used_[i] && *(*args_)[i].type == type) {
      used_[i] = true;
      return (*args_)[i].value;
    }
  }
  return {};
}

// Pairs slots with arguments by the same first-unused, exact-type rule as Take, but up front and
// without consuming anything. Null slots claim nothing. With arguments {int, int} and one int
// slot, the second int stays unclaimed and throws, so a surplus argument is not silently ignored.
void CheckArguments(const std::vector<Arg>& args, const std::vector<const std::type_info*>& slots,
                    std::string_view target) {
  std::vector<bool> used(args.size(), false);
  for (const auto* slot : slots) {
    if (!slot) continue;
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (!used[i] && *args[i].type == *slot) {
        used[i] = true;
        break;
      }
    }
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!used[i])
      throw ResolveError("Argument of type " + ReadableTypeName(*args[i].type) + " is not used by " +
                         std::string(target) + ChainSuffix({}));
  }
}

// A null key joins the chain for messages but skips the cycle check. The throw comes before the
// push: a constructor that throws gets no destructor call, so the chain must still be as it was.
ChainFrame::ChainFrame(const void* key, std::string_view label) {
  if (key) {
    for (const auto& frame : t_chain)
      if (frame.key == key) throw ResolveError("Cyclic dependency: " + JoinChain(label));
  }
  t_chain.push_back(Frame{key, label});
}

ChainFrame::~ChainFrame() {
  t_chain.pop_back();
}

// Empty when nothing is being resolved, even if `last` is given, since the caller's message
// already names the contract.
std::string ChainSuffix(std::string_view last) {
  if (t_chain.empty()) return {};
  return " while resolving " + JoinChain(last);
}

}  // namespace detail

namespace {

std::string ContractLabel(const std::type_info& type, std::string_view id) {
  std::string label = ReadableTypeName(type);
  if (!id.empty()) label += " (id \"" + std::string(id) + "\")";
  return label;
}

}  // namespace

// `alive_` is a token whose content is unused: children watch it to learn that this container has
// been destroyed.
Container::Container() : alive_(std::make_shared<char>()) {}

Container::Container(Container& parent)
    : parent_(&parent), parentAlive_(parent.alive_), alive_(std::make_shared<char>()) {}

Container::~Container() {
  // Before the bindings go, so that objects held in a cycle through lazy dependencies are freed.
  for (auto& forget : forgetters_) forget();
}

// Needs at least one contract, as the label comes from the first. Every contract gets its own
// index entry pointing at the one shared binding, so a Single asked for through different
// contracts is the same object. The entry's position picks the cast for that contract.
std::shared_ptr<detail::Binding> Container::AddBinding(
    std::initializer_list<const std::type_info*> contracts) {
  ThrowIfDisposed();
  auto binding = std::make_shared<detail::Binding>();
  for (const auto* contract : contracts) binding->contracts.push_back(detail::Contract{contract});
  binding->label = ReadableTypeName(**contracts.begin());
  for (std::size_t i = 0; i < binding->contracts.size(); ++i)
    index_[std::type_index(*binding->contracts[i].type)].push_back(Entry{binding, i});
  bindings_.push_back(binding);
  return binding;
}

// Each decorator is held through its own pointer, so the returned reference stays valid when later
// calls grow the vector.
detail::Decorator& Container::AddDecorator(const std::type_info& contract) {
  ThrowIfDisposed();
  auto decorator = std::make_unique<detail::Decorator>();
  decorator->contract = &contract;
  decorators_.push_back(std::move(decorator));
  return *decorators_.back();
}

void Container::Install(Installer& installer) {
  installer.InstallBindings(*this);
}

// All installers run before anything non-lazy is made, so a constructor may depend on a binding
// from a later installer. The App events are raised just for a container without a parent.
void Container::Build(std::span<Installer* const> installers) {
  const bool appWide = parent_ == nullptr;
  if (appWide) AppInstallStarted.Raise();
  for (auto* installer : installers) Install(*installer);
  if (appWide) AppInstallFinished.Raise(BindingCount());
  InstallFinished.Raise();
  ResolveNonLazy();
  if (appWide) AppResolveFinished.Raise();
  ResolveFinished.Raise();
}

void Container::ResolveNonLazy() {
  ThrowIfDisposed();
  WarnAboutRepeatedSingles();
  // By index: a constructor may add bindings.
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    const auto binding = bindings_[i];
    if (!binding->nonLazy || binding->nonLazyDone) continue;
    Produce(*binding);
    // Set after producing, so a binding whose constructor threw is tried again by the next call.
    binding->nonLazyDone = true;
  }
}

// Counts first and warns in a second pass, so the message carries the total: three plain Single
// bindings of one concrete type give one warning saying 3. `warnedSingles_` keeps later calls from
// repeating it.
void Container::WarnAboutRepeatedSingles() {
  const auto plainSingle = [](const detail::Binding& b) {
    return b.constructs && b.scope == detail::Scope::Single && b.id.empty() && b.args.empty();
  };
  std::unordered_map<std::type_index, int> counts;
  for (const auto& binding : bindings_)
    if (plainSingle(*binding)) ++counts[std::type_index(*binding->concrete)];
  for (const auto& binding : bindings_) {
    if (!plainSingle(*binding)) continue;
    const std::type_index type(*binding->concrete);
    const int count = counts[type];
    if (count > 1 && warnedSingles_.insert(type).second)
      Log::Warning("[DI] " + binding->label + " is bound AsSingle " + std::to_string(count) +
                   " times without an id or arguments; each binding makes its own instance.");
  }
}

// The nearest container with a match for both type and id wins, and its parents are not looked at.
// Ambiguity therefore concerns one container: a child may rebind what its parent binds, but two
// equal bindings side by side throw. `optional` turns a missing binding into an empty result, not
// an ambiguous one.
detail::Erased Container::ResolveSingle(const std::type_info& type, std::string_view id, bool optional) {
  ThrowIfDisposed();
  for (Container* container = this; container; container = container->CheckedParent()) {
    const auto it = container->index_.find(std::type_index(type));
    if (it == container->index_.end()) continue;
    const Entry* found = nullptr;
    int count = 0;
    for (const auto& entry : it->second) {
      if (entry.binding->id != id) continue;
      if (!found) found = &entry;
      ++count;
    }
    if (count == 0) continue;
    if (count > 1) {
      const auto label = ContractLabel(type, id);
      throw ResolveError("Ambiguous binding: " + std::to_string(count) + " bindings of " + label +
                         " where one is expected" + detail::ChainSuffix(label));
    }
    // Copied: producing may add bindings and move the entry.
    const auto binding = found->binding;
    const auto contract = found->contract;
    // The owner produces, so a parent's object is built against the parent and can't pick up the
    // child's bindings. Decorators start from the container that was asked, so a child can wrap an
    // object its parent owns.
    auto object = binding->contracts[contract].cast(container->Produce(*binding));
    if (id.empty()) object = ApplyDecorators(type, std::move(object), binding);
    return object;
  }
  if (optional) return {};
  const auto label = ContractLabel(type, id);
  throw ResolveError("Missing binding of " + label + detail::ChainSuffix(label));
}

// Collects from the root down to this container, in binding order within each. Bindings with an id
// are left out, decorators are not applied, and finding none is no error.
void Container::ResolveEvery(const std::type_info& type,
                             const std::function<void(const detail::Erased&)>& add) {
  ThrowIfDisposed();
  for (Container* container : Lineage()) {
    const auto it = container->index_.find(std::type_index(type));
    if (it == container->index_.end()) continue;
    const auto entries = it->second;  // producing may add bindings
    for (const auto& entry : entries) {
      if (!entry.binding->id.empty()) continue;
      add(entry.binding->contracts[entry.contract].cast(container->Produce(*entry.binding)));
    }
  }
}

// Answers true for several matches too, where ResolveSingle would throw as ambiguous.
bool Container::HasBindingOf(const std::type_info& type, std::string_view id) const {
  for (const Container* container = this; container; container = container->CheckedParent()) {
    const auto it = container->index_.find(std::type_index(type));
    if (it == container->index_.end()) continue;
    for (const auto& entry : it->second)
      if (entry.binding->id == id) return true;
  }
  return false;
}

// Counts distinct pairs of contract and id in this container alone: one binding with two contracts
// counts 2, two bindings of the same contract and id count 1.
int Container::BindingCount() const {
  std::set<std::pair<std::type_index, std::string>> contracts;
  for (const auto& binding : bindings_)
    for (const auto& contract : binding->contracts)
      contracts.emplace(std::type_index(*contract.type), binding->id);
  return static_cast<int>(contracts.size());
}

detail::Erased Container::Produce(detail::Binding& binding) {
  if (binding.scope == detail::Scope::Single && binding.instance) return binding.instance;
  ThrowIfDisposed();
  // The instance is stored once the source returns, so a constructor that leads back to its own
  // binding finds no instance and is stopped here instead of recursing without end.
  detail::ChainFrame frame(&binding, binding.label);
  if (!binding.source)
    throw ResolveError("The binding of " + binding.label + " has no source (To, FromInstance or FromMethod)" +
                       detail::ChainSuffix({}));
  auto object = binding.source(*this, binding.args, binding.label);
  if (binding.scope == detail::Scope::Single) binding.instance = object;
  for (const auto& contract : binding.contracts) {
    // Registered after construction, so dependencies made along the way are already in the list
    // and, as Dispose works from the back, outlast the object that uses them. Transient objects
    // are registered each time one is made.
    if (*contract.type == typeid(engine::IDisposable)) {
      disposables_.emplace_back(std::static_pointer_cast<engine::IDisposable>(contract.cast(object)),
                                &binding.label);
      break;
    }
  }
  return object;
}

// Later decorators wrap earlier ones: with A in the root and B in the child, the result is B
// around A around the object. The first loop spares the common case without decorators from
// building the lineage.
detail::Erased Container::ApplyDecorators(const std::type_info& type, detail::Erased object,
                                          const std::shared_ptr<detail::Binding>& inner) {
  bool any = false;
  for (const Container* container = this; container && !any; container = container->CheckedParent())
    any = !container->decorators_.empty();
  if (!any) return object;
  for (Container* container : Lineage()) {
    for (std::size_t i = 0; i < container->decorators_.size(); ++i) {
      auto& decorator = *container->decorators_[i];
      if (*decorator.contract == type && decorator.make)
        object = container->Decorated(decorator, object, inner);
    }
  }
  return object;
}

detail::Erased Container::Decorated(detail::Decorator& decorator, const detail::Erased& inner,
                                    const std::shared_ptr<detail::Binding>& binding) {
  // A single inner object keeps one decorator; a transient one gets a new decorator each time.
  const bool shared = binding->scope == detail::Scope::Single;
  if (shared) {
    std::erase_if(decorator.made, [](const auto& made) { return made.first.expired(); });
    for (const auto& [key, made] : decorator.made)
      if (key.lock() == binding) return made;
  }
  ThrowIfDisposed();
  // A decorator that asks for its own contract again, rather than using `inner`, meets its own key
  // here and throws as a cycle.
  detail::ChainFrame frame(&decorator, decorator.label);
  auto made = decorator.make(*this, inner, decorator.label);
  if (shared) decorator.made.emplace_back(binding, made);
  return made;
}

std::vector<Container*> Container::Lineage() {
  std::vector<Container*> lineage;
  for (Container* container = this; container; container = container->CheckedParent())
    lineage.push_back(container);
  std::reverse(lineage.begin(), lineage.end());
  return lineage;
}

// The parent is a raw pointer, so its token is checked before each step up. This detects a
// destroyed parent, not a disposed one.
Container* Container::CheckedParent() const {
  if (parent_ && parentAlive_.expired()) throw ObjectDisposed("The parent container no longer exists.");
  return parent_;
}

void Container::ThrowIfDisposed() const {
  if (disposed_) throw ObjectDisposed("The container was disposed.");
}

void Container::LateTick() {
  if (disposed_ || disposing_) return;
  const std::type_index type(typeid(ILateTickable));
  for (;;) {
    // Looked up again each time: making an object may add bindings.
    const auto it = index_.find(type);
    // The size of `lateTickables_` doubles as the position of the next entry to make: with 2 made
    // and 3 bound, just the third is produced. This relies on index entries being appended in
    // order.
    if (it == index_.end() || lateTickables_.size() >= it->second.size()) break;
    const Entry entry = it->second[lateTickables_.size()];
    lateTickables_.push_back(std::static_pointer_cast<ILateTickable>(
        entry.binding->contracts[entry.contract].cast(Produce(*entry.binding))));
  }
  for (std::size_t i = 0; i < lateTickables_.size() && !disposed_ && !disposing_; ++i) {
    const auto tickable = lateTickables_[i];  // kept alive even if the tick disposes the container
    tickable->LateTick();
  }
}

// `disposing_` blocks a nested Dispose and LateTick, while `disposed_` stays false so that
// resolving still passes its check.
void Container::Dispose() {
  if (disposed_ || disposing_) return;
  disposing_ = true;
  // Resolving still works while disposing (a Dispose may flush through a lazy dependency); what that makes
  // is disposed in turn.
  std::unordered_set<const engine::IDisposable*> done;
  while (!disposables_.empty()) {
    // Taken off the list before the call, because Dispose may make objects that append to it.
    auto [object, label] = std::move(disposables_.back());
    disposables_.pop_back();
    if (!done.insert(object.get()).second) continue;
    // One failing Dispose is logged and must not keep the remaining objects from theirs.
    try {
      object->Dispose();
    } catch (...) {
      Log::Error("[DI] Dispose of " + *label + " failed: " + ExceptionFullText(std::current_exception()));
    }
  }
  disposing_ = false;
  // Set before the references are dropped, so a destructor that resolves from here gets
  // ObjectDisposed rather than a new object.
  disposed_ = true;
  lateTickables_.clear();
  for (auto& decorator : decorators_) decorator->made.clear();
  for (auto& binding : bindings_) binding->instance.reset();
}

}  // namespace engine::di
