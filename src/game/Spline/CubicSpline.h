// A natural (or end-slope) cubic spline through sorted knots, and the parametric form the
// selection line uses to smooth a polyline: x and y each as a spline of the chord length.
#pragma once

#include <limits>
#include <vector>

namespace Vellum {

class CubicSpline {
 public:
  static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

  CubicSpline() = default;

  // Fits the knots (x strictly increasing, as many y as x, at least two). A NaN slope leaves that
  // end free (a natural spline). Throws std::runtime_error for an infinite slope and
  // std::invalid_argument for knots that cannot be fitted.
  void Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope = NaN, float endSlope = NaN);

  // The spline at each value; the values must be sorted. Values past the last knot extend its
  // last interval. Throws std::logic_error before Fit, std::invalid_argument for unsorted values.
  std::vector<float> Eval(const std::vector<float>& x);

  // Resamples the polyline (x[i], y[i]) to nOutputPoints points at equal steps of chord length.
  // The slopes are directions at the ends; NaN leaves the ends free.
  static void FitParametric(const std::vector<float>& x, const std::vector<float>& y, int nOutputPoints,
                            std::vector<float>& xs, std::vector<float>& ys, float firstDx = NaN, float firstDy = NaN,
                            float lastDx = NaN, float lastDy = NaN);

 private:
  int GetNextXIndex(float x);
  float EvalSpline(float x, int j) const;
  // Scales (dx, dy) to unit length; both become NaN when either is NaN.
  static void NormalizeVector(float& dx, float& dy);

  std::vector<float> a;
  std::vector<float> b;
  std::vector<float> xOrig;
  std::vector<float> yOrig;
  int _lastIndex = 0;
};

}  // namespace Vellum
