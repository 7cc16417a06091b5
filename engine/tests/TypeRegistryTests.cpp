/*
 * These tests check how C++ types are tied to .NET-style type names and found again by type, by
 * name or by the runtime type of an object. The sample types form a small inheritance chain, an
 * unrelated type and a generic one, and most of them are registered under fixed names. Names are
 * compared with assembly parts removed, so a type saved under one assembly name is still found
 * under another. The registry is global and shared by the tests, and several of them rely on
 * Mammal staying unregistered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/serialization/TypeRegistry.h"

namespace registry_test {

DROMAK_ENUM(ESide, int, Left, Right);

struct BuildingsData {
  int Cost = 0;
  DROMAK_RECORD(BuildingsData, Cost)
};

// The virtual destructor makes the chain polymorphic. The runtime type of a Cat can then be found
// through an Animal reference, and a Cat can be deleted through a pointer to Animal.
struct Animal {
  virtual ~Animal() = default;
  DROMAK_RECORD(Animal)
};
// Not registered: the chain skips it.
struct Mammal : Animal {
  DROMAK_DERIVED_RECORD(Mammal, Animal)
};
struct Cat : Mammal {
  DROMAK_DERIVED_RECORD(Cat, Mammal)
};
// Registered but unrelated to Animal, so a refused creation shows the inheritance check and not a
// missing name.
struct Rock {
  DROMAK_RECORD(Rock)
};

// A generic type has no registration as a whole. Each instance needs its own, as Box<Cat> gets
// below.
template <class T>
struct Box {
  T Item{};
  DROMAK_RECORD(Box, Item)
};
using BoxOfCats = Box<Cat>;

// Left out of the registrations below, because the conflict test makes the first one itself.
struct Late {
  DROMAK_RECORD(Late)
};

}  // namespace registry_test

DROMAK_TYPE(registry_test::ESide, "Tests.Registry.ESide")
DROMAK_TYPE(registry_test::BuildingsData, "Tests.Registry.BuildingsData")
DROMAK_TYPE(registry_test::Animal, "Tests.Registry.Animal")
DROMAK_TYPE(registry_test::Cat, "Tests.Registry.Zoo+Cat")
DROMAK_TYPE(registry_test::Rock, "Tests.Registry.Rock")
DROMAK_TYPE(registry_test::BoxOfCats, "Tests.Registry.Box`1[[Tests.Registry.Zoo+Cat, Dromak.Game]]")

namespace engine::serialization {
namespace {

using namespace registry_test;

TEST(TypeRegistryTest, StripsAssemblyNames) {
  struct Case {
    const char* text;
    const char* name;
  };
  // A comma inside a type's brackets starts its assembly part, while a comma between two bracketed
  // arguments separates them and stays. So [[C, X], [D, Y]] becomes [[C],[D]], with the spaces
  // gone as well. Array brackets are part of the name.
  const Case cases[] = {
      {"A.B", "A.B"},
      {" A.B , Dromak.Game", "A.B"},
      {"A.B+C, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", "A.B+C"},
      {"A.B`1[[C.D, Asm]], Asm2", "A.B`1[[C.D]]"},
      {"A.B`1+Data[[C.D, Assembly-CSharp]], Assembly-CSharp", "A.B`1+Data[[C.D]]"},
      {"System.Collections.Generic.Dictionary`2[[System.String, "
       "mscorlib],[System.Collections.Generic.List`1[["
       "System.Int32, mscorlib]], mscorlib]], mscorlib",
       "System.Collections.Generic.Dictionary`2[[System.String],[System.Collections.Generic.List`1[[System."
       "Int32]]]]"},
      {"A.B`2[[C, X], [D, Y]]", "A.B`2[[C],[D]]"},
      {"A.B[], Asm", "A.B[]"},
  };
  for (const Case& c : cases) EXPECT_EQ(StripAssemblyNames(c.text), c.name) << c.text;

  // Deep generic nesting takes one pass and no recursion.
  std::string deep, stripped;
  for (int i = 0; i < 200000; ++i) {
    deep += "A`1[[ ";
    stripped += "A`1[[";
  }
  // This closes the innermost level already, so the loop below starts at 1 and adds the other
  // 199999 closings.
  deep += "B , X]]";
  stripped += "B]]";
  for (int i = 1; i < 200000; ++i) {
    deep += ", X]]";
    stripped += "]]";
  }
  // The last assembly part belongs to the outermost type. A function that called itself once per
  // level could run out of stack on this input.
  EXPECT_EQ(StripAssemblyNames(deep + ", Y"), stripped);
}

TEST(TypeRegistryTest, DotNetTypeNamesAndTags) {
  struct Case {
    std::string actual;
    std::string expected;
  };
  // FullTypeName writes arguments with an assembly: mscorlib for System types, Dromak.Game for the
  // rest. TypeTag joins short names with underscores and drops the argument count, so Box`1 of
  // Zoo+Cat gives Box_Cat. ShortNameOf ignores the dots inside the arguments and takes what
  // follows the last dot or plus before them, keeping the count: List`1.
  const std::vector<Case> cases = {
      {FullTypeName<std::int32_t>(), "System.Int32"},
      {FullTypeName<std::int64_t>(), "System.Int64"},
      {FullTypeName<float>(), "System.Single"},
      {FullTypeName<double>(), "System.Double"},
      {FullTypeName<Decimal>(), "System.Decimal"},
      {FullTypeName<std::string>(), "System.String"},
      {FullTypeName<bool>(), "System.Boolean"},
      {FullTypeName<ESide>(), "Tests.Registry.ESide"},
      {FullTypeName<std::vector<int>>(), "System.Collections.Generic.List`1[[System.Int32, mscorlib]]"},
      {FullTypeName<std::vector<BuildingsData>>(),
       "System.Collections.Generic.List`1[[Tests.Registry.BuildingsData, Dromak.Game]]"},
      {TypeTag<int>(), "Int32"},
      {TypeTag<BuildingsData>(), "BuildingsData"},
      {TypeTag<std::vector<BuildingsData>>(), "List_BuildingsData"},
      {TypeTag<OrderedDictionary<std::string, std::vector<int>>>(), "Dictionary_String_List_Int32"},
      {TypeTag<BoxOfCats>(), "Box_Cat"},
      {GenericTypeName("N.Pair`2", {"System.String", "N.Item"}),
       "N.Pair`2[[System.String, mscorlib],[N.Item, Dromak.Game]]"},
      {ShortNameOf("Goals.Tracker`1+Data[[Goals.Play, Dromak.Game]]"), "Data"},
      {ShortNameOf("System.Collections.Generic.List`1[[System.Int32]]"), "List`1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(TypeRegistryTest, RegisteredTypeNames) {
  const TypeInfo* cat = TypeRegistry::Global().Find<Cat>();
  // An assertion and not an expectation, since the lines below dereference the pointer.
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(cat->FullName(), "Tests.Registry.Zoo+Cat");
  EXPECT_EQ(cat->Name(), "Cat");
  EXPECT_EQ(cat->TypeTagText(), "Tests.Registry.Zoo+Cat, Dromak.Game");
  const TypeInfo* box = TypeRegistry::Global().Find<BoxOfCats>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Name(), "Box`1");
  // LookupName is the registered name without its assembly parts, the form in which names are
  // matched.
  EXPECT_EQ(box->LookupName(), "Tests.Registry.Box`1[[Tests.Registry.Zoo+Cat]]");
  // Registered with Dromak.Game and asked for with two other assemblies, yet both strip to the
  // same lookup name.
  EXPECT_EQ(
      TypeRegistry::Global().FindByName("Tests.Registry.Box`1[[Tests.Registry.Zoo+Cat, Assembly-CSharp]], X"),
      box);
  EXPECT_EQ(TypeRegistry::Global().FindByName("tests.registry.zoo+cat"), nullptr);  // exact names only
  EXPECT_EQ(TypeRegistry::Global().Find<Mammal>(), nullptr);
}

TEST(TypeRegistryTest, RuntimeTypesAndBases) {
  std::unique_ptr<Animal> animal = std::make_unique<Cat>();
  const TypeRegistry& registry = TypeRegistry::Global();
  // The static type is Animal, but the registry looks at the object itself and finds Cat.
  EXPECT_EQ(registry.RuntimeTypeOf(*animal), registry.Find<Cat>());
  EXPECT_TRUE(IsExactType<Cat>(*animal));
  // An exact match is asked for, so a base class of the object's type does not count.
  EXPECT_FALSE(IsExactType<Animal>(*animal));
  // The unregistered middle of the chain is passed over.
  EXPECT_EQ(registry.FirstRegisteredBase(*registry.Find<Cat>()), registry.Find<Animal>());
  // The end of the chain and a type that has no bases, such as an enum, both give null.
  EXPECT_EQ(registry.FirstRegisteredBase(*registry.Find<Animal>()), nullptr);
  EXPECT_EQ(registry.FirstRegisteredBase(*registry.Find<ESide>()), nullptr);
}

TEST(TypeRegistryTest, CreatesOnlyRegisteredDerivedTypes) {
  const TypeRegistry& registry = TypeRegistry::Global();
  // Creation goes through the same name stripping, so the foreign assembly does not matter. The
  // result is owned as an Animal but really is a Cat.
  std::unique_ptr<Animal> created = registry.Create<Animal>("Tests.Registry.Zoo+Cat, Assembly-CSharp");
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(IsExactType<Cat>(*created));
  EXPECT_NE(registry.Create<Animal>("Tests.Registry.Animal"), nullptr);
  // Three different reasons for null: Rock is registered but not an Animal, Mammal is an Animal
  // but not registered, and an Animal cannot stand in for the requested Cat.
  EXPECT_EQ(registry.Create<Animal>("Tests.Registry.Rock"), nullptr);
  EXPECT_EQ(registry.Create<Animal>("Tests.Registry.Mammal"), nullptr);
  EXPECT_EQ(registry.Create<Cat>("Tests.Registry.Animal"), nullptr);
}

TEST(TypeRegistryTest, RegistrationConflicts) {
  TypeRegistry& registry = TypeRegistry::Global();
  const TypeInfo& first = registry.Register<Late>("Tests.Registry.Late");
  // Repeating a registration is harmless when type and stripped name agree: it returns the
  // existing entry.
  EXPECT_EQ(&registry.Register<Late>("Tests.Registry.Late, Dromak.Game"), &first);
  // One type cannot have two names, and one name cannot serve two types.
  EXPECT_THROW(registry.Register<Late>("Tests.Registry.Other"), ArgumentError);
  EXPECT_THROW(registry.Register<Mammal>("Tests.Registry.Late"), ArgumentError);
  // The failed call must leave nothing behind. A half-made Mammal entry would also change the base
  // lookup that passes over it.
  EXPECT_EQ(registry.Find<Mammal>(), nullptr);
}

}  // namespace
}  // namespace engine::serialization
