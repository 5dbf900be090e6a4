#pragma once

#include "base/bytes.h"
#include "platform/engine/assets/stored_data.h"
#include "platform/engine/scene/object.h"

namespace OrvanEngine {

/// A shared resource: a texture, a mesh, a sound, or plain data that a subclass declares as
/// authored fields. Refs own it. Destroying it ends it for all of them at once.
///
/// Scripts make assets through a subclass's static `New`.
class Asset : public Object {
 public:
  SK_HOST_SECTION;

  /// Called once on an asset that comes from a bundle, after its authored fields are set, with the
  /// bytes that its importer stored. It throws when they are of no use, and needs no device.
  virtual void Load(base::ByteView /*data*/) {}

  /// The same, when the bytes are the asset's to keep: one that holds its file as it is takes them
  /// instead of a copy.
  virtual void Adopt(base::Bytes data) { Load(data); }

  /// The same, when a large asset's bytes were left in the bundle's file. One that reads only parts
  /// of them keeps the data, and verifies it first; the others take it whole.
  virtual void AdoptStored(const StoredData& data) { Adopt(data.ReadAll()); }

 protected:
  /// Gives up what is large or belongs to a device. Called on destruction by Destroy, by unloading
  /// or by the sweep, but not when the last Ref merely goes: that is the destructor's.
  virtual void Unload() {}

 private:
  void DestroyNow() final;
};

/// The bytes of a file.
class TextAsset final : public Asset {
 public:
  /// Without a byte-order mark.
  std::string get_text() const;
  const base::Bytes& get_bytes() const { return bytes_; }

  SK_HOST_SECTION;

  void Load(base::ByteView data) override { bytes_ = base::ToBytes(data); }
  void Adopt(base::Bytes data) override { bytes_ = std::move(data); }

 private:
  base::Bytes bytes_;
};

}  // namespace OrvanEngine
