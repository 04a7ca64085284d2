// The tinted quad and the small render helpers: sorting layers, effects that remove themselves,
// the touch line; and colour and offset tweens driving quads and generated meshes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/vorl/vorlCamera.h"
#include "foundation/gui/SizeHelper.h"
#include "foundation/render/ColorQuad.h"
#include "foundation/render/LineGizmos.h"
#include "foundation/render/ParticleSystemAutoDestroy.h"
#include "foundation/render/SetMeshRenderer.h"
#include "foundation/render/SortingLayerRenderer.h"
#include "foundation/render/TorMesh.h"
#include "foundation/render/vorlTextMesh.h"
#include "foundation/tween/TweenColor.h"
#include "foundation/tween/TweenTextureOffset.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Anchor = ColorQuad::AnchorEnum;

namespace {

// Each test builds its objects through the engine, then reads back what the components did to the
// shared mesh, the material and the renderer's enabled flag. Quad() creates a ColorQuad inside an
// object template, so the fields its callback sets are already in place when the quad builds its
// mesh. MeshOf() and MaterialOf() fetch the current mesh and material at each call. Tests of
// tweens, particles and the font check also advance time with engine.Step or StepFrames, because
// their results appear only as frames pass. The remaining tests read the results straight after
// the call.
class ColorQuadTest : public testing_support::WorldTest {
 protected:
  // Raises the limit on one frame's time to a second, so that the quarter-second steps used by the
  // tween tests count in full.
  ColorQuadTest() { engine::Time::set_maximumDeltaTime(1.0f); }
  void SetUp() override { engine::Screen::SetSize(1920, 1080); }

  // The callback runs before Instantiate returns, which is why the captured pointer can be
  // returned at once. The world owns the object; the test only borrows it.
  ColorQuad* Quad(const std::function<void(ColorQuad&)>& set) {
    ColorQuad* quad = nullptr;
    engine::Instantiate(engine::ObjectTemplate{"quad", [&](GameObject& go) {
                                                 quad = go.AddComponent<ColorQuad>();
                                                 set(*quad);
                                               }});
    return quad;
  }
  // Dereferences without a check, so the object must already have a filter holding a mesh.
  static const engine::Mesh& MeshOf(ColorQuad& q) {
    return *q.GetComponent<engine::MeshFilter>()->sharedMesh();
  }
  static engine::Material& MaterialOf(ColorQuad& q) { return *q.CachedRenderer()->sharedMaterial(); }
};

// x0 and bottom are the quad's lower-left corner relative to its object. For a 40 x 10 quad,
// MiddleCenter puts that corner at (-20, -5) and UpperRight at (-40, -10).
TEST_F(ColorQuadTest, QuadSitsOnItsAnchor) {
  struct Case {
    Anchor anchor;
    float x0, bottom;
  };
  const Case cases[] = {{Anchor::LowerLeft, 0, 0},      {Anchor::MiddleCenter, -20, -5},
                        {Anchor::UpperRight, -40, -10}, {Anchor::LowerRight, -40, 0},
                        {Anchor::MiddleLeft, 0, -5},    {Anchor::UpperCenter, -20, -10}};
  for (const Case& c : cases) {
    ColorQuad* q = Quad([&](ColorQuad& quad) {
      quad.size = {40, 10};
      quad.anchor = c.anchor;
    });
    const engine::Mesh& m = MeshOf(*q);
    // Names the failing anchor in the output, since all the cases share the same assertions.
    SCOPED_TRACE(static_cast<int>(c.anchor));
    // Stops here on a wrong count, because the next lines index up to vertex 3.
    ASSERT_EQ(m.vertexCount(), 4);
    // Vertex 0 is the lower-left corner and vertex 3 the upper-right; the two triangles share the
    // edge between vertices 1 and 2.
    EXPECT_EQ(m.vertices[0], Vector3(c.x0, c.bottom, 0));
    EXPECT_EQ(m.vertices[3], Vector3(c.x0 + 40, c.bottom + 10, 0));
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 1, 3, 2}));
  }
}

TEST_F(ColorQuadTest, ScaleStretchesTheUvsAndTheTransform) {
  ColorQuad* q = Quad([](ColorQuad& quad) {
    quad.size = {10, 10};
    quad.sizeMultiplier = {2, 1};
  });
  // The scale is multiplied by sizeMultiplier: 1.5 x 2 = 3 across and 0.5 x 1 = 0.5 up. Both the
  // far UV corner and the transform take the product.
  q->set_Scale({1.5f, 0.5f});
  EXPECT_EQ(MeshOf(*q).uv[3], Vector2(3, 0.5f));
  EXPECT_EQ(q->transform()->localScale(), Vector3(3, 0.5f, 1));
  EXPECT_TRUE(q->CachedRenderer()->enabled());
  // Gives 0.001 x 2 = 0.002 across, which is not zero but counts as too thin to show.
  q->set_Scale({0.001f, 1});
  EXPECT_FALSE(q->CachedRenderer()->enabled());
}

