// The cubic spline: fitting through knots, natural and clamped ends, the parametric resampling,
// the tridiagonal solve, and the errors for misuse.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/Spline/CubicSpline.h"
#include "game/Spline/TriDiagonalMatrixF.h"

namespace {

using Vellum::CubicSpline;
using Vellum::TriDiagonalMatrixF;

template <class E, class F>
std::string ThrownMessage(F&& call) {
  try {
    call();
  } catch (const E& e) {
    return e.what();
  }
  return "(nothing thrown)";
}

TEST(SplineTest, ANaturalSplinePassesThroughItsKnotsAndBendsAsTheTextbookSays) {
  CubicSpline spline;
  spline.Fit({0, 1, 2, 3.5f, 4}, {0, 1, 0, 2, -1});
  std::vector<float> atKnots = spline.Eval({0, 1, 2, 3.5f, 4});
  EXPECT_THAT(atKnots, testing::Pointwise(testing::FloatNear(1e-5f), std::vector<float>{0, 1, 0, 2, -1}));

  // Knots (0,0) (1,1) (2,0): with free ends S(x) = -x^3/2 + 3x/2 on the first interval.
  CubicSpline hump;
  hump.Fit({0, 1, 2}, {0, 1, 0});
  std::vector<float> values = hump.Eval({0.5f, 1.5f, 2.5f});
  EXPECT_NEAR(values[0], 0.6875f, 1e-5);
  EXPECT_NEAR(values[1], 0.6875f, 1e-5);
  // Past the last knot the last interval goes on.
  EXPECT_LT(values[2], 0);

  // A straight line stays straight.
  CubicSpline straight;
  straight.Fit({0, 2, 5}, {1, 5, 11});
  EXPECT_THAT(straight.Eval({1, 3, 4.5f}), testing::Pointwise(testing::FloatNear(1e-4f), std::vector<float>{3, 7, 10}));
}

TEST(SplineTest, GivenEndSlopesAreHonoured) {
  CubicSpline spline;
  spline.Fit({0, 1, 2}, {0, 0, 0}, 1.0f, -2.0f);
  const float h = 1e-3f;
  std::vector<float> start = spline.Eval({0, h});
  std::vector<float> end = spline.Eval({2 - h, 2});
  EXPECT_NEAR((start[1] - start[0]) / h, 1.0f, 1e-2);
  EXPECT_NEAR((end[1] - end[0]) / h, -2.0f, 1e-2);
}

TEST(SplineTest, TheParametricFitResamplesAtEqualChordSteps) {
  // Chords of 10 and 20: three samples land on 0, 15 and 30 along the polyline.
  std::vector<float> xs, ys;
  CubicSpline::FitParametric({0, 10, 10}, {0, 0, 20}, 4, xs, ys);
  ASSERT_EQ(xs.size(), 4u);
  ASSERT_EQ(ys.size(), 4u);
  // Samples at chord lengths 0, 10, 20, 30: the knots are among them.
  EXPECT_NEAR(xs[0], 0, 1e-5);
  EXPECT_NEAR(ys[0], 0, 1e-5);
  EXPECT_NEAR(xs[1], 10, 1e-4);
  EXPECT_NEAR(ys[1], 0, 1e-4);
  EXPECT_NEAR(xs[3], 10, 1e-4);
  EXPECT_NEAR(ys[3], 20, 1e-4);

  // Evenly spaced collinear points come back as they were.
  CubicSpline::FitParametric({0, 3, 6, 9}, {0, 4, 8, 12}, 4, xs, ys);
  EXPECT_THAT(xs, testing::Pointwise(testing::FloatNear(1e-4f), std::vector<float>{0, 3, 6, 9}));
  EXPECT_THAT(ys, testing::Pointwise(testing::FloatNear(1e-4f), std::vector<float>{0, 4, 8, 12}));
}

TEST(SplineTest, TheTridiagonalSolverSolvesAndChecksTheSize) {
  TriDiagonalMatrixF m(3);
  EXPECT_EQ(m.N(), 3);
  // [2 1 0; 1 3 1; 0 1 2] x = [4 10 8] has x = [1 2 3].
  m.B = {2, 3, 2};
  m.A = {0, 1, 1};
  m.C = {1, 1, 0};
  EXPECT_THAT(m.Solve({4, 10, 8}), testing::Pointwise(testing::FloatNear(1e-5f), std::vector<float>{1, 2, 3}));
  EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { m.Solve({1, 2}); }),
            "The input d is not the same size as this matrix.");
  EXPECT_TRUE(TriDiagonalMatrixF(0).Solve({}).empty());
}

TEST(SplineTest, MisuseFailsWithItsMessage) {
  const float inf = std::numeric_limits<float>::infinity();
  CubicSpline spline;
  EXPECT_EQ(ThrownMessage<std::logic_error>([&] { spline.Eval({0}); }), "Fit must be called before you can evaluate.");
  EXPECT_EQ(ThrownMessage<std::runtime_error>([&] { spline.Fit({0, 1}, {0, 1}, inf, 0); }),
            "startSlope and endSlope cannot be infinity.");
  spline.Fit({0, 1, 2}, {0, 1, 0});
  EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { spline.Eval({1.5f, 0.5f}); }),
            "The X values to evaluate must be sorted.");
  std::vector<float> xs, ys;
  EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { CubicSpline::FitParametric({0, 1}, {0, 1}, 3, xs, ys, 0, 0, 1, 0); }),
            "The input vector is too small to be normalized.");
  EXPECT_THROW(spline.Fit({0}, {0}), std::invalid_argument);
}

}  // namespace
