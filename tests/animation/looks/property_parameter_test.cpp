/*
 * Checks the cycle of save, apply and restore by which a property value replaces a material's own
 * and later gives it back. SaveOld has to come before ApplyNew, since Restore writes only what a
 * save recorded. Small shaders built from text decide which properties a material has.
 */
#include "animation/looks/property_parameter.h"

#include "platform/engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace client {
namespace {

using namespace OrvanEngine;

class PropertyParameterTest : public test::EngineTest {
 protected:
  // Formatting turns the doubled braces into the shader's single ones and puts the property lines
  // after the name.
  static Ref<Material> WithProperties(std::string_view properties) {
    return Material::New(Shader::FromText(fmt::format(
        "name Test\n{}\n[pass]\n[vertex]\nvoid main() {{ gl_Position = ClipPosition(); }}\n"
        "[fragment]\nvoid main() {{ o_color = vec4(1.0); }}\n",
        properties)));
  }
};

TEST_F(PropertyParameterTest, ARestoreWritesWhatTheLatestSaveSaw) {
  const Ref<Material> material = WithProperties("property _Gain float 1");
  PropertyParameterFloat gain("_Gain", 5);
  gain.SaveOld(material.get());
  material->SetFloat("_Gain", 2);
  gain.SaveOld(material.get());
  gain.ApplyNew(material.get());
  EXPECT_EQ(material->GetFloat("_Gain"), 5);
  gain.Restore(material.get());
  EXPECT_EQ(material->GetFloat("_Gain"), 2);
  // The second save overwrote the first under the same key, so there is one entry, and 2 came back
  // instead of the shader's 1.
  EXPECT_EQ(gain.dict.size(), 1u);

  PropertyParameterFloat unsaved("_Gain", 9);
  // A restore without a save by this object leaves the 2 and does not write its own 9.
  unsaved.Restore(material.get());
  EXPECT_EQ(material->GetFloat("_Gain"), 2);
}

TEST_F(PropertyParameterTest, TheTimeIsTheScenesAtEachApply) {
  const Ref<Material> material = WithProperties("property _TimeSinceApply float -1");
  PropertyParameterCurrentTime time("_TimeSinceApply", 0);
  RunFor(0.5);
  time.SaveOld(material.get());
  time.ApplyNew(material.get());
  const float first = material->GetFloat("_TimeSinceApply");
  EXPECT_FLOAT_EQ(first, Time::get_timeSinceLevelLoad());
  RunFor(0.5);
  time.SaveOld(material.get());
  time.ApplyNew(material.get());
  EXPECT_GT(material->GetFloat("_TimeSinceApply"), first + 0.4f);
  time.Restore(material.get());
  // The second save saw the time of the first apply, so that returns and not the -1 the shader
  // starts with.
  EXPECT_FLOAT_EQ(material->GetFloat("_TimeSinceApply"), first);
}

TEST_F(PropertyParameterTest, AMaterialWithoutThePropertyIsLeftAlone) {
  const Ref<Material> material = WithProperties("");
  material->SetFloat("_Gain", 3);  // Kept by name, but the shader has no such property.
  PropertyParameterFloat gain("_Gain", 5);
  PropertyParameterColor tint("_Color", Color(1, 0, 0, 1));
  for (PropertyParameterBase* parameter :
       std::initializer_list<PropertyParameterBase*>{&gain, &tint}) {
    parameter->SaveOld(material.get());
    parameter->ApplyNew(material.get());
    parameter->Restore(material.get());
    // A null material is accepted and ignored.
    parameter->ApplyNew(nullptr);
  }
  EXPECT_EQ(material->GetFloat("_Gain"), 3);
  // SaveOld goes by the shader's properties, so the 3 kept by name is not recorded.
  EXPECT_TRUE(gain.dict.empty());
  EXPECT_FALSE(PropertyParameterColor::dictColor.contains({material.get(), tint.hashCode}));
}

}  // namespace
}  // namespace client
