// A tridiagonal matrix and its solver (the Thomas algorithm), used to find a cubic spline's
// slopes at its knots.
#pragma once

#include <vector>

namespace Vellum {

class TriDiagonalMatrixF {
 public:
  TriDiagonalMatrixF() = default;
  // Three diagonals of n zeros.
  explicit TriDiagonalMatrixF(int n);

  std::vector<float> A;  // sub-diagonal; A[0] is never read
  std::vector<float> B;  // diagonal
  std::vector<float> C;  // super-diagonal; C[N-1] is never read

  int N() const { return static_cast<int>(A.size()); }

  // Solves M x = d. No pivoting: the matrices a spline fit builds are diagonally dominant.
  // Throws std::invalid_argument when d does not have N elements.
  std::vector<float> Solve(const std::vector<float>& d) const;
};

}  // namespace Vellum
