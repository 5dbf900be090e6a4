#include "ui/text/time_label.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "base/time_span.h"
#include "platform/engine/scene/time.h"
#include "script-host/behaviours/lua_behaviour.h"
#include "ui/text/ui_label.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kSecondsPerDay = 24 * 60 * 60;

// Toward zero, and within an int's range whatever a script gives.
int WholePart(float seconds) {
  return static_cast<int>(std::clamp<double>(seconds, std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max()));
}

// The whole seconds only: a span of 1.9996 s would be rounded to 2 s, and show 00:00:02 for the
// whole next second, since the display changes only with the whole part.
std::string Format(float seconds) {
  const base::TimeSpan span = base::TimeSpan::FromSeconds(WholePart(seconds));
  if (seconds < kSecondsPerDay) {
    return fmt::format("{:02}:{:02}:{:02}", span.get_Hours(), span.get_Minutes(),
                       span.get_Seconds());
  }
  return fmt::format("{}天{:02}小时", span.get_Days(), span.get_Hours());
}

}  // namespace

void TimeLabel::Awake() {
  if (!mLabel) mLabel = GetComponent<UILabel>();
  if (target) lua_behaviour_ = target->GetComponent<LuaBehaviour>();
}

void TimeLabel::ShowTime(int second) {
  m_BeginTime = second;
  m_CurTime = static_cast<float>(second);
  IsRuning = true;
  Show(m_CurTime);
}

void TimeLabel::SetText(const std::string& text) {
  IsRuning = false;
  if (mLabel) mLabel->set_text(text);
}

void TimeLabel::Update() {
  if (!IsRuning) return;
  m_CurTime -= Time::get_deltaTime();
  if (WholePart(m_CurTime) == WholePart(tempTime)) return;
  tempTime = m_CurTime;
  Show(m_CurTime);
}

void TimeLabel::Show(float seconds) {
  if (!mLabel) return;
  if (seconds <= 0) {
    IsRuning = false;
    CallBack();
  } else {
    mLabel->set_text(Format(seconds));
  }
}

void TimeLabel::CallBack() {
  if (!lua_behaviour_) return;
  if (functionName.empty()) {
    lua_behaviour_->CallFunction(get_gameObject(), "_OnTimeLabelCallBack");
  } else {
    lua_behaviour_->CallFunctionWithoutSenderName(get_gameObject(), functionName);
  }
}

}  // namespace client
