/*
 * Puts renderers with a depth below a custom panel and a plain one, runs frames and compares the
 * render queues that their materials end up with. The same models are then moved, hidden and
 * finally destroyed, so each check builds on the state that the one before it left.
 */
#include "ui/custom/custom_ui_panel.h"

#include "platform/engine/render/mesh_renderer.h"
#include "support/ui/ui_test.h"
#include "ui/custom/custom_ui_widget.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;

class CustomUIPanelTest : public test::UiTest {
 protected:
  Handle<Renderer> NewModel(int depth, Handle<Component> parent) {
    const auto renderer = Add<MeshRenderer>(parent->get_gameObject());
    // The empty first slot checks that a null material does not stop the panel from reaching the
    // second.
    renderer->set_sharedMaterials({nullptr, shared});
    renderer->get_gameObject()->AddComponent<CustomUIWidget>()->depth = depth;
    return renderer;
  }

  Ref<Material> shared = NewMaterial();
  Handle<CustomUIPanel> custom = Add<CustomUIPanel>();
};

TEST_F(CustomUIPanelTest, EachDepthTakesTheNextQueueOnACopyOfTheMaterial) {
  // Depths are ranked rather than added: both models at 5 share the first queue and 9 takes the
  // next. The last model is not under the custom panel and keeps its own.
  const std::vector models = {NewModel(9, custom), NewModel(5, custom), NewModel(5, custom),
                              NewModel(7, panel)};
  const auto queues_after_a_frame = [&] {
    RunFrames();
    std::vector<int> queues;
    for (const auto model : models)
      queues.push_back(model->get_sharedMaterial()->get_renderQueue());
    return queues;
  };
  const int own = shared->get_renderQueue();
  // The custom panel was made after the plain one, so at one depth it draws after it.
  EXPECT_THAT(queues_after_a_frame(), ElementsAre(3131, 3130, 3130, own));

  models[3]->get_transform()->set_parent(custom->get_transform());
  custom->set_DepthFlag(UIPanel::PanelDepthFlag::Top);
  EXPECT_THAT(queues_after_a_frame(), ElementsAre(3132, 3130, 3130, 3131));

  // A hidden model keeps its last queue, 3131, and no longer takes up a place between the others.
  models[3]->get_gameObject()->SetActive(false);
  panel->set_enabled(false);
  EXPECT_THAT(queues_after_a_frame(), ElementsAre(3101, 3100, 3100, 3131));

  const Ref<Material> copy = models[0]->get_sharedMaterial();
  Object::DestroyImmediate(custom->get_gameObject());
  // The copies belong to the panel and go with it.
  EXPECT_FALSE(copy);
  EXPECT_EQ(shared->get_renderQueue(), own);
}

}  // namespace
}  // namespace client
