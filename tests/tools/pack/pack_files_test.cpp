/*
 * Runs the pack tools on temporary folders, from source files to packs, updates and signed files.
 * BakePack turns folders into entries, where a later folder wins over an earlier one, and
 * WritePack stores them; WriteUpdate compares two such packs and signs the difference. What the
 * tools sign is checked with the client's own verifying functions, so both sides have to agree on
 * the format.
 */
#include "pack/pack_files.h"

#include <filesystem>
#include <unordered_map>

#include <gmock/gmock.h>
#include <zip.h>

#include "base/crypto/ed25519.h"
#include "base/file.h"
#include "pack/bake.h"
#include "pack/signing.h"
#include "platform/core/pack/pack_store.h"
#include "resources/update/update_signature.h"
#include "support/temp_folder.h"

namespace pack {
namespace {

using testing::HasSubstr;

std::map<std::string, std::string> ReadZip(const std::string& path) {
  std::map<std::string, std::string> files;
  zip_t* const zip = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    // At most the first 64 bytes of an entry are kept. That is enough for the short texts compared
    // here, and the table of sources is matched by its name alone.
    char content[64];
    zip_file_t* const file = zip_fopen_index(zip, i, 0);
    files[zip_get_name(zip, i, 0)].assign(content, zip_fread(file, content, sizeof content));
    zip_fclose(file);
  }
  // Closes the archive without writing to it.
  zip_discard(zip);
  return files;
}

TEST(PackFiles, AnUpdateHoldsWhatIsNewOrChangedUnderItsHash) {
  const test::TempFolder folder;
  for (const char* name : {"v1/Same.lua", "v1/UI/Changed.lua"}) folder.Write(name, "-- old");
  folder.Write("v2/UI/Changed.lua", "--changed");
  folder.Write("v2/Added.raw", "added");
  WritePack(folder / "old", BakePack({folder / "v1"}));
  // The new pack has both folders, so v2's Changed.lua covers that of v1, while Same.lua is equal
  // in both packs and must not appear in the update.
  WritePack(folder / "new", BakePack({folder / "v1", folder / "v2"}));
  // The size in bytes and the name in the pack, where a script ends in .txt: "--changed" has 9
  // bytes.
  EXPECT_THAT(ListPack(folder / "new"), HasSubstr("9  UI/Changed.txt\n"));

  MakeKeyPair(folder / "keys/private", folder / "keys/public", /*keep=*/false);
  WriteUpdate(folder / "old", folder / "new", folder / "update.zip", "1.0.1",
              ReadKey(folder / "keys/private"));
  EXPECT_EQ(client::VerifyUpdateArchive(folder / "update.zip", ReadKey(folder / "keys/public")),
            "1.0.1");
  // Entries of the archive are named by the hash of their path in the pack, written as a decimal
  // number.
  const auto named = [](const char* name) { return std::to_string(core::HashPackPath(name)); };
  // The table of sources changes with the files that the new pack was baked from.
  EXPECT_THAT(ReadZip(folder / "update.zip"),
              testing::UnorderedElementsAre(std::pair(named("UI/Changed.txt"), "--changed"),
                                            std::pair(named("Added"), "added"),
                                            testing::Key(named("source_files"))));
}

TEST(PackFiles, EveryScriptCompilesOrThePackIsRefusedWithItsFileAndLine) {
  const test::TempFolder folder;
  folder.Write("game/Fine.lua", "\xEF\xBB\xBFreturn { answer = 42 }\n");
  const std::pair<std::string, std::string> kFaults[] = {
      {"local a = 1\nx = = 2\n", "UI/Broken.lua:2: unexpected symbol near '='"},
      {"function f()\n  return 1\n",
       "UI/Broken.lua:3: 'end' expected (to close 'function' at line 1)"},
      {"\x1bLuaQ\0", "UI/Broken.lua: attempt to load a binary chunk"},
  };
  for (const auto& [script, message] : kFaults) {
    folder.Write("game/UI/Broken.lua", script);
    EXPECT_THAT([&] { BakePack({folder / "game"}); },
                testing::ThrowsMessage<base::Error>(testing::AllOf(
                    testing::StartsWith(folder / "game/UI/Broken.lua:"), HasSubstr(message))))
        << message;
    // A script of the package, beside the pack, is checked as those of the pack are.
    EXPECT_THAT(
        [&] {
          // The sound script comes first, so the check has to go on to the next one to find the
          // fault.
          CheckScripts({folder / "game/Fine.lua", folder / "game/UI/Broken.lua"});
        },
        testing::ThrowsMessage<base::Error>(testing::AllOf(
            testing::StartsWith(folder / "game/UI/Broken.lua:"), HasSubstr(message))))
        << message;
  }

  // One faulty script refuses the whole pack, so it has to go before the folder can be baked.
  std::filesystem::remove(folder / "game/UI/Broken.lua");
  const Entries entries = BakePack({folder / "game"});
  // The byte order mark does not hinder compiling, and the text is packed unchanged with it.
  EXPECT_EQ(base::AsText(entries.at("Fine.txt")), "\xEF\xBB\xBFreturn { answer = 42 }\n");
}

TEST(PackFiles, ThePackNamesTheSourceOfEachScriptTemplateAndScene) {
  const test::TempFolder folder;
  folder.Write("base/UI/Shop.lua", "-- hidden by the game's");
  folder.Write("game/UI/Shop.lua", "return 1");
  folder.Write("game/UI/Shop.prefab.json", "{}");
  folder.Write("game/Scene/Level/Town.scene.json", R"({"objects": []})");
  folder.Write("game/Words.raw", "not named");
  const Entries entries = BakePack({folder / "base", folder / "game"});
  // One line for each entry, with its name in the pack, a tab and its file, sorted by bytes, so
  // capitals come first. Scripts keep their case, while scenes and templates are in lower case.
  // The shop script of the base is covered by the game's and has no line.
  EXPECT_EQ(base::AsText(entries.at("source_files")),
            fmt::format("UI/Shop.txt\t{0}game/UI/Shop.lua\n"
                        "scene/level/town.scene\t{0}game/Scene/Level/Town.scene.json\n"
                        "ui/shop.prefab\t{0}game/UI/Shop.prefab.json\n",
                        folder.path()));
}

TEST(PackFiles, AHashCollisionIsRefusedAndTheOldPackStays) {
  std::unordered_map<std::int32_t, std::string> seen;
  std::string name;
  // Tries names until one has a hash that is already taken; with 32 bits that is likely after some
  // tens of thousands. The factor is odd, so its products modulo 2^32 do not repeat, and an equal
  // hash always means a different name.
  for (unsigned i = 0; seen.emplace(core::HashPackPath(name), name).second; ++i) {
    name = fmt::format("{:x}", i * 2654435761u);
  }
  // The earlier name stored under that hash. The later one was not inserted.
  const std::string twin = seen.at(core::HashPackPath(name));

  const test::TempFolder folder;
  WritePack(folder / "old", {{name, {1}}});
  WritePack(folder / "new", {{twin, {2}}});
  const auto refused = testing::ThrowsMessage<base::Error>(HasSubstr("the same hash"));
  EXPECT_THAT(([&] { WritePack(folder / "old", {{name, {}}, {twin, {}}}); }), refused);
  EXPECT_THAT(
      [&] {
        // Here neither pack clashes within itself: the two names meet only when the packs are
        // compared.
        WriteUpdate(folder / "old", folder / "new", folder / "zip", "1", std::string(32, 'k'));
      },
      refused);
  // The refused write would have left this entry with 0 bytes, so a size of 1 shows the old pack
  // is still there.
  EXPECT_THAT(ListPack(folder / "old"), HasSubstr("1  " + name));
}

TEST(PackFiles, AKeyPairIsMadeOnceAndItsPublicKeyTrusted) {
  const test::TempFolder folder;
  const std::string secret = folder / "keys/update.key";
  const std::string shown = folder / "keys/update.pub";
  MakeKeyPair(secret, shown, /*keep=*/true);
  const std::string key = ReadKey(secret);
  // The private key can be read and written by its owner and by nobody else.
  EXPECT_EQ(std::filesystem::status(secret).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(ReadKey(shown), base::Ed25519PublicKeyOf(key));
  // With keep set, a lost public key is made again from the private one, which stays as it is.
  // Without it, both are replaced.
  std::filesystem::remove(shown);
  MakeKeyPair(secret, shown, /*keep=*/true);
  EXPECT_EQ(ReadKey(secret), key);
  EXPECT_EQ(ReadKey(shown), base::Ed25519PublicKeyOf(key));
  MakeKeyPair(secret, shown, /*keep=*/false);
  EXPECT_NE(ReadKey(secret), key);

  // The settings keep what they had, and gain the key, but never the private one.
  const std::string settings = folder.Write("settings.json", R"({"update": {"versionKey": "K"}})");
  TrustKey(settings, shown);
  const std::string trusted = base::ReadTextFile(settings).value();
  EXPECT_THAT(trusted, HasSubstr(R"("versionKey": "K")"));
  EXPECT_THAT(trusted, HasSubstr(base::ReadTextFile(shown).value().substr(0, 44)));
  EXPECT_THAT(trusted, testing::Not(HasSubstr(base::ReadTextFile(secret).value().substr(0, 44))));

  folder.Write("version.txt", "1.0.1");
  SignVersionFile(folder / "version.txt", folder / "signed.txt", secret);
  // The signed text ends in a line break that version.txt did not have.
  EXPECT_EQ(
      client::VerifyVersionText(base::ReadTextFile(folder / "signed.txt").value(), ReadKey(shown)),
      "1.0.1\n");
  // A file that holds no key is refused, not read as one.
  EXPECT_THROW(ReadKey(settings), base::Error);
}

}  // namespace
}  // namespace pack
