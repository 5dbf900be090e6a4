#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "support/engine/engine_test.h"

namespace client {

/// Writes every call that it gets into a shared journal, and then runs the hook of that name.
class Probe : public OrvanEngine::ScriptComponent {
 public:
  SK_HOST_SECTION;

  /// The calls since this was last asked: "a.Awake a.OnEnable".
  static std::string TakeJournal() { return std::exchange(journal_, {}); }
  void Record(const std::string& call) {
    journal_ += (journal_.empty() ? "" : " ") + get_name() + "." + call;
    if (hooks.contains(call)) hooks[call]();
  }

  std::map<std::string, std::function<void()>> hooks;

 protected:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Record("Quit"); }

 private:
  SK_HANDLER void Hear(const Any& what) { Record("Hear(" + what.ToString() + ")"); }

  static inline std::string journal_;
};

/// Records the per-frame calls too.
class FrameProbe : public Probe {
 public:
  SK_HOST_ONLY OrvanEngine::Phase late = OrvanEngine::Phase::kLate;

 protected:
  void FixedUpdate() override { Record("Fixed"); }
  void Update() override { Record("Update"); }
  void UpdatePose() override { Record("Pose"); }
  void LateUpdate() override { Record("Late"); }
  OrvanEngine::Phase late_phase() const override { return late; }

 private:
  SK_HANDLER void Hear(const Any&) { Record("HearDerived"); }
};

class SK_HOST_ONLY SceneTest : public test::EngineTest {
 protected:
  ~SceneTest() override {
    OrvanEngine::FrameLoop::Shutdown();
    Probe::TakeJournal();
  }

  /// A new object with a probe that has woken; the journal is empty afterwards.
  template <class T = Probe>
  static Handle<T> NewProbe(const std::string& name, Handle<Probe> parent = nullptr) {
    const Handle<T> probe =
        NewObject(name, parent ? parent->get_gameObject() : nullptr)->AddComponent<T>();
    Probe::TakeJournal();
    return probe;
  }
};

}  // namespace client
