// Spline fitting through a tridiagonal solve of the knot slopes, and its evaluation.
#include "game/Spline/CubicSpline.h"

#include <cmath>
#include <stdexcept>

#include "game/Spline/TriDiagonalMatrixF.h"

namespace Vellum {

// Fits a cubic spline by solving for the slope at every knot, then evaluates it interval by
// interval. Fit fills one matrix row per knot, lets TriDiagonalMatrixF::Solve find the slopes and
// turns them into a and b, one pair per interval. Eval walks its sorted input with _lastIndex, so
// evaluating changes the object. FitParametric runs two such splines, for x and y, over the same
// distances along the polyline.
void CubicSpline::Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope, float endSlope) {
  if (std::isinf(startSlope) || std::isinf(endSlope)) {
    throw std::runtime_error("startSlope and endSlope cannot be infinity.");
  }
  if (x.size() != y.size()) throw std::invalid_argument("The x and y knots must have the same length.");
  if (x.size() < 2) throw std::invalid_argument("A spline needs at least two knots.");

  xOrig = x;
  yOrig = y;
  const int n = static_cast<int>(x.size());
  TriDiagonalMatrixF m(n);
  std::vector<float> r(static_cast<size_t>(n));

  // A free end means zero curvature there, which gives 2 * k[0] + k[1] = 3 * dy / dx; the row
  // holds that equation divided by dx.
  if (std::isnan(startSlope)) {
    float dx = x[1] - x[0];
    m.C[0] = 1.0f / dx;
    m.B[0] = 2.0f * m.C[0];
    r[0] = 3 * (y[1] - y[0]) / (dx * dx);
  } else {
    m.B[0] = 1;
    r[0] = startSlope;
  }

  // Each inner row makes the curvature of the two intervals meeting at knot i agree. With two
  // knots the loop does not run.
  for (int i = 1; i < n - 1; ++i) {
    float dx1 = x[i] - x[i - 1];
    float dx2 = x[i + 1] - x[i];
    float dy1 = y[i] - y[i - 1];
    float dy2 = y[i + 1] - y[i];
    m.A[i] = 1.0f / dx1;
    m.C[i] = 1.0f / dx2;
    m.B[i] = 2.0f * (m.A[i] + m.C[i]);
    r[i] = 3 * (dy1 / (dx1 * dx1) + dy2 / (dx2 * dx2));
  }

  if (std::isnan(endSlope)) {
    float dx = x[n - 1] - x[n - 2];
    float dy = y[n - 1] - y[n - 2];
    m.A[n - 1] = 1.0f / dx;
    m.B[n - 1] = 2.0f * m.A[n - 1];
    r[n - 1] = 3 * (dy / (dx * dx));
  } else {
    m.B[n - 1] = 1;
    r[n - 1] = endSlope;
  }

  std::vector<float> k = m.Solve(r);

  a.assign(static_cast<size_t>(n - 1), 0.0f);
  b.assign(static_cast<size_t>(n - 1), 0.0f);
  // a and b measure how far the end slopes depart from the straight line between two knots. For
  // knots (0,0), (1,1), (2,0) with free ends, k is 1.5, 0, -1.5, so a[0] = 0.5 and b[0] = 1.
  for (int i = 1; i < n; ++i) {
    float dx = x[i] - x[i - 1];
    float dy = y[i] - y[i - 1];
    a[i - 1] = k[i - 1] * dx - dy;
    b[i - 1] = -k[i] * dx + dy;
  }
}

std::vector<float> CubicSpline::Eval(const std::vector<float>& x) {
  if (xOrig.size() < 2 || a.empty()) throw std::logic_error("Fit must be called before you can evaluate.");
  _lastIndex = 0;
  std::vector<float> y(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    int j = GetNextXIndex(x[i]);
    y[i] = EvalSpline(x[i], j);
  }
  return y;
}

int CubicSpline::GetNextXIndex(float x) {
  // The test is against the start of the current interval, so a small step back inside that
  // interval is accepted. A value before the first knot also throws.
  if (x < xOrig[static_cast<size_t>(_lastIndex)]) {
    throw std::invalid_argument("The X values to evaluate must be sorted.");
  }
  const int n = static_cast<int>(xOrig.size());
  while (_lastIndex < n - 2 && x > xOrig[static_cast<size_t>(_lastIndex + 1)]) ++_lastIndex;
  return _lastIndex;
}

// The last term is zero at t = 0 and t = 1, so the curve meets its knots. With the knots from the
// example in Fit, x = 0.5 gives 0.5 + 0.25 * (0.25 + 0.5) = 0.6875.
float CubicSpline::EvalSpline(float x, int j) const {
  const size_t i = static_cast<size_t>(j);
  float dx = xOrig[i + 1] - xOrig[i];
  float t = (x - xOrig[i]) / dx;
  return (1 - t) * yOrig[i] + t * yOrig[i + 1] + t * (1 - t) * (a[i] * (1 - t) + b[i] * t);
}

void CubicSpline::NormalizeVector(float& dx, float& dy) {
  // NaN must be caught before the length test, which a NaN length would fail and so throw instead
  // of leaving the end free.
  if (std::isnan(dx) || std::isnan(dy)) {
    dx = NaN;
    dy = NaN;
    return;
  }
  float length = std::sqrt(dx * dx + dy * dy);
  if (!(length > std::numeric_limits<float>::denorm_min())) {
    throw std::invalid_argument("The input vector is too small to be normalized.");
  }
  dx /= length;
  dy /= length;
}

void CubicSpline::FitParametric(const std::vector<float>& x, const std::vector<float>& y, int nOutputPoints,
                                std::vector<float>& xs, std::vector<float>& ys, float firstDx, float firstDy,
                                float lastDx, float lastDy) {
  if (x.size() != y.size()) throw std::invalid_argument("The x and y points must have the same length.");
  const size_t n = x.size();
  xs.clear();
  ys.clear();
  if (nOutputPoints <= 0 || n == 0) return;

  // The parameter of each point is the length of the polyline up to it.
  std::vector<float> dists(n);
  dists[0] = 0;
  for (size_t i = 1; i < n; ++i) {
    float dx = x[i] - x[i - 1];
    float dy = y[i] - y[i - 1];
    dists[i] = dists[i - 1] + std::sqrt(dx * dx + dy * dy);
  }
  float totalDist = dists[n - 1];

  // Both ends are included, so there is one step fewer than points: length 10 with 6 points gives
  // steps of 2.
  float dt = totalDist / static_cast<float>(nOutputPoints - 1);
  std::vector<float> times(static_cast<size_t>(nOutputPoints));
  times[0] = 0;
  for (size_t i = 1; i < times.size(); ++i) times[i] = times[i - 1] + dt;

  NormalizeVector(firstDx, firstDy);
  NormalizeVector(lastDx, lastDy);

  CubicSpline xSpline;
  xSpline.Fit(dists, x, firstDx / dt, lastDx / dt);
  xs = xSpline.Eval(times);

  CubicSpline ySpline;
  ySpline.Fit(dists, y, firstDy / dt, lastDy / dt);
  ys = ySpline.Eval(times);
}

}  // namespace Vellum
