// The Thomas algorithm over the three diagonals.
#include "game/Spline/TriDiagonalMatrixF.h"

#include <stdexcept>

namespace Vellum {

// Stores a matrix as three diagonals and solves it in linear time. Solve removes the sub-diagonal
// going down, then substitutes back up from the last row, working in new vectors so the matrix
// stays unchanged.
TriDiagonalMatrixF::TriDiagonalMatrixF(int n) {
  size_t size = n > 0 ? static_cast<size_t>(n) : 0;
  A.assign(size, 0.0f);
  B.assign(size, 0.0f);
  C.assign(size, 0.0f);
}

std::vector<float> TriDiagonalMatrixF::Solve(const std::vector<float>& d) const {
  const size_t n = A.size();
  if (d.size() != n || B.size() != n || C.size() != n) {
    throw std::invalid_argument("The input d is not the same size as this matrix.");
  }
  std::vector<float> x(n);
  if (n == 0) return x;

  std::vector<float> cPrime(n);
  cPrime[0] = C[0] / B[0];
  for (size_t i = 1; i < n; ++i) cPrime[i] = C[i] / (B[i] - cPrime[i - 1] * A[i]);

  std::vector<float> dPrime(n);
  dPrime[0] = d[0] / B[0];
  for (size_t i = 1; i < n; ++i) dPrime[i] = (d[i] - dPrime[i - 1] * A[i]) / (B[i] - cPrime[i - 1] * A[i]);

  x[n - 1] = dPrime[n - 1];
  // The test compares before it decrements, so the unsigned index runs from n - 2 down to 0.
  for (size_t i = n - 1; i-- > 0;) x[i] = dPrime[i] - cPrime[i] * x[i + 1];
  return x;
}

}  // namespace Vellum