TEST_F(ColorQuadTest, RendererShowsOnlyWhatCanBeSeen) {
  ColorQuad* q = Quad([](ColorQuad& quad) { quad.size = {0, 10}; });
  EXPECT_FALSE(q->CachedRenderer()->enabled());
  q->set_Size({10, 10});  // grown from nothing: shown
  EXPECT_TRUE(q->CachedRenderer()->enabled());
  // An alpha of 0.005 is treated as invisible although it is above zero.
  q->set_TintColor(Color(1, 1, 1, 0.005f));
  EXPECT_FALSE(q->CachedRenderer()->enabled());
  q->set_TintColor(Color(1, 0, 0, 1));
  EXPECT_TRUE(q->CachedRenderer()->enabled());
  EXPECT_EQ(MaterialOf(*q).GetColor("_TintColor"), Color(1, 0, 0, 1));
}

// Two quads start from one shared material. Tinting the first must change neither the second nor
// the shared original.
TEST_F(ColorQuadTest, EachQuadTintsItsOwnMaterial) {
  auto shared = engine::Material::Create();
  auto make = [&] {
    ColorQuad* quad = nullptr;
    engine::Instantiate(engine::ObjectTemplate{"quad", [&](GameObject& go) {
                                                 // The renderer gets the shared material before the
                                                 // quad is added, so the quad starts with a material
                                                 // that is not its own.
                                                 go.AddComponent<engine::MeshRenderer>()->set_sharedMaterial(
                                                     shared);
                                                 quad = go.AddComponent<ColorQuad>();
                                                 quad->size = {5, 5};
                                               }});
    return quad;
  };
  ColorQuad* a = make();
  ColorQuad* b = make();
  a->set_TintColor(Color::green());
  EXPECT_NE(a->CachedRenderer()->sharedMaterial(), shared);
  EXPECT_EQ(MaterialOf(*b).GetColor("_TintColor"), Color::white());
  EXPECT_EQ(shared->GetColor("_TintColor"), Color::white());
}

TEST_F(ColorQuadTest, TweensDriveTheTintAndTheTextureOffset) {
  ColorQuad* q = Quad([](ColorQuad& quad) { quad.size = {20, 20}; });
  // The quad starts white, so over one second green runs from 1 to 0 and alpha from 1 to 0.
  TweenColor* fade = TweenColor::SetColor(q->gameObject(), Color(1, 0, 0, 0), 1.0f);
  ASSERT_NE(fade, nullptr);
  // Here engine is the fixture's member, while engine:: still names the namespace, because lookup
  // before :: skips variables. Two steps of 0.25 s reach the middle of the tween, hence 0.5 for
  // green and alpha.
  engine.StepFrames(2, 0.25f);
  EXPECT_NEAR(q->TintColor().g, 0.5f, 1e-4);
  EXPECT_NEAR(MaterialOf(*q).GetColor("_TintColor").a, 0.5f, 1e-4);
  EXPECT_TRUE(q->CachedRenderer()->enabled());
  // Brings the total to 1.25 s, past the end, so the tween must stop exactly on its target and not
  // overshoot.
  engine.StepFrames(3, 0.25f);
  EXPECT_EQ(q->TintColor(), Color(1, 0, 0, 0));
  EXPECT_FALSE(q->CachedRenderer()->enabled());  // faded out

  TweenTextureOffset* scroll = TweenTextureOffset::SetOffset(q->gameObject(), 1.0f, {1, 0.5f});
  ASSERT_NE(scroll, nullptr);
  scroll->SetEndStateDefault();
  // Half of the one-second scroll gives (0.5, 0.25). The quad's alpha is still zero here, yet its
  // offset keeps moving; one axis is read from the material and the other from the quad.
  engine.StepFrames(2, 0.25f);
  EXPECT_NEAR(MaterialOf(*q).GetTextureOffset("_MainTex").x, 0.5f, 1e-4);
  EXPECT_NEAR(q->Offset().y, 0.25f, 1e-4);
}

// The same tween drives a generated mesh, where the colour lands in the vertices rather than in a
// material's tint.
TEST_F(ColorQuadTest, ColourTweenFadesARing) {
  TorMesh* ring = nullptr;
  engine::Instantiate(
      engine::ObjectTemplate{"ring", [&](GameObject& go) { ring = go.AddComponent<TorMesh>(); }});
  TweenColor::SetColor(ring->gameObject(), Color(0, 0, 1, 0.25f), 1.0f);
  engine.StepFrames(5, 0.25f);
  EXPECT_EQ(ring->Color(), Color(0, 0, 1, 0.25f));
  const engine::Mesh& m = *ring->GetComponent<engine::MeshFilter>()->sharedMesh();
  EXPECT_EQ(m.colors[0], Color(0, 0, 1, 0.25f));
}

