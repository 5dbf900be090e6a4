#include <gmock/gmock.h>

#include "base/types/registry.h"
#include "base/types/specimens.h"
#include "base/types/type.h"

namespace base {
namespace {

using namespace client;
using testing::ElementsAre;

template <class Members>
std::vector<std::string> NamesOf(const Members& members) {
  std::vector<std::string> names;
  for (const auto* member : members) names.emplace_back(member->name);
  return names;
}

Any Call(std::string_view type, std::string_view method, Any self,
         std::vector<Any> arguments = {}) {
  return FindType(type)->FindMethods(method).front()->invoke(self.object(), arguments.data());
}

TEST(TypeInfo, IsFoundByShortAndFullName) {
  EXPECT_EQ(FindType("Keeper"), TypeOf<Farm::Keeper>());
  EXPECT_EQ(FindType("Farm.Keeper"), TypeOf<Farm::Keeper>());
  EXPECT_EQ(FindType("Dog+Collar"), TypeOf<Dog::Collar>());
  EXPECT_EQ(FindType("System.DateTime")->kind, TypeKind::kValue);
  EXPECT_EQ(FindType("client.Dog"), nullptr);
  EXPECT_EQ(TypeOf<Animal::Mood>()->enumerators[1].value, -1);
}

TEST(TypeInfo, ObjectsKnowTheirExactOrNearestDescribedClass) {
  class Puppy : public Dog {};
  const Ref<Animal> puppy = MakeRef<Puppy>();
  EXPECT_EQ(puppy->GetType()->get_Name(), "Dog");
  EXPECT_THAT(puppy->TypeName(), testing::EndsWith("Puppy"));
  EXPECT_TRUE(Cast<Dog>(puppy) && Cast<Puppy>(puppy));
  EXPECT_FALSE(Cast<Dog>(MakeRef<Animal>()) || Cast<Farm::Keeper>(puppy));
}

TEST(TypeInfo, ListsOwnMembersThenInheritedOnesAndLeavesOutWhatCannotCross) {
  const TypeInfo& dog = *TypeOf<Dog>();
  EXPECT_EQ(dog.constructors.size(), 2u);
  EXPECT_THAT(NamesOf(dog.AllFields()),
              ElementsAre("name", "tricks", "chasing", "barked", "weight", "legs"));
  EXPECT_THAT(
      NamesOf(dog.AllMethods()),
      ElementsAre("Speak", "Wear", "Count", "Feed", "ShownAgain", "OnWhistle", "Feed", "Equals",
                  "Equals", "GetHashCode", "GetType", "ToString", "ReferenceEquals"));
  EXPECT_THAT(NamesOf(TypeOf<Tools>()->AllMethods()),
              ElementsAre("Halve", "Equals", "ReferenceEquals"));

  EXPECT_FALSE(dog.FindMethods("OnWhistle").front()->is_scripted());
  EXPECT_EQ(dog.FindField("weight")->flags, FieldInfo::kAuthored);
  EXPECT_EQ(dog.FindField("chasing")->flags, FieldInfo::kScripted);
  EXPECT_EQ(dog.FindField("barked")->flags, FieldInfo::kScripted);
}

TEST(TypeInfo, SpellsParameters) {
  std::vector<std::string> spellings;
  for (const ParameterInfo& parameter : TypeOf<Dog>()->FindMethods("Wear").front()->parameters) {
    spellings.push_back(parameter.shape->Spelling());
  }
  EXPECT_THAT(spellings, ElementsAre("Dog_Collar", "StringArray", "Animal_Mood", "Byte", "Int64"));
}

TEST(TypeInfo, ConstructsAndInvokesByName) {
  Any name = "Rex";
  const Any dog = TypeOf<Dog>()->constructors[1].invoke(nullptr, &name);
  EXPECT_EQ(Call("Animal", "Speak", dog), "Rex barks");
  EXPECT_EQ(Call("Dog", "Count", dog, {dog}), 8);
  EXPECT_EQ(Call("Keeper", "get_Instance", {}).object(), Farm::Keeper::get_Instance().get());

  for (const Any& wrong : {Any(), Any(3), Any(Pair()), Any(Farm::Keeper::get_Instance())}) {
    EXPECT_THROW(Call("Dog", "Count", dog, {wrong}), Error) << wrong.ToString();
  }
}

TEST(TypeInfo, LeavesOutputsInTheArguments) {
  Any arguments[] = {9.5, {}, "odd"};
  EXPECT_EQ(TypeOf<Tools>()->methods[0].invoke(nullptr, arguments), false);
  EXPECT_THAT(arguments, ElementsAre(9.5, 4, "odd!"));
}

TEST(TypeInfo, ReadsAndWritesFields) {
  const Ref<Dog> dog = MakeRef<Dog>();
  TypeOf<Dog>()->FindField("legs")->Set(dog.get(), 3);
  EXPECT_EQ(dog->legs, 3);
  EXPECT_THROW(TypeOf<Dog>()->FindField("legs")->Set(dog.get(), "three"), Error);
  EXPECT_EQ(TypeOf<Tools>()->FindField("kLimit")->Get(nullptr), 7);
  EXPECT_THROW(TypeOf<Tools>()->FindField("kLimit")->Set(nullptr, 8), Error);
}

TEST(TypeInfo, ValuesWorkOnTheirBoxedCopy) {
  const Any pair = Pair(1, 0.5f);
  TypeOf<Pair>()->FindField("first")->Set(pair.object(), 2);
  Call("Pair", "Double", pair);
  EXPECT_EQ(pair.ToString(), "pair of 4");

  EXPECT_EQ(Call("Pair", "op_Addition", {}, {pair, pair}).As<Pair>().first, 8);
  EXPECT_EQ(Call("Pair", "op_UnaryNegation", {}, {pair}).As<Pair>().first, -4);
  EXPECT_EQ(Call("Pair", "op_Multiply", {}, {3, pair}).As<Pair>().first, 12);
  EXPECT_EQ(Call("Pair", "op_Inequality", {}, {pair, Pair()}), true);
  EXPECT_EQ(Call("Pair", "op_Implicit", {}, {pair}), 0.5f);
  EXPECT_THROW(Call("Pair", "op_Addition", {}, {pair, {}}), Error);
}

}  // namespace
}  // namespace base
