/*
 * Builds the sample's models from tables of numbers and saves them one after another. Lumps,
 * swings and bone parents all refer to a bone by its index in the figure's bone list, so the order
 * of that list ties the tables together. Hero joins body, helmet, skeleton and clips; Bandit
 * recolours a fresh Hero, and Part puts a single set of lumps on the same skeleton without clips.
 * Spectators have a smaller skeleton, and the sheep, tree and rock have none. WriteModels calls
 * them all.
 */
#include "art/art.h"
#include "art/figure.h"

namespace sample {
namespace {

// Each value is the index of its bone in HeroBones, so both lists must keep the same order. A
// change to one alone would hang lumps and swings on the wrong joints.
enum Bone { kHips, kHead, kSwordArm, kShieldArm, kRightLeg, kLeftLeg, kCape0, kCape1, kCape2 };

// Names the last field of a lump in the tables; a lump that leaves it out is not cloth.
constexpr bool kCloth = true;
constexpr std::uint32_t kUndyed = 0xFFFFFF;
constexpr std::uint32_t kSkin = 0xFFD9B3;
constexpr std::uint32_t kSteel = 0xDDE5EE;
constexpr std::uint32_t kGold = 0xFFC94D;
constexpr std::uint32_t kLeather = 0x7A5238;
constexpr std::uint32_t kInk = 0x2B2438;
constexpr std::uint32_t kCrimson = 0xC8343A;

// The belt is 0.02 wider and deeper than the tunic, so that it shows around it. The eyes reach z =
// 0.42 + 0.03 = 0.45, barely beyond the face, and would sink into a larger head. Sword and shield
// have no bones of their own: they sit on the arm bones and turn with the arms.
std::vector<Figure::Lump> HeroLumps() {
  return {
      {{0, 0.72f, 0}, {0.36f, 0.42f, 0.31f}, kUndyed, kHips, kCloth},
      {{0, 0.58f, 0}, {0.38f, 0.08f, 0.33f}, kLeather, kHips},

      {{0, 1.40f, 0.03f}, {0.46f, 0.42f, 0.44f}, kSkin, kHead},
      {{-0.16f, 1.35f, 0.42f}, {0.035f, 0.07f, 0.03f}, kInk, kHead},
      {{0.16f, 1.35f, 0.42f}, {0.035f, 0.07f, 0.03f}, kInk, kHead},

      {{-0.42f, 0.80f, 0.02f}, {0.12f, 0.23f, 0.12f}, kUndyed, kSwordArm, kCloth},
      {{-0.44f, 0.58f, 0.05f}, {0.11f, 0.11f, 0.11f}, kSkin, kSwordArm},
      {{-0.44f, 0.58f, 0.19f}, {0.06f, 0.19f, 0.05f}, kGold, kSwordArm},
      {{-0.44f, 0.58f, 0.66f}, {0.04f, 0.09f, 0.54f}, kSteel, kSwordArm},

      {{0.42f, 0.80f, 0.02f}, {0.12f, 0.23f, 0.12f}, kUndyed, kShieldArm, kCloth},
      {{0.42f, 0.70f, 0.26f}, {0.27f, 0.30f, 0.07f}, kGold, kShieldArm},

      {{-0.17f, 0.26f, 0}, {0.12f, 0.22f, 0.12f}, kInk, kRightLeg},
      {{-0.17f, 0.09f, 0.06f}, {0.14f, 0.11f, 0.21f}, kLeather, kRightLeg},
      {{0.17f, 0.26f, 0}, {0.12f, 0.22f, 0.12f}, kInk, kLeftLeg},
      {{0.17f, 0.09f, 0.06f}, {0.14f, 0.11f, 0.21f}, kLeather, kLeftLeg},
  };
}

// The helmet is set back: it reaches z = -0.08 + 0.50 = 0.42 where the head reaches 0.47, which
// leaves the face open.
std::vector<Figure::Lump> HelmetLumps() {
  return {
      {{0, 1.58f, -0.08f}, {0.51f, 0.38f, 0.50f}, kSteel, kHead},
      {{0, 1.98f, -0.20f}, {0.10f, 0.20f, 0.32f}, kUndyed, kHead, kCloth},
  };
}

// Hangs from the shoulders down the back, a bone to each panel, for the spring bones to swing.
std::vector<Figure::Lump> CapeLumps() {
  // Each panel's centre is 0.18 below the joint of its bone, and neighbours overlap: the first
  // ends at y = 0.96 - 0.20 = 0.76, the second starts at 0.64 + 0.20 = 0.84. Without that overlap
  // gaps could open as the panels swing.
  return {
      {{0, 0.96f, -0.44f}, {0.48f, 0.20f, 0.06f}, kCrimson, kCape0},
      {{0, 0.64f, -0.50f}, {0.56f, 0.20f, 0.06f}, kCrimson, kCape1},
      {{0, 0.32f, -0.56f}, {0.63f, 0.19f, 0.06f}, kCrimson, kCape2},
  };
}

// Stand, Run and Attack end each track on the value it starts with, so they can repeat or return
// to rest without a jump; Fall ends lying on its back, with the hips at -82. Tracks of one clip
// may differ in their number of keys, as the two for the hips in Run do. In Run each arm goes
// forward with the opposite leg, and the lift peaks twice, as the legs pass each other. No clip
// moves the cape's bones.
std::vector<Figure::Clip> HeroClips() {
  return {
      {"Stand",
       1.6f,
       {{kHead, {0, -3, 0}}, {kSwordArm, {-24, -30, -24}}, {kShieldArm, {0, -5, 0}}},
       {0, 0.025f, 0}},
      {"Run",
       0.48f,
       {{kHips, {10, 10}},
        {kSwordArm, {-5, -35, -65, -35, -5}},
        {kShieldArm, {-30, 0, 30, 0, -30}},
        {kRightLeg, {-55, -10, 40, -10, -55}},
        {kLeftLeg, {40, -10, -55, -10, 40}}},
       {0, 0.09f, 0, 0.09f, 0}},
      {"Attack",
       0.5f,
       {{kHips, {0, -12, 18, 16, 8, 0}},
        {kSwordArm, {-24, -140, -15, 0, -12, -24}},
        {kRightLeg, {0, 12, -40, -36, -16, 0}},
        {kLeftLeg, {0, 12, 10, 8, 4, 0}}},
       {0, 0.08f, 0, 0, 0, 0}},
      {"Fall",
       0.45f,
       {{kHips, {0, -40, -88, -82}}, {kSwordArm, {-24, -80, -70, -75}}},
       {0, 0.25f, -0.15f, -0.1f}},
  };
}

// Joints are places in the figure's space, not offsets from the parent: Cape1 is at y = 0.82,
// which is 0.32 below Cape0. Each parent stands before its children.
std::vector<Figure::Bone> HeroBones() {
  return {{"Hips", -1, {0, 0.5f, 0}},
          {"Head", kHips, {0, 1.08f, 0}},
          {"SwordArm", kHips, {-0.4f, 0.98f, 0}},
          {"ShieldArm", kHips, {0.4f, 0.98f, 0}},
          {"RightLeg", kHips, {-0.17f, 0.45f, 0}},
          {"LeftLeg", kHips, {0.17f, 0.45f, 0}},
          {"Cape0", kHips, {0, 1.14f, -0.42f}},
          {"Cape1", kCape0, {0, 0.82f, -0.48f}},
          {"Cape2", kCape1, {0, 0.50f, -0.54f}}};
}

// Wears the helmet but no cape, though the cape's bones are there.
Figure Hero() {
  std::vector<Figure::Lump> lumps = HeroLumps();
  for (const Figure::Lump& lump : HelmetLumps()) lumps.push_back(lump);
  return {.bones = HeroBones(), .lumps = lumps, .clips = HeroClips()};
}

// The bandit, drawn batched: a combined mesh has one material, so its cloth is dyed in the
// vertices rather than by a material of its own.
Figure Bandit() {
  constexpr std::uint32_t kBanditCloth = 0xE0564B;
  Figure bandit = Hero();
  for (Figure::Lump& lump : bandit.lumps) {
    if (!lump.is_cloth) continue;
    // Both fields have to change: the colour alone would leave the lump with the cloth's material.
    // This reaches the tunic, both sleeves and the crest.
    lump.color = kBanditCloth;
    lump.is_cloth = false;
  }
  return bandit;
}

// The knight's parts, each on the hero's skeleton, which the game dresses on it.
Figure Part(std::vector<Figure::Lump> lumps) {
  // Every part gets all nine bones, even those it does not use, so that a bone has the same index
  // in each part.
  return {.bones = HeroBones(), .lumps = std::move(lumps)};
}

// Who watches from round the field: a body and a head on two bones, of one material, so that
// the whole crowd merges into a few meshes.
Figure Spectator(std::uint32_t coat) {
  // This skeleton has two bones, so it has its own indices instead of those of Bone.
  enum { kBody, kHeadBone };
  return {.bones = {{"Hips", -1, {0, 0.3f, 0}}, {"Head", kBody, {0, 0.95f, 0}}},
          .lumps = {{{0, 0.55f, 0}, {0.3f, 0.45f, 0.26f}, coat, kBody},
                    {{0, 1.18f, 0.02f}, {0.23f, 0.23f, 0.23f}, kSkin, kHeadBone}}};
}

// Grazes round the rocks of the pasture. It faces +z, and the pasture turns it side on.
Figure Sheep() {
  constexpr std::uint32_t kFleece = 0xF2EFE6;
  constexpr std::uint32_t kFace = 0x3A3334;
  return {.lumps = {{{0, 0.45f, 0}, {0.3f, 0.25f, 0.42f}, kFleece},
                    {{0, 0.55f, 0.42f}, {0.14f, 0.14f, 0.17f}, kFace},
                    {{-0.15f, 0.14f, 0.24f}, {0.06f, 0.14f, 0.06f}, kFace},
                    {{0.15f, 0.14f, 0.24f}, {0.06f, 0.14f, 0.06f}, kFace},
                    {{-0.15f, 0.14f, -0.24f}, {0.06f, 0.14f, 0.06f}, kFace},
                    {{0.15f, 0.14f, -0.24f}, {0.06f, 0.14f, 0.06f}, kFace}}};
}

// The trunk starts at y = 0.7 - 0.8 = -0.1, below the ground, and its top at 1.5 is hidden in the
// crown.
Figure Tree() {
  return {.lumps = {{{0, 0.7f, 0}, {0.22f, 0.8f, 0.22f}, kLeather},
                    {{-0.55f, 1.6f, 0}, {0.7f, 0.6f, 0.6f}, 0x4FA35A},
                    {{0.55f, 1.65f, 0}, {0.7f, 0.62f, 0.6f}, 0x4FA35A},
                    {{0, 2.2f, 0}, {0.85f, 0.75f, 0.75f}, 0x62B866}}};
}

// Both lumps reach below y = 0, so the rock looks sunk into the ground.
Figure Rock() {
  return {.lumps = {{{0, 0.22f, 0}, {0.5f, 0.36f, 0.4f}, 0xB9BDC7},
                    {{0.48f, 0.08f, -0.3f}, {0.26f, 0.18f, 0.22f}, 0xCDD0D8}}};
}

}  // namespace

// The folder must end with a slash, since the names are appended to it as they are.
void WriteModels(const std::string& folder) {
  Hero().Save(folder + "Models/Hero");
  Bandit().Save(folder + "Models/Bandit");
  Part(HeroLumps()).Save(folder + "Models/KnightBody");
  Part(HelmetLumps()).Save(folder + "Models/KnightHelmet");
  Part(CapeLumps()).Save(folder + "Models/KnightCape");
  Spectator(0x8C6BB8).Save(folder + "Models/Spectator");
  Spectator(0x3FA7A0).Save(folder + "Models/SpectatorTeal");
  Spectator(0xE39A3B).Save(folder + "Models/SpectatorAmber");
  Sheep().Save(folder + "Models/Sheep");
  Tree().Save(folder + "Models/Tree");
  Rock().Save(folder + "Models/Rock");
}

}  // namespace sample
