// skirmish-pack: content in, packs and updates out. docs/content.md describes the sources.

#include <CLI/CLI.hpp>

#include "base/file.h"
#include "pack/bake.h"
#include "pack/pack_files.h"
#include "pack/signing.h"

// The options are bound to the locals below, and parsing fills them and then runs the callback of
// the chosen subcommand, so the real work happens inside app.parse. The try block spans the whole
// function, so failures while the options are being set up end in the last handler too.
int main(int argc, char** argv) try {
  CLI::App app("Checks a game's content, and bakes it into what the client reads.",
               "skirmish-pack");
  app.set_version_flag("--version", "skirmish-pack " SKIRMISH_VERSION);
  // Exactly one subcommand must be given. This is what lets the subcommands share the variables
  // below: output, for example, is a folder for build and a file for bundle.
  app.require_subcommand(1);
  std::string output;
  std::string old_pack;
  std::string pack;
  std::vector<std::string> sources;
  std::string private_key;
  std::string public_key;
  std::string version;
  std::string text;
  bool keep = false;

  CLI::App* const build = app.add_subcommand("build", "Bake source folders into a pack");
  build->add_option("pack", output, "The folder to write")->required();
  build->add_option("sources", sources, "A later folder hides an earlier one's files")->required();
  // The pack is baked in full before WritePack is entered, so an error in the content stops the
  // command before writing begins.
  build->callback([&] { pack::WritePack(output, pack::BakePack(sources)); });

  CLI::App* const bundle =
      app.add_subcommand("bundle", "Bake source folders into one bundle, the package's scenes");
  bundle->add_option("file", output, "The file to write")->required();
  bundle->add_option("sources", sources, "They may refer to nothing else")->required();
  // As with build, baking comes first, and the file is written once the bundle is complete.
  bundle->callback(
      [&] { base::WriteFileAtomically(output, pack::BakeBundle(sources, /*needs_scene=*/true)); });

  CLI::App* const check = app.add_subcommand(
      "check",
      "Compile the scripts that the package holds beside the pack, such as platformconfig");
  check->add_option("scripts", sources, "The files")->required();
  check->callback([&] { pack::CheckScripts(sources); });

  CLI::App* const list =
      app.add_subcommand("list", "Print each entry's hash, offset, size and name");
  list->add_option("pack", pack, "The pack's folder")->required();
  list->callback([&] { fmt::print("{}", pack::ListPack(pack)); });

  CLI::App* const update =
      app.add_subcommand("update", "Make the archive from one pack to another");
  // Positional arguments are taken in the order of these calls, so swapping two of them would
  // change the command line: update OLD NEW ARCHIVE --key FILE --version TEXT.
  update->add_option("old", old_pack, "The pack that players have")->required();
  update->add_option("new", pack, "The pack that they should have")->required();
  update->add_option("archive", output, "The zip file to write")->required();
  update->add_option("--key", private_key, "The maker's private key, to sign it with")->required();
  // This option belongs to the subcommand and takes a value; it is separate from the program's own
  // --version flag, which stands before the subcommand.
  update->add_option("--version", version, "The version that it updates to")->required();
  // ReadKey runs while the arguments are prepared, so an unusable key fails before either pack is
  // opened.
  update->callback(
      [&] { pack::WriteUpdate(old_pack, pack, output, version, pack::ReadKey(private_key)); });

  CLI::App* const keygen =
      app.add_subcommand("keygen", "Make the maker's key pair, with which updates are signed");
  keygen->add_option("private", private_key, "The file for the private key: keep it secret")
      ->required();
  keygen->add_option("public", public_key, "The file for the public key")->required();
  // Without the flag keep stays false, and an existing pair is overwritten.
  keygen->add_flag("--keep", keep, "Keep the pair that is there");
  keygen->callback([&] { pack::MakeKeyPair(private_key, public_key, keep); });

  CLI::App* const sign_text =
      app.add_subcommand("sign-text", "Sign the version text that the update server gives");
  sign_text->add_option("text", text, "The version text")->required();
  sign_text->add_option("signed", output, "The file to write")->required();
  sign_text->add_option("--key", private_key, "The maker's private key")->required();
  // The key's path is passed on here, not its bytes as for update; SignVersionFile reads the key
  // itself.
  sign_text->callback([&] { pack::SignVersionFile(text, output, private_key); });

  CLI::App* const trust = app.add_subcommand(
      "trust", "Put the maker's public key into a package's settings, for its updates");
  trust->add_option("settings", output, "The package's assets/settings.json")->required();
  trust->add_option("public", public_key, "The public key's file")->required();
  trust->callback([&] { pack::TrustKey(output, public_key); });

  // Just the parser's own exceptions are handled here. An error that a callback throws for its
  // work isn't one of them, and goes on to the outer handler.
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // CLI11 throws Success for --help and --version. It derives from ParseError, so it must be
    // caught first, or asking for help would be reported as a mistake. exit prints the text and
    // gives the status 0.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    // One line, and the status of every other mistake, as the client gives for its options.
    fmt::print(stderr, "error: {} (see --help)\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  // The locals of main are already destroyed in this handler, so it can use nothing but the
  // exception.
  fmt::print(stderr, "error: {}\n", error.what());
  return EXIT_FAILURE;
}
