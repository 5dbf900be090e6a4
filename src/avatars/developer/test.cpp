/*
 * Puts a hundred copies of one asset, picked at random from npcAssetPaths, into the scene at each
 * press of the button.
 */
#include "avatars/developer/test.h"

#include <algorithm>

#include "platform/engine/assets/resources.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/math/random.h"
#include "platform/engine/scene/game_object.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kInstances = 100;
constexpr int kMostInstances = 10000;  // However many a script asks for.

}  // namespace

void Test::Spawn(int count) {
  if (npcAssetPaths.empty()) return;
  const int pick = Random::Range(0, static_cast<int>(npcAssetPaths.size()));
  const Ref<GameObject> original = Cast<GameObject>(Resources::Load(npcAssetPaths[pick]));
  // A path that yields no game object spawns nothing.
  if (!original) return;
  // Every copy in a call comes from the same pick.
  for (int i = 0; i < std::min(count, kMostInstances); ++i) Object::Instantiate(original);
}

void Test::OnGUI() {
  if (GUI::Button(Rect(100, 100, 100, 100), "")) Spawn(kInstances);
}

}  // namespace client
