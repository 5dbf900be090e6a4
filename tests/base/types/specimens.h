#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/any.h"
#include "base/event.h"

// One of each thing that a header can say.

namespace client {

struct SK_VALUE Pair {
  int first = 0;
  float second = 0;

  Pair() = default;
  Pair(int a, float b) : first(a), second(b) {}

  void Double() { first *= 2; }
  Pair operator+(const Pair& other) const { return {first + other.first, second + other.second}; }
  Pair operator-() const { return {-first, -second}; }
  friend Pair operator*(int factor, const Pair& pair) { return {factor * pair.first, pair.second}; }
  bool operator==(const Pair&) const = default;
  operator float() const { return second; }
  std::string ToString() const { return "pair of " + std::to_string(first); }
};

class SK_STATIC Tools {
 public:
  static inline bool verbose = false;
  static constexpr int kLimit = 7;

  static bool Halve(int whole, int& half, std::string& note) {
    half = whole / 2;
    note += "!";
    return whole % 2 == 0;
  }
};

class Animal : public HostObject {
 public:
  enum class Mood { kCalm = 2, kAngry = -1 };

  int legs = 4;

  virtual std::string Speak() const { return "..."; }
  void Feed(int) {}
};

class Dog : public Animal {
 public:
  class Collar : public HostObject {};

  Dog() = default;
  explicit Dog(std::string called) : name(std::move(called)) {}

  std::string name;
  std::vector<bool> tricks;
  SK_TRANSIENT Handle<Animal> chasing;
  Event<int> barked;
  std::unique_ptr<int> cannot_cross;

  std::string Speak() const override { return name + " barks"; }
  void Wear(Ref<Collar>, const std::vector<std::string>&, Mood, std::uint8_t, std::int64_t) {}
  int Count(Animal& other) const { return legs + other.legs; }
  void Feed(const std::string&) {}
  void TakesPointer(int*) {}
  template <class T>
  void Generic(T) {}
  [[deprecated]] void Obsolete() {}
  SK_HOST_ONLY void Hidden() {}

  SK_HOST_SECTION;
  void AlsoHidden() {}

 public:
  void ShownAgain() {}

 private:
  SK_HANDLER void OnWhistle() {}

  SK_AUTHORED float weight_ = 1;
  int secret_ = 0;
};

template <class T>
class OnlyOne : public HostObject {
 public:
  static Ref<T> get_Instance() {
    static const Ref<T> instance = MakeRef<T>();
    return instance;
  }
};

namespace Farm {

class Keeper : public OnlyOne<Keeper> {
 public:
  void Sweep() {}
};

}  // namespace Farm

}  // namespace client
