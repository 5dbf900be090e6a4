/*
 * Sets the height of a background from the screen's height in design units, and does nothing
 * without a UI root or on a screen wider than the design.
 */
#include "ui/textures/texture_change_size_tool.h"

#include "platform/engine/render/screen.h"
#include "resources/settings/game_settings.h"
#include "ui/screen/ui_root.h"
#include "ui/sprites/ui_sliced_sprite.h"
#include "ui/textures/ui_texture.h"

namespace client {

using namespace OrvanEngine;

void TextureChangeSizeTool::Init() {
  const Handle<UIRoot> root = UIRoot::mSelf;
  if (!root || root->IsScreenWiderThanDesign()) return;

  bAdaptFullScreen = GameSettings::Instance().GetScreenType() == 1;
  // With a 720 x 1280 design, a 1080 x 2340 screen is 1560 high; a textureHeight of 1280 becomes
  // 1560, or 1514 less the 46.
  const double screen_height = 1.0 * Screen::get_height() * root->ManualWidth / Screen::get_width();
  const double notch = bAdaptFullScreen && needChangeByFullScreen ? FullScreenOffset_Y : 0;
  const int height = base::Truncate(textureHeight - std::trunc(notch) + std::trunc(screen_height) -
                                    root->ManualHeight);

  if (!texture) texture = GetComponent<UITexture>();
  if (!sprite) sprite = GetComponent<UISlicedSprite>();
  if (texture) texture->set_height(height);
  if (sprite) sprite->set_height(height);
}

}  // namespace client
