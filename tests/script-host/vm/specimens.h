/*
 * Small host types for the tests to bind: a plain value, a reference-counted object with a
 * subclass, and members that are overloaded, return null, fail or take ten parameters. Their fixed
 * results can be compared with what a script shows.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/any.h"
#include "base/error.h"

namespace client::Zoo {

struct SK_VALUE Spot {
  float x = 0;
};

class Animal : public HostObject {
 public:
  enum class Mood { kCalm = 2, kAngry = -1 };

  // Outlives a single test: what one writes, the next one finds.
  static inline int population = 0;
  int legs = 4;

  // The order matters: reflection names these Foo, Foo1 and Foo2 as they are declared.
  std::string Foo() const { return "none"; }
  std::string Foo(int number) const { return "int " + std::to_string(number); }
  std::string Foo(const std::string& text) const { return "text " + text; }
  static std::int64_t Echo(std::int64_t id) { return id; }
  static float XOf(Spot spot) { return spot.x; }
  static Ref<Animal> Nobody() { return nullptr; }
  static int TooMany(int, int, int, int, int, int, int, int, int, int) { return 1; }
  static std::string Join(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
    return joined;
  }
  void Bite() { base::Fail("toothless"); }

  SK_HOST_SECTION;
  using HostObject::MarkDestroyed;
};

class Dog : public Animal {};

}  // namespace client::Zoo
