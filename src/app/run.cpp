#include "app/run.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <malloc.h>

#include "app/remote_input.h"
#include "app/wiring.h"
#include "base/crypto/prepare_crypto.h"
#include "base/file.h"
#include "base/http/http_wire.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "base/settings.h"
#include "base/worker.h"
#include "bindings/registry/lua_wrappers_register_to_lua.h"
#include "platform/android/desktop/desktop_activity.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/audio/audio_output.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/frame_loop.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr char kFirstScene[] = "Start";

volatile std::sig_atomic_t interrupted = 0;

/// The first signal asks for an orderly end. A second one, for a script that hangs, is the end.
void CatchSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { interrupted = 1; };
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

/// A start allocates in bursts on many threads. The C library grows a heap only 128 KiB past what
/// an allocation asks for: a thread's heap by changing the protection of its pages, the main one by
/// a system call of its own. Each of those calls locks the process's mappings. Heaps that grow
/// 4 MiB past the request, and keep as much when memory at their end is freed, make some 600 fewer
/// of them in a start, which is about a millisecond sooner. What is added ahead is address space
/// until it is used. The setting also holds the size above which a block is mapped on its own at
/// 128 KiB, where the library would otherwise raise it after such a block is freed.
void GrowHeapsAhead() {
#ifdef M_TOP_PAD
  constexpr int kAhead = 4 << 20;
  mallopt(M_TOP_PAD, kAhead);
#endif
}

bool HoldsPack(const std::string& folder) {
  return base::FileExists(folder + "/data") && base::FileExists(folder + "/index");
}

void CheckPackage(const std::string& assets, const Options& options) {
  if (!base::FileExists(assets + "/scenes")) {
    base::Fail("{} is no package: it has no assets/scenes", options.package);
  }
  if (!HoldsPack(assets + "/temp") && !HoldsPack(options.data)) {
    base::Fail("There is no pack, neither in {}/temp nor in {}", assets, options.data);
  }
}

/// Returns whether the game was played as asked: a bad line in a file of commands fails the run,
/// so that a scripted run that missed a screenshot does not pass.
bool Play(Window& window, const Options& options) {
  std::optional<RemoteInput> remote;
  if (!options.input.empty()) remote.emplace(options.input, window);
  // Every frame is paced, those of the update screen too: its tweens, typewriters and post effects
  // count frames, and a phone would otherwise run flat out while the player waits.
  for (int frame = 1;; ++frame) {
    window.RunFrame();
    if (remote) remote->Step();
    if (interrupted || Application::is_quitting() || frame == options.frames) break;
    window.WaitForNextFrame();
  }
  if (!options.screenshot.empty()) window.SaveScreenshot(options.screenshot);
  if (!remote || remote->bad_lines() == 0) return true;
  base::LogError("--input {} had {} bad line{}, so the run ends with status 1", options.input,
                 remote->bad_lines(), remote->bad_lines() == 1 ? "" : "s");
  return false;
}

/// Ends the game: its objects are destroyed, as their scripts expect, the preferences are saved and
/// the workers, which may be writing files, have finished.
void Finish() {
  FrameLoop::Shutdown();
  base::StopWorkers();
  AudioOutput::Select(AudioOutput::Kind::kSilent);
}

/// Whether the process tears down all that it made before it ends. The sanitizers' builds do, so
/// that their leak checks see the whole run.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kTearsDown = true;
#else
constexpr bool kTearsDown = false;
#endif

/// Once every file that the client writes is saved and closed, the assets, the GL context, the
/// window and the statics can go with the process: tearing them down would only cost time.
[[noreturn]] void EndWithoutTeardown(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace

int Run(const Options& options) {
  GrowHeapsAhead();
  const std::string assets = options.package + "/assets";
  CheckPackage(assets, options);
  CatchSignals();
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // What scripts print reaches a pipe line by line.
  base::Settings::Load(assets + "/settings.json");
  base::MakeParentFolders(options.data + "/");
  if (const int drafts = base::RemoveAbandonedDrafts(options.data)) {
    base::LogMessage("Removed {} unfinished files that a stopped run left", drafts);
  }
  Application::SetFolders(options.package, options.data);

  const DesktopActivity activity;
  // The bindings take milliseconds to build from the type descriptions, and the crypto library to
  // find its algorithms, and the window longer, for it loads the driver; so they are made ready
  // meanwhile. Opening the window reads no description and uses no cipher.
  std::jthread preparing([] {
    LuaWrappersRegisterToLua::Prepare();
    base::PrepareCrypto();
  });
  Window window(options.window);
  // Only the update check needs HTTP, and libcurl with the libraries below it takes milliseconds to
  // load; so it loads meanwhile too. Not while the window opens: loading libraries, the driver's
  // and these, goes one at a time.
  base::HttpWire::Preload();
  preparing.join();
  if (!options.window.headless) AudioOutput::Select(AudioOutput::Kind::kSpeakers);
  WireSubsystems();
  bool finished = false;
  const base::ScopeExit tear_down([&] {  // When the game does not get to play, or fails.
    if (!finished) Finish();
    AssetBundle::UnloadAll(true);
  });

  if (!AssetBundle::LoadFromFile(assets + "/scenes")) return EXIT_FAILURE;
  if (!SceneManager::OpenFirstScene(kFirstScene)) return EXIT_FAILURE;  // It is missing.
  const bool played = Play(window, options);
  int status = Application::exit_status();
  if (!played && status == EXIT_SUCCESS) status = EXIT_FAILURE;
  finished = true;
  Finish();
  if (!kTearsDown) EndWithoutTeardown(status);
  return status;
}

}  // namespace client
