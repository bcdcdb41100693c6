// The framework's line graphic: vertex and triangle counts, the segment quad, caps facing away
// from the line, and repeated points skipped by SetPoints and by the mesh walk.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/canvas/RectTransform.h"
#include "framework/UI/UILine.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector2;
using Tamsk::UILine;

class FrameworkLineTest : public testing_support::EngineTest {
 protected:
  FrameworkLineTest() {
    line = engine::CreateUIObject("line")->AddComponent<UILine>();
    line->thickness = 10;
    line->lineRoundness = 4;
    line->SetColor(engine::Color::FromBytes(10, 20, 30, 40));
  }
  struct Counts {
    int vertices, triangles;
    bool operator==(const Counts&) const = default;
  };
  // Besides counting, this checks each vertex for the line's colour and a zero uv, and that no
  // index points past the last vertex. Three indices make a triangle.
  Counts Built() {
    const engine::VertexHelper& mesh = line->Mesh();
    for (const engine::UIVertex& v : mesh.vertices) {
      EXPECT_EQ(v.color, engine::Color32(10, 20, 30, 40));
      EXPECT_EQ(v.uv, Vector2());
    }
    for (int index : mesh.indices) EXPECT_LT(index, mesh.currentVertCount());
    return {mesh.currentVertCount(), mesh.currentIndexCount() / 3};
  }
  UILine* line = nullptr;
};

TEST_F(FrameworkLineTest, Counts) {
  struct Case {
    const char* what;
    int roundness;
    std::vector<Vector2> points;
    Counts expected;
  };
  // With a roundness of 4 a cap or joint is 4 separate triangles with 12 vertices, and a segment
  // is a quad of 4 vertices and 2 triangles. A turn therefore has 2 quads, 2 caps and 1 joint: 8 +
  // 24 + 12 = 44 vertices and 4 + 8 + 4 = 16 triangles.
  const Case cases[] = {
      {"no point", 4, {}, {0, 0}},
      {"a single point draws nothing", 4, {{3, 3}}, {0, 0}},
      {"two caps of 4 and a quad", 4, {{0, 0}, {100, 0}}, {28, 10}},
      {"square ends", 0, {{0, 0}, {100, 0}}, {4, 2}},
      {"straight on: no joint", 4, {{0, 0}, {50, 0}, {100, 0}}, {32, 12}},
      {"a left turn fills its gap", 4, {{0, 0}, {100, 0}, {100, 100}}, {44, 16}},
      {"a right turn too", 4, {{0, 0}, {100, 0}, {100, -100}}, {44, 16}},
      {"open gaps without roundness", 0, {{0, 0}, {100, 0}, {100, 100}}, {8, 4}},
      {"repeats are skipped", 4, {{0, 0}, {0, 0}, {100, 0}, {100, 0}}, {28, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    line->lineRoundness = c.roundness;
    line->SetPoints(c.points);
    EXPECT_EQ(Built(), c.expected);
  }
}

TEST_F(FrameworkLineTest, ASegmentIsAQuadBetweenTwoHalfDiscsFacingAway) {
  line->SetPoints({{0, 0}, {100, 0}});
  const auto& v = line->Mesh().vertices;
  ASSERT_EQ(v.size(), 28u);
  // The thickness of 10 is measured to each side of the path, so the quad is 20 high. Its vertices
  // come after the 12 of the first cap.
  const Vector2 quad[] = {{0, 10}, {100, 10}, {100, -10}, {0, -10}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(v[12 + i].position.x, quad[i].x, 1e-4) << i;
    EXPECT_NEAR(v[12 + i].position.y, quad[i].y, 1e-4) << i;
  }
  EXPECT_EQ(line->Mesh().indices[12], 12);  // the quad's first triangle follows the cap's four
  for (int i = 0; i < 12; ++i) {
    // Each cap vertex is either the centre or a point on the rim at distance 10.
    float r = v[i].position.Length();
    EXPECT_TRUE(r < 1e-4 || std::abs(r - 10) < 1e-3) << i;
    EXPECT_LE(v[i].position.x, 1e-4) << i;
  }
  for (int i = 16; i < 28; ++i) EXPECT_GE(v[i].position.x, 100 - 1e-4) << i;
}

TEST_F(FrameworkLineTest, PointsEditedInPlaceAreDrawnOnceMarked) {
  line->SetPoints({{1, 1}, {1, 1}, {2, 2}});
  EXPECT_EQ(line->LinePoints().size(), 2u);
  line->lineRoundness = 0;
  EXPECT_EQ(Built(), (Counts{4, 2}));
  // LinePoints hands out the line's own list, so this goes past SetPoints: the repeat stays in the
  // list, and the mesh built above is kept until LinePointsUpdated.
  line->LinePoints() = {{0, 0}, {100, 0}, {100, 0}, {100, 100}};
  EXPECT_EQ(Built(), (Counts{4, 2}));  // not marked yet
  line->LinePointsUpdated();
  EXPECT_EQ(Built(), (Counts{8, 4}));  // the repeat in the middle is skipped by the walk
}

}  // namespace
