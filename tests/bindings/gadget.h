/*
 * Gives the binding tests a small class whose methods mostly return an argument or simple
 * arithmetic on it, so that a value altered between Lua and C++ shows in the result.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/any.h"
#include "base/event.h"

namespace client {

/// One member for each rule of the generated bindings.
class Gadget : public HostObject {
 public:
  Gadget() {}
  explicit Gadget(const std::string& label) : label(label) {}

  std::string label;
  Handle<Gadget> partner;
  static inline bool verbose = false;
  static constexpr int kLimit = 7;

  void add_Clicked(Delegate<void()> handler) { clicked.Add(std::move(handler)); }

  static int Parse(int index) { return index; }
  // Negated so that the result tells the overloads apart: 2 gives 2 from the one above and -2 from
  // this one.
  static int Parse(int& index) { return -index; }
  // Halve(7, half, note) sets half to 3, appends to what note already holds, and returns false.
  static bool Halve(int whole, int& half, std::string& note) {
    half = whole / 2;
    note += "!";
    return whole % 2 == 0;
  }
  static int Narrow(std::uint8_t byte) { return byte; }
  static std::uint32_t Largest() { return 0xffffffff; }
  static std::int64_t Echo(std::int64_t id) { return id; }
  static Any Same(const Any& value) { return value; }
  static std::vector<int> List() { return {1}; }
  int Last(int, int, int, int, int, int, int, int last) const { return last; }
  double Weigh(float mass, double scale) const { return mass * scale; }
  static float Half(float value) { return value / 2; }

  SK_HOST_SECTION;
  Event<> clicked;
};

}  // namespace client
