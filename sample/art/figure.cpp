/*
 * Writes a figure of ellipsoid lumps, bones and clips as a glTF document and the binary buffer it
 * refers to. Save adds the plain and cloth surfaces, the skeleton, the node that carries the mesh,
 * and last the clips. Every array goes through Gltf::Add, and the JSON refers to it by the
 * accessor index that this returns. The skeleton must be added before any other node, because
 * skins and clips use a bone's index as its node's index.
 */
#include "art/figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "base/file.h"

namespace sample {
namespace {

using Json = nlohmann::json;
using Point = Figure::Point;
using Four = std::array<float, 4>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kGamma = 2.2f;  // The colours of glTF are linear.
constexpr int kRings = 12;
constexpr int kSlices = 20;

enum ComponentType { kUnsignedShort = 5123, kFloat = 5126 };

/// A glTF document and its one buffer.
struct Gltf {
  /// Returns the new accessor.
  template <class T>
  std::size_t Add(const std::vector<T>& items, const char* type, ComponentType component = kFloat) {
    // The items are copied byte for byte, so T must have no padding. No gap is left between arrays
    // either: each has a length that is a multiple of 4, as the 16-bit indices come in 1,440 per
    // lump, or 2,880 bytes.
    const std::size_t size = items.size() * sizeof(T);
    // Accessors and views are added in pairs, so the number of views so far is the index of the
    // one added next. A missing array starts as null, which has size 0 and becomes an array on
    // push_back.
    json["accessors"].push_back({{"bufferView", json["bufferViews"].size()},
                                 {"type", type},
                                 {"componentType", component},
                                 {"count", items.size()}});
    // The offset is the buffer's size before the bytes are appended, so this must come before the
    // append.
    json["bufferViews"].push_back(
        {{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", size}});
    base::ByteWriter(buffer).Append({reinterpret_cast<const std::uint8_t*>(items.data()), size});
    return json["accessors"].size() - 1;
  }

  Json json = {{"asset", {{"version", "2.0"}}}, {"scene", 0}};
  base::Bytes buffer;
};

/// The lumps of one material.
struct Surface {
  // A lump is 13 rings of 20 vertices from the top pole to the bottom one, 260 in all. The indices
  // are 16-bit, so one surface has room for 252 lumps.
  void Add(const Figure::Lump& lump) {
    const int first = static_cast<int>(positions.size());
    for (int ring = 0; ring <= kRings; ++ring) {
      for (int slice = 0; slice < kSlices; ++slice) {
        const float down = kPi * ring / kRings;
        const float around = 2 * kPi * slice / kSlices;
        AddVertex(lump, {std::sin(down) * std::sin(around), std::cos(down),
                         std::sin(down) * std::cos(around)});
        // The last ring closes the shape at the bottom pole and has no ring below it to join to.
        if (ring == kRings) continue;
        const int a = first + ring * kSlices + slice;
        // The last slice joins back to the first: after slice 19 comes 20 % 20, slice 0.
        const int b = first + ring * kSlices + (slice + 1) % kSlices;
        // Two triangles fill the square between two rings, counter-clockwise from outside, which
        // glTF takes as the front. The first square of the first lump gives 0, 20, 1 and 1, 20,
        // 21.
        for (const int corner : {a, a + kSlices, b, b, a + kSlices, b + kSlices}) {
          indices.push_back(corner);
        }
      }
    }
  }

  void AddVertex(const Figure::Lump& lump, Point on_sphere) {
    Point position, normal, color;
    for (int i = 0; i < 3; ++i) {
      position[i] = lump.centre[i] + lump.radii[i] * on_sphere[i];
      // On a stretched sphere the normal is the point divided by the radii, not multiplied, and is
      // brought to length 1 below. No radius may be zero.
      normal[i] = on_sphere[i] / lump.radii[i];
      // The colour is read as 0xRRGGBB, red first, and made linear. A channel of 0x80 becomes
      // about 0.22.
      color[i] = std::pow((lump.color >> (16 - 8 * i) & 0xFF) / 255.0f, kGamma);
    }
    const float length = std::hypot(normal[0], normal[1], normal[2]);
    positions.push_back(position);
    normals.push_back({normal[0] / length, normal[1] / length, normal[2] / length});
    colors.push_back(color);
    // The other three joints stay 0. With the weights 1, 0, 0, 0 given in AddSurface, each vertex
    // follows its lump's bone alone.
    joints.push_back({static_cast<std::uint16_t>(lump.bone)});
  }

  std::vector<Point> positions, normals, colors;
  std::vector<std::array<std::uint16_t, 4>> joints;
  std::vector<std::uint16_t> indices;
};

void AddSurface(Gltf& gltf, const Figure& figure, bool is_cloth) {
  Surface surface;
  for (const Figure::Lump& lump : figure.lumps) {
    if (lump.is_cloth == is_cloth) surface.Add(lump);
  }
  // Without lumps of this kind there is no primitive and no material, so no empty accessor is
  // written.
  if (surface.indices.empty()) return;

  Json attributes = {{"POSITION", gltf.Add(surface.positions, "VEC3")},
                     {"NORMAL", gltf.Add(surface.normals, "VEC3")},
                     {"COLOR_0", gltf.Add(surface.colors, "VEC3")}};
  if (!figure.bones.empty()) {
    attributes["JOINTS_0"] = gltf.Add(surface.joints, "VEC4", kUnsignedShort);
    attributes["WEIGHTS_0"] = gltf.Add(std::vector(surface.joints.size(), Four{1}), "VEC4");
  }
  // The material's index is the number of materials so far, so the material itself is added only
  // afterwards.
  gltf.json["meshes"][0]["primitives"].push_back(
      {{"attributes", attributes},
       {"indices", gltf.Add(surface.indices, "SCALAR", kUnsignedShort)},
       {"material", gltf.json["materials"].size()}});
  gltf.json["materials"].push_back({{"name", is_cloth ? "Cloth" : "Plain"}});
}

/// The bones are the first nodes, in their order. A node "Stance" above them turns the whole.
void AddSkeleton(Gltf& gltf, const std::vector<Figure::Bone>& bones) {
  Json& nodes = gltf.json["nodes"];
  Json& skin = gltf.json["skins"][0];
  std::vector<std::array<float, 16>> inverse_binds;
  for (const auto& [name, parent, joint] : bones) {
    const auto [x, y, z] = joint;
    // Joints are given in the figure's space, but a node's translation is relative to its parent.
    // A joint at height 1.5 under one at 1.0 gets 0.5. A parent must come before its children in
    // the list, as its node is changed here.
    const Point from = parent < 0 ? Point{} : bones[parent].joint;
    if (parent >= 0) nodes[parent]["children"].push_back(nodes.size());
    skin["joints"].push_back(nodes.size());
    nodes.push_back({{"name", name}, {"translation", {x - from[0], y - from[1], z - from[2]}}});
    // The bones have no rotation at rest, so undoing one is only a move by minus its joint. glTF
    // stores matrices by column, which puts the move in the last row of numbers.
    inverse_binds.push_back({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1});
  }
  skin["inverseBindMatrices"] = gltf.Add(inverse_binds, "MAT4");
  gltf.json["scenes"][0]["nodes"].push_back(nodes.size());
  // Only bone 0 hangs below this node, so every other bone must descend from bone 0.
  nodes.push_back({{"name", "Stance"}, {"children", {0}}});
}

void AddClip(Gltf& gltf, const std::vector<Figure::Bone>& bones, const Figure::Clip& clip) {
  Json animation = {{"name", clip.name}};
  const auto add_track = [&](int bone, const char* path, const auto& keys, const char* type) {
    std::vector<float> times;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // The keys are spread evenly over the clip: three keys in one second fall at 0, 0.5 and 1. A
      // track needs at least two keys, as the division is by one less than their number.
      times.push_back(clip.seconds * i / (keys.size() - 1));
    }
    animation["channels"].push_back(
        {{"sampler", animation["samplers"].size()}, {"target", {{"node", bone}, {"path", path}}}});
    animation["samplers"].push_back(
        {{"input", gltf.Add(times, "SCALAR")}, {"output", gltf.Add(keys, type)}});
  };

  for (int bone = 0; bone < std::ssize(bones); ++bone) {
    // A bone without a swing gets two keys of no turn, so each clip sets the rotation of every
    // bone. If a bone has two swings, the first one counts.
    const auto swing = std::ranges::find(clip.swings, bone, &Figure::Swing::bone);
    std::vector<Four> turns;
    for (const float degrees :
         swing == clip.swings.end() ? std::vector{0.f, 0.f} : swing->degrees) {
      // This is a quaternion about the x axis, which takes half the angle, hence 360 and not 180.
      // A turn of 90 degrees gives about (0.707, 0, 0, 0.707).
      turns.push_back({std::sin(degrees * kPi / 360), 0, 0, std::cos(degrees * kPi / 360)});
    }
    add_track(bone, "rotation", turns, "VEC4");
  }
  // An animated translation replaces the node's own, so the lift is added to the place of bone 0.
  // A figure with clips must therefore have a bone.
  const auto [x, y, z] = bones[0].joint;
  std::vector<Point> places;
  for (const float lift : clip.lift) places.push_back({x, y + lift, z});
  add_track(0, "translation", places, "VEC3");
  gltf.json["animations"].push_back(animation);
}

}  // namespace

void Figure::Save(const std::string& path) const {
  Gltf gltf;
  AddSurface(gltf, *this, false);
  AddSurface(gltf, *this, true);
  Json skin = {{"name", "Skin"}, {"mesh", 0}};
  if (!bones.empty()) {
    AddSkeleton(gltf, bones);
    skin["skin"] = 0;
  }
  gltf.json["scenes"][0]["nodes"].push_back(gltf.json["nodes"].size());
  gltf.json["nodes"].push_back(skin);
  for (const Clip& clip : clips) AddClip(gltf, bones, clip);

  // The buffer's length is final only once the clips are in. The name is kept without its folder,
  // as the two files lie side by side: "a/b/Hero" gives "Hero.bin", and a path without a slash is
  // used whole.
  gltf.json["buffers"][0] = {{"uri", path.substr(path.rfind('/') + 1) + ".bin"},
                             {"byteLength", gltf.buffer.size()}};
  // The buffer is written first, so that a new document does not appear before the data it names.
  base::WriteFileAtomically(path + ".bin", gltf.buffer);
  base::WriteFileAtomically(path + ".gltf", gltf.json.dump(1));
}

}  // namespace sample
