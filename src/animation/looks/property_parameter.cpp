/*
 * Implements the looks' time stamp and the shared colour mixing. ApplyNew adds a look's colour to
 * the mix kept in dictColor under material and property, Restore takes it out, and both then write
 * the mix's colour to the material. Each Restore has to pair with an earlier ApplyNew with the
 * same newVal, because colours are found by value and counted.
 */
#include "animation/looks/property_parameter.h"

#include <algorithm>

#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

std::unordered_map<PropertyParameterColor::MixKey, PropertyParameterColor::Mix,
                   PropertyParameterColor::MixKeyHash>
    PropertyParameterColor::dictColor;

void PropertyParameterCurrentTime::ApplyNew(Material* mat) {
  if (Has(mat)) SetVal(mat, Time::get_timeSinceLevelLoad());
}

namespace {

/// Equal in all four components, which Color's == does not ask.
auto SameColor(Color c) {
  return [c](const auto& holders) { return holders.color.Equals(c); };
}

}  // namespace

void PropertyParameterColor::MixedColor::AddColor(Color c) {
  const auto found = std::ranges::find_if(currColors, SameColor(c));
  if (found != currColors.end()) {
    ++found->count;
  } else {
    currColors.push_back({c, 1});
  }
}

void PropertyParameterColor::MixedColor::RemoveColor(Color c) {
  const auto found = std::ranges::find_if(currColors, SameColor(c));
  if (found == currColors.end()) return;
  if (--found->count == 0) currColors.erase(found);
}

Color PropertyParameterColor::MixedColor::GetColor() const {
  if (currColors.empty()) return origColor;
  // Holder counts carry no weight: red held twice and blue held once give (0.5, 0, 0.5, 1).
  Color sum(0, 0, 0, 0);
  for (const Holders& holders : currColors) sum = sum + holders.color;
  return sum * (1.0f / static_cast<float>(currColors.size()));
}

void PropertyParameterColor::ApplyNew(Material* mat) {
  if (!Has(mat)) return;
  auto [entry, is_new] = dictColor.try_emplace({mat, hashCode}, Mix{{}, MixedColor(Color())});
  // The material is read only for a new entry and before SetVal below, as a later read would
  // return the mix. An emptied mix stays in the map, so until the map is cleared the next look
  // starts from the same origColor.
  if (is_new) entry->second = {Ref<Material>(mat), MixedColor(GetVal(mat))};
  entry->second.mix.AddColor(newVal);
  SetVal(mat, entry->second.mix.GetColor());
}

void PropertyParameterColor::Restore(Material* mat) {
  if (!Has(mat)) return;
  const auto found = dictColor.find({mat, hashCode});
  if (found == dictColor.end()) return;
  found->second.mix.RemoveColor(newVal);
  SetVal(mat, found->second.mix.GetColor());
}

}  // namespace client
