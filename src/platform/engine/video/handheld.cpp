/*
 * Plays a movie over the whole screen by handing the frame loop an interlude that owns it. The
 * movie is opened first, so a failure goes straight back to the caller and nothing is interrupted.
 * Each Step takes input, brings the movie up to date and draws it, and gives false once it is
 * skipped or over.
 */
#include "platform/engine/video/handheld.h"

#include "platform/engine/input/input.h"
#include "platform/engine/render/graphics.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/video/movie.h"
#include "platform/engine/video/movie_controls.h"

namespace OrvanEngine {
namespace {

using Controls = FullScreenMovieControlMode;
using Scaling = FullScreenMovieScalingMode;

// On a screen of 2000 by 1000, a picture of 1000 by 1000 keeps its size under AspectFit and starts
// at x 500. Under AspectFill it doubles and starts at y -500, so a quarter is cut off at either
// end.
Rect Place(const Texture& picture, Scaling scaling) {
  const Vector2 screen(Screen::get_width(), Screen::get_height());
  Vector2 size(picture.get_width(), picture.get_height());
  if (scaling == Scaling::AspectFit) size *= std::min(screen.x / size.x, screen.y / size.y);
  if (scaling == Scaling::AspectFill) size *= std::max(screen.x / size.x, screen.y / size.y);
  if (scaling == Scaling::Fill) size = screen;
  return {(screen.x - size.x) / 2, (screen.y - size.y) / 2, size.x, size.y};
}

class FullScreenMovie final : public FrameLoop::Interlude {
 public:
  FullScreenMovie(std::unique_ptr<Movie> movie, Color background, Controls mode, Scaling scaling)
      : movie_(std::move(movie)), background_(background), mode_(mode), scaling_(scaling) {}

  bool Step() override {
    if (mode_ == Controls::CancelOnInput && Input::get_anyKeyDown()) return false;
    if (has_controls() && !controls_.HandleInput()) return false;
    // Comes after the input, so that a press on pause holds the movie in this same step.
    movie_->Update(controls_.is_paused());
    Draw();
    return !movie_->IsOver();
  }

  // Stops the movie's time and sound. The next Step sets them going again, unless the controls are
  // paused.
  void Suspend() override { movie_->Update(true); }

 private:
  bool has_controls() const { return mode_ == Controls::Full || mode_ == Controls::Minimal; }

  void Draw() {
    RenderTexture::set_active(nullptr);
    // The background shows wherever the picture leaves the screen uncovered.
    Graphics::Clear(background_);
    Graphics::DrawTexture(Place(*movie_->texture(), scaling_), *movie_->texture());
    if (has_controls()) controls_.DrawButtons();
    if (mode_ == Controls::Full) controls_.DrawProgress(movie_->Progress());
  }

  std::unique_ptr<Movie> movie_;
  Color background_;
  Controls mode_;
  Scaling scaling_;
  MovieControls controls_;
};

}  // namespace

bool Handheld::PlayFullScreenMovie(const std::string& path, Color background, Controls controls,
                                   Scaling scaling) {
  // A relative path gets the folder in front only if LocalPath does not know it as it stands.
  const std::string url = path.starts_with('/') || Application::LocalPath(path)
                              ? path
                              : Application::get_streamingAssetsPath() + "/" + path;
  std::unique_ptr<Movie> movie = Movie::Open({Application::LocalPath(url).value_or(url)});
  if (!movie) return false;
  FrameLoop::Interrupt(
      std::make_unique<FullScreenMovie>(std::move(movie), background, controls, scaling));
  return true;
}

}  // namespace OrvanEngine
