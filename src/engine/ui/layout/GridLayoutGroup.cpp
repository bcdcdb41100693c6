// Grid layout: how many cells fit, and where each child's cell is.
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/canvas/RectTransform.h"

namespace engine {
namespace {

int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }

// Cells that fit in length with the given spacing; the small slack keeps an exact fit from
// losing a cell to rounding.
int CellsThatFit(float length, float padding, float cell, float spacing) {
  if (cell + spacing <= 0) return INT_MAX;
  return std::max(1, FloorToInt((length - padding + spacing + 0.001f) / (cell + spacing)));
}

}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) { SetProperty(constraintCount_, std::max(1, count)); }

void GridLayoutGroup::CalculateAlongAxis(int axis) {
  const int count = static_cast<int>(rectChildren().size());
  const RectOffset& pad = padding();
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
      minColumns = preferredColumns = CeilToInt(static_cast<float>(count) / constraintCount_ - 0.001f);
    } else {
      minColumns = 1;
      preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    SetLayoutInputForAxis(pad.horizontal() + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad.horizontal() + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
    return;
  }
  int minRows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilToInt(static_cast<float>(count) / constraintCount_ - 0.001f);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // As many columns as the current width holds.
    int columns = CellsThatFit(rectTransform()->rect().width, pad.horizontal(), cellSize_.x, spacing_.x);
    minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(columns));
  }
  float height = pad.vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::ArrangeAlongAxis(int axis) {
  const auto& children = rectChildren();
  // The horizontal pass gives every child its cell size; positions on both axes are set in the
  // vertical pass, once the group's own height is final. Moving a child sideways changes no size,
  // so the horizontal results stay valid.
  if (axis == 0) {
    const Vector2 corner{0, 1};
    for (RectTransform* child : children) {
      if (!(child->anchorMin() == corner) || !(child->anchorMax() == corner)) child->SetAnchors(corner, corner);
      if (!(child->sizeDelta() == cellSize_)) child->SetSizeDelta(cellSize_);
    }
    return;
  }
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  Vector2 size = arrangeSize();
  const RectOffset& pad = padding();

  int cellCountX = 1, cellCountY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    cellCountX = CellsThatFit(size.x, pad.horizontal(), cellSize_.x, spacing_.x);
    cellCountY = CellsThatFit(size.y, pad.vertical(), cellSize_.y, spacing_.y);
  }

  int cornerX = static_cast<int>(startCorner_) % 2;
  int cornerY = static_cast<int>(startCorner_) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    actualX = std::clamp(cellCountX, 1, count);
    actualY = std::clamp(cellCountY, 1, std::max(1, CeilToInt(static_cast<float>(count) / cellsPerMainAxis)));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, count);
    actualX = std::clamp(cellCountX, 1, std::max(1, CeilToInt(static_cast<float>(count) / cellsPerMainAxis)));
  }

  // The block of used cells is aligned inside the padded rect as a whole.
  Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x, actualY * cellSize_.y + (actualY - 1) * spacing_.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};

  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis_ == Axis::Horizontal) {
      x = i % cellsPerMainAxis;
      y = i / cellsPerMainAxis;
    } else {
      x = i / cellsPerMainAxis;
      y = i % cellsPerMainAxis;
    }
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform* child = children[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
  }
}

}  // namespace engine