TEST_F(ColorQuadTest, SortingLayerIsAppliedWhenMadeAndWhenSet) {
  SortingLayerRenderer* sorting = nullptr;
  engine::Instantiate(engine::ObjectTemplate{"sorted", [&](GameObject& go) {
                                               go.AddComponent<engine::MeshRenderer>();
                                               sorting = go.AddComponent<SortingLayerRenderer>();
                                               // Plain fields set in the template take effect
                                               // without any setter call; later changes go through
                                               // the setters, which act at once without a frame
                                               // passing.
                                               sorting->sortingLayerID =
                                                   engine::SortingLayer::NameToID("GUI_elements");
                                               sorting->sortingOrder = 7;
                                             }});
  engine::Renderer* r = sorting->CachedRenderer();
  EXPECT_EQ(r->sortingLayerName(), "GUI_elements");
  EXPECT_EQ(r->sortingOrder(), 7);
  sorting->set_SortingOrder(-2);
  sorting->set_SortingLayer(engine::SortingLayer::NameToID("UnderCharacter"));
  EXPECT_EQ(r->sortingOrder(), -2);
  EXPECT_EQ(r->sortingLayerName(), "UnderCharacter");
  // Nothing is asserted afterwards: the check is that the call returns without a renderer to act
  // on.
  GameObject::Create("bare")->AddComponent<SortingLayerRenderer>()->set_SortingOrder(
      3);  // no renderer: nothing
}

TEST_F(ColorQuadTest, FinishedEffectRemovesItsObject) {
  GameObject* effect = GameObject::Create("effect");
  // The particles sit on a child, so the component on the parent has to look below its own object.
  auto* sparks = GameObject::Create("sparks", effect->transform())->AddComponent<engine::ParticleSystem>();
  sparks->loop = false;
  sparks->duration = 0.5f;
  // Emission lasts 0.5 s and a particle lives 0.5 s, so the effect is over after about one second.
  sparks->startLifetime = 0.5f;
  effect->AddComponent<ParticleSystemAutoDestroy>();
  GameObject* idle = GameObject::Create("no particles");
  idle->AddComponent<ParticleSystemAutoDestroy>();
  // These references turn false once their object is destroyed, whereas the raw pointers would
  // dangle.
  engine::Ref<GameObject> effectRef = effect, idleRef = idle;
  // Reaches 0.5 s, when particles can still be alive. The 40 further steps bring the total to 2.5
  // s, well past the end.
  engine.StepFrames(10, 0.05f);
  EXPECT_TRUE(effectRef);  // still emitting
  engine.StepFrames(40, 0.05f);
  EXPECT_FALSE(effectRef);
  EXPECT_TRUE(idleRef);
}

TEST_F(ColorQuadTest, TouchLineRunsFromStartToFinishOnTheGui) {
  auto* early = GameObject::Create("early")->AddComponent<LineGizmos>();
  early->StartLine({1, 2, 3});  // neither a line nor a GUI camera yet: nothing
  EXPECT_EQ(early->start, Vector3(0, 0, 0));
  auto* gui = GameObject::Create("GUI");
  auto* camGo = GameObject::Create("GUICamera", gui->transform());
  auto* cam = camGo->AddComponent<engine::Camera>();
  camGo->AddComponent<engine::vorlCamera>()->pixelsPerMeter = 1;
  camGo->transform()->set_position({0, 0, -10});
  auto* lineGo = GameObject::Create("line");
  // The line lies at depth 4 while the touches carry a z of 10, so the checks for 4 show that the
  // depth comes from the line's object.
  lineGo->transform()->set_position({0, 0, 4});
  auto* line = lineGo->AddComponent<engine::LineRenderer>();
  auto* gizmo = lineGo->AddComponent<LineGizmos>();
  gizmo->lineRenderer = line;
  // 1920 x 1080 pixels show the 1308 x 736 GUI: the screen's centre is the camera's.
  gizmo->StartLine({960, 540, 10});
  ASSERT_EQ(line->positionCount(), 2);
  EXPECT_NEAR(line->GetPosition(0).x, 0, 1e-3);
  // Starting puts both ends on the same point, so the line has no length until FinishLine moves
  // its second end.
  EXPECT_EQ(line->GetPosition(1), line->GetPosition(0));
  EXPECT_FLOAT_EQ(line->GetPosition(0).z, 4);
  gizmo->FinishLine({1920, 540, 10});
  EXPECT_NEAR(line->GetPosition(1).x, cam->ScreenToWorldPoint({1920, 540, 10}).x, 1e-3);
  // The right edge of the screen is 368 x 1920 / 1080, about 654.2 units from the centre.
  EXPECT_NEAR(line->GetPosition(1).x, 368.0f * 1920 / 1080, 1e-2);  // half the view: 736 high
  EXPECT_FLOAT_EQ(line->GetPosition(1).z, 4);
}

TEST_F(ColorQuadTest, FontCheckGivesTheFirstLabelItsFontAndText) {
  auto* label = GameObject::Create("label")->AddComponent<vorlTextMesh>();
  auto font = vorlTextMesh::GameFont();
  // With a null font the comparison below could pass without the check having done anything.
  ASSERT_NE(font, nullptr);
  auto* check = GameObject::Create("check")->AddComponent<SetMeshRenderer>();
  check->fontData = font;
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(label->text(), "123qwe开始游戏");
  EXPECT_EQ(label->font(), font);
  // The test never assigns textMesh, so the component must have found the label itself.
  EXPECT_EQ(check->textMesh.get(), static_cast<engine::Behaviour*>(label));
}

}  // namespace
