/*
 * Joins the SDL surface, the GL device and the event source to the frame loop. The constructor
 * hooks Graphics::DrawFrame into FrameLoop::on_draw, so a step draws into Screen's target, which
 * RunFrame then presents. WaitForNextFrame spends the time left on the device's preparations, then
 * sleeps until the pacer's next beat.
 */
#include "platform/engine/window/window.h"

#include <algorithm>
#include <thread>

#include "base/error.h"
#include "base/file.h"
#include "platform/engine/render/backend/gl_device.h"
#include "platform/engine/render/graphics.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/window/backend/sdl_events.h"
#include "platform/engine/window/backend/sdl_surface.h"
#include "platform/engine/window/backend/sdl_system.h"

namespace OrvanEngine {

Window::Window(const WindowOptions& options) {
  if (GraphicsDevice::current()) base::Fail("There is a window already");
  // The surface comes first: it makes the GL context current for the device, and the events keep a
  // reference to it.
  surface_ = std::make_unique<sdl::Surface>(options);
  device_ = gl::MakeDevice();
  events_ = std::make_unique<sdl::Events>(*surface_);
  surface_->ReportSize();
  FrameLoop::on_draw().Add(&Graphics::DrawFrame);
  if (options.headless) return;
  Application::on_open_url().Add(&sdl::OpenUrl);
  Application::on_copy().Add(&sdl::CopyToClipboard);
}

Window::~Window() {
  FrameLoop::on_draw().Remove(&Graphics::DrawFrame);
  Application::on_open_url().Remove(&sdl::OpenUrl);
  Application::on_copy().Remove(&sdl::CopyToClipboard);
}

void Window::RunFrame() {
  pacer_.Begin(FramePacer::Clock::now());
  events_->Pump();
  // Events have been pumped by now, so the one that ends the pause can still get through.
  if (events_->is_paused() && !Application::get_runInBackground()) return;
  FrameLoop::Step();
  surface_->ApplySettings();
  surface_->Present(*device_);
}

void Window::WaitForNextFrame() {
  const int wanted = Application::get_targetFrameRate();
  // A target of 0 or below means the display's own rate.
  const int rate = wanted > 0 ? wanted : surface_->refresh_rate();
  const FramePacer::Clock::time_point due = pacer_.Next(FramePacer::Clock::now(), rate);
  PrepareUntil(due);
  std::this_thread::sleep_until(due);
}

void Window::PrepareUntil(FramePacer::Clock::time_point due) {
  using Preparation = GraphicsDevice::Preparation;
  while (preparing_) {
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(due - FramePacer::Clock::now());
    if (left.count() <= 0) return;
    // After kDone the time left is measured again for another round. kNoneLeft ends preparing for
    // good, and any other answer ends it for this frame only.
    const Preparation done = device_->PrepareNext(left);
    preparing_ = done != Preparation::kNoneLeft;
    if (done != Preparation::kDone) return;
  }
}

void Window::SaveScreenshot(const std::string& path) const {
  Image picture = Screen::target().Read(Screen::target().whole());
  // The display ignores the alpha that drawing left behind.
  for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
  base::WriteFileAtomically(path, picture.EncodePng());
}

}  // namespace OrvanEngine
