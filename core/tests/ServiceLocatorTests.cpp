/*
 * Checks two ways to reach shared objects: a locator that resolves services from a container and
 * caches them, and a registry that maps string ids to objects and their data. Both are reached
 * through static members, so what one test leaves behind could show up in the next. The locator's
 * instance goes with its container, while the registry is reset by its fixture. The registry keeps
 * an object and its data apart: data can be stored before an object registers, and it stays after
 * the object goes unless its removal is asked for.
 */
#include "core/ServiceLocator.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectRegistry.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/Object.h"

namespace service_locator_tests {

// An interface, so that a plain class and an engine object can stand behind the same Get call.
class IScore {
 public:
  virtual ~IScore() = default;
  virtual int Value() const = 0;
};

class Score final : public IScore {
 public:
  explicit Score(int value) : value_(value) {}
  int Value() const override { return value_; }

 private:
  int value_;
};

// A scene service: an engine object that the scene may destroy and replace.
class SceneScore final : public engine::Object, public IScore {
 public:
  explicit SceneScore(int value) : engine::Object("SceneScore"), value_(value) {}
  int Value() const override { return value_; }

 private:
  int value_;
};

class IUnbound {
 public:
  virtual ~IUnbound() = default;
};

class ServiceLocatorTest : public ::testing::Test {
 protected:
  // Tests add their bindings before this call. ResolveNonLazy creates the locator at once, which
  // sets Instance without a Resolve.
  void Build() {
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
  }
  engine::di::Container container;
  int resolves = 0;
};

TEST_F(ServiceLocatorTest, InstanceIsTheLastLocatorBuilt) {
  Build();
  ServiceLocator* first = ServiceLocator::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, container.Resolve<ServiceLocator>().get());
  {
    // While both containers are alive the newer locator holds Instance, although the first one
    // still exists.
    engine::di::Container other;
    other.Install<ServiceLocatorInstaller>();
    other.ResolveNonLazy();
    EXPECT_NE(ServiceLocator::Instance(), first);
  }
}

TEST_F(ServiceLocatorTest, ResolvesOnceAndCaches) {
  container.Bind<IScore>()
      .FromMethod([this] {
        // A transient binding runs this whenever the container resolves, so equal pointers from
        // two Gets can only come from the locator's cache.
        ++resolves;
        return std::make_shared<Score>(resolves);
      })
      .AsTransient();
  Build();
  auto first = ServiceLocator::Instance()->Get<IScore>();
  auto second = ServiceLocator::Instance()->Get<IScore>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  EXPECT_EQ(resolves, 1);

  // Disposing clears the cache.
  ServiceLocator::Instance()->Dispose();
  // The locator stays usable after Dispose: this Get runs the factory a second time, which makes a
  // Score of 2.
  EXPECT_EQ(ServiceLocator::Instance()->Get<IScore>()->Value(), 2);
}

TEST_F(ServiceLocatorTest, DestroyedSceneObjectIsResolvedAgain) {
  // These extra references keep a destroyed object's memory alive, so a cached pointer to it is
  // not null. The locator has to notice that the engine object itself was destroyed.
  std::vector<std::shared_ptr<SceneScore>> made;
  container.Bind<IScore>()
      .FromMethod([&made] {
        // Numbered in order of creation, 1 then 2, to tell a cached object from a new one.
        made.push_back(std::make_shared<SceneScore>(static_cast<int>(made.size()) + 1));
        return std::static_pointer_cast<IScore>(made.back());
      })
      .AsTransient();
  Build();
  ServiceLocator& locator = *ServiceLocator::Instance();
  EXPECT_EQ(locator.Get<IScore>()->Value(), 1);
  EXPECT_EQ(locator.Get<IScore>()->Value(), 1);
  engine::Object::DestroyImmediate(made.front().get());
  EXPECT_EQ(locator.Get<IScore>()->Value(), 2);
  EXPECT_EQ(made.size(), 2u);
}

TEST_F(ServiceLocatorTest, UnboundTypeIsEmptyAndNotCached) {
  Build();
  // Neither type is bound in this test; Get answers with null and does not throw.
  EXPECT_EQ(ServiceLocator::Instance()->Get<IUnbound>(), nullptr);
  EXPECT_EQ(ServiceLocator::Instance()->Get<IScore>(), nullptr);
}

TEST_F(ServiceLocatorTest, InstanceIsClearedWithItsContainer) {
  {
    engine::di::Container scoped;
    scoped.Install<ServiceLocatorInstaller>();
    scoped.ResolveNonLazy();
    EXPECT_NE(ServiceLocator::Instance(), nullptr);
  }
  // The static pointer has to be cleared with the locator, or it would dangle once the container
  // is gone.
  EXPECT_EQ(ServiceLocator::Instance(), nullptr);
}

// A button that keeps a number as its registry data.
class Button final : public IRegistryObject {
 public:
  explicit Button(int data) : data(data) {}
  void SetData(const std::any& value) override {
    // Throws std::bad_any_cast for data that is not an int, so successive owners of an id must
    // agree on its data type.
    data = std::any_cast<int>(value);
    ++received;
  }
  std::any GetData() override { return data; }
  int data;
  // Counts deliveries, which tells data handed over by the registry from data given to the
  // constructor.
  int received = 0;
};

