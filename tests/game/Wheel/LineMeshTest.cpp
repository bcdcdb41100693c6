// The selection line's mesh: segment quads, caps, joints, repeated points and spline resampling.
#include <gmock/gmock.h>

#include <vector>

#include "engine/ui/canvas/RectTransform.h"
#include "game/Wheel/UILine.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector2;
using Vellum::UILine;

class LineMeshTest : public testing_support::EngineTest {
 protected:
  LineMeshTest() {
    line = engine::CreateUIObject("uiLine")->AddComponent<UILine>();
    line->thickness = 10;
    line->SetColor(engine::Color::FromBytes(200, 100, 50));
  }
  struct Counts {
    int vertices, triangles;
    bool operator==(const Counts&) const = default;
  };
  Counts MeshOf(const std::vector<Vector2>& points) {
    line->SetPoints(points);
    const engine::VertexHelper& mesh = line->Mesh();
    for (int index : mesh.indices) {
      EXPECT_GE(index, 0);
      EXPECT_LT(index, mesh.currentVertCount());
    }
    for (const engine::UIVertex& v : mesh.vertices) EXPECT_EQ(v.color, engine::Color32(200, 100, 50));
    return {mesh.currentVertCount(), mesh.currentIndexCount() / 3};
  }
  UILine* line = nullptr;
};

TEST_F(LineMeshTest, VertexAndTriangleCounts) {
  struct Case {
    const char* what;
    int roundness;
    bool spline;
    std::vector<Vector2> points;
    Counts expected;
  };
  const std::vector<Vector2> straight = {{0, 0}, {50, 0}, {100, 0}};
  const std::vector<Vector2> corner = {{0, 0}, {100, 0}, {100, 100}};
  const Case cases[] = {
      {"no point", 4, false, {}, {0, 0}},
      {"one point", 4, false, {{5, 5}}, {0, 0}},
      {"one segment, square ends", 0, false, {{0, 0}, {100, 0}}, {4, 2}},
      // Two half discs of R triangles, three vertices each: 4 + 6R.
      {"one segment, round caps", 4, false, {{0, 0}, {100, 0}}, {28, 10}},
      {"one segment, R = 7", 7, false, {{0, 0}, {100, 0}}, {46, 16}},
      {"collinear points get no joint", 4, false, straight, {32, 12}},
      {"a left turn gets a round joint", 4, false, corner, {44, 16}},
      {"a right turn too", 4, false, {{0, 0}, {100, 0}, {100, -100}}, {44, 16}},
      {"repeated points are drawn once", 4, false, {{0, 0}, {0, 0}, {100, 0}, {100, 0}}, {28, 10}},
      {"square ends, open joint", 0, false, corner, {8, 4}},
      // Smoothed, three points stay three; the turn is bevelled with one triangle.
      {"spline bevels", 4, true, corner, {35, 13}},
      {"spline leaves two points alone", 4, true, {{0, 0}, {100, 0}}, {28, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    line->lineRoundness = c.roundness;
    line->cubicSpline = c.spline;
    line->cubicSplinePoints = 0;
    EXPECT_EQ(MeshOf(c.points), c.expected);
  }
}

TEST_F(LineMeshTest, ASegmentIsAQuadAroundItsCentreLineBetweenTwoHalfDiscs) {
  line->lineRoundness = 4;
  MeshOf({{0, 0}, {100, 0}});
  const auto& v = line->Mesh().vertices;
  // Start cap (12 vertices), then the quad, then the end cap.
  const Vector2 quad[] = {{0, 10}, {100, 10}, {100, -10}, {0, -10}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(v[12 + i].position.x, quad[i].x, 1e-4) << i;
    EXPECT_NEAR(v[12 + i].position.y, quad[i].y, 1e-4) << i;
  }
  // Every cap vertex lies on the cap's circle or at its centre, and faces away from the line.
  for (int i = 0; i < 12; ++i) {
    Vector2 p = v[i].position;
    float r = p.Length();
    EXPECT_TRUE(std::abs(r) < 1e-4 || std::abs(r - 10) < 1e-3) << i;
    EXPECT_LE(p.x, 1e-4) << i;
  }
  for (int i = 16; i < 28; ++i) EXPECT_GE(v[i].position.x, 100 - 1e-4) << i;
}

TEST_F(LineMeshTest, RepeatsAreDroppedAndSmoothingResamples) {
  line->SetPoints({{1, 1}, {1, 1}, {2, 2}});
  EXPECT_EQ(line->LinePoints().size(), 2u);

  line->cubicSpline = true;
  line->SetPoints({{0, 0}, {100, 0}});
  EXPECT_EQ(line->LinePoints().size(), 2u);
  line->SetPoints({{0, 0}, {100, 0}, {100, 100}});
  EXPECT_EQ(line->LinePoints().size(), 3u);
  EXPECT_EQ(line->cubicSplinePoints, 3);

  std::vector<Vector2> eight;
  for (int i = 0; i < 8; ++i) eight.push_back({i * 30.0f, (i % 2) * 40.0f});
  line->SetPoints(eight);
  EXPECT_EQ(line->LinePoints().size(), 8u);
  // The point count only grows: a later three-point line is resampled to eight points.
  line->SetPoints({{0, 0}, {100, 0}, {100, 100}});
  ASSERT_EQ(line->LinePoints().size(), 8u);
  EXPECT_EQ(line->cubicSplinePoints, 8);
  // It starts on its first point and still turns the corner near the middle one.
  EXPECT_NEAR(line->LinePoints().front().x, 0, 1e-4);
  EXPECT_NEAR(line->LinePoints().front().y, 0, 1e-4);
  EXPECT_NEAR(line->LinePoints().back().x, 100, 0.01);
  EXPECT_NEAR(line->LinePoints().back().y, 100, 0.01);
}

TEST_F(LineMeshTest, TheMeshIsRebuiltWhenThePointsChange) {
  line->lineRoundness = 0;
  MeshOf({{0, 0}, {100, 0}});
  EXPECT_EQ(line->Mesh().currentVertCount(), 4);
  line->SetPoints({});
  EXPECT_EQ(line->Mesh().currentVertCount(), 0);
}

}  // namespace