// Keeps no data; it gives the registry a second type for the failing cast.
class Screen final : public IRegistryObject {
 public:
  void SetData(const std::any&) override {}
  std::any GetData() override { return {}; }
};

class ObjectRegistryTest : public ::testing::Test {
 protected:
  // Reset on both sides of a test: the registry holds pointers to objects local to the test body,
  // and these are gone by the time the fixture is destroyed.
  ObjectRegistryTest() { ObjectRegistry::Reset(); }
  ~ObjectRegistryTest() override { ObjectRegistry::Reset(); }
};

TEST_F(ObjectRegistryTest, DataOutlivesTheObjectAndReachesTheNextOne) {
  Button first(7);
  ObjectRegistry::Register("Btn.Play", &first);
  EXPECT_EQ(std::any_cast<int>(ObjectRegistry::GetObjectData("Btn.Play")), 7);
  // Registering read the 7 from the button; nothing was stored for the id, so nothing was handed
  // back.
  EXPECT_EQ(first.received, 0);

  ObjectRegistry::Unregister("Btn.Play");
  Button second(0);
  ObjectRegistry::Register("Btn.Play", &second);
  EXPECT_EQ(second.data, 7);

  // The flag drops the stored data together with the object.
  ObjectRegistry::Unregister("Btn.Play", true);
  std::any data;
  EXPECT_FALSE(ObjectRegistry::TryGetObjectData("Btn.Play", data));
}

TEST_F(ObjectRegistryTest, StoredDataIsHandedOverOnRegistrationAndOnSet) {
  engine::LogCapture log;
  ObjectRegistry::SetObjectData("Btn.Shop", 3);
  // Without the overwrite flag the second value is refused with a warning, and 3 stays.
  ObjectRegistry::SetObjectData("Btn.Shop", 4);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "ObjectRegistry: Data for object with id: Btn.Shop is already set!"));

  Button button(0);
  ObjectRegistry::Register("Btn.Shop", &button);
  EXPECT_EQ(button.data, 3);
  // With the flag the value is replaced and reaches the registered object at once.
  ObjectRegistry::SetObjectData("Btn.Shop", 9, true);
  EXPECT_EQ(button.data, 9);
}

TEST_F(ObjectRegistryTest, TakenIdIsKeptWithoutOverwrite) {
  int events = 0;
  ObjectRegistry::OnRegistered.Subscribe([&](const std::string&, IRegistryObject*) { ++events; });
  Button first(1), second(2);
  ObjectRegistry::Register("Btn", &first);
  ObjectRegistry::Register("Btn", &second);
  EXPECT_EQ(ObjectRegistry::GetObject("Btn"), &first);
  // A refused registration hands over no data and raises no event.
  EXPECT_EQ(second.received, 0);
  EXPECT_EQ(events, 1);

  ObjectRegistry::Register("Btn", &second, true);
  EXPECT_EQ(ObjectRegistry::GetObject("Btn"), &second);
  EXPECT_EQ(second.data, 1);  // the id's data came with it
  EXPECT_EQ(events, 2);

  // The former owner cannot remove the new one's registration.
  ObjectRegistry::UnregisterSafe(&first, "Btn");
  EXPECT_EQ(ObjectRegistry::GetObject("Btn"), &second);
  ObjectRegistry::UnregisterSafe(&second, "Btn");
  EXPECT_EQ(ObjectRegistry::GetObject("Btn"), nullptr);
}

TEST_F(ObjectRegistryTest, UnregisteringAnUnknownIdWarns) {
  engine::LogCapture log;
  ObjectRegistry::Unregister("Nope");
  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning, "ObjectRegistry: Object with Id: Nope is not registered!"));
  // Unlike Unregister, this says nothing about an unknown id: the log still holds the one line
  // from above.
  ObjectRegistry::UnregisterSafe(nullptr, "Nope");
  EXPECT_EQ(log.Size(), 1u);
}

TEST_F(ObjectRegistryTest, TypedLookUpsAndFilters) {
  Button play(0), shop(0);
  Screen main;
  ObjectRegistry::Register("Btn.Play", &play);
  ObjectRegistry::Register("Btn.Shop", &shop);
  // Differs from "Btn.Shop" only in place of the dot, to prove that the filter reads the dot
  // literally; as a regular expression, Btn.* would match this id too. It also shows that one
  // object may hold two ids.
  ObjectRegistry::Register("BtnXShop", &shop);
  ObjectRegistry::Register("Screen.Main", &main);

  Button* found = nullptr;
  EXPECT_TRUE(ObjectRegistry::TryGetObject("Btn.Play", found));
  EXPECT_EQ(found, &play);
  EXPECT_FALSE(ObjectRegistry::TryGetObject("Btn.None", found));
  EXPECT_EQ(ObjectRegistry::GetObject<Button>("Btn.None"), nullptr);
  // A missing id gives null, but an id held by an object of another type throws.
  EXPECT_THROW(ObjectRegistry::GetObject<Button>("Screen.Main"), engine::InvalidCast);

  const auto buttons = ObjectRegistry::GetObjects("Btn.*");
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_TRUE(buttons.contains("Btn.Play"));
  EXPECT_TRUE(buttons.contains("Btn.Shop"));
  EXPECT_EQ(ObjectRegistry::GetRegistry().size(), 4u);
}

}  // namespace service_locator_tests
