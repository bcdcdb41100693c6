// Lays its children out in cells of one size, row by row (or column by column) from a start
// corner; the number of columns or rows can be fixed, or follow from the group's width.
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup)
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  GridLayoutGroup() = default;
  GridLayoutGroup(const GridLayoutGroup&) = default;

  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner) { SetProperty(startCorner_, corner); }
  // Horizontal fills a row before starting the next one.
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis) { SetProperty(startAxis_, axis); }
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { SetProperty(cellSize_, size); }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { SetProperty(spacing_, spacing); }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint constraint) { SetProperty(constraint_, constraint); }
  // Columns or rows for a fixed constraint; at least 1.
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count);

 protected:
  void CalculateAlongAxis(int axis) override;
  void ArrangeAlongAxis(int axis) override;

 private:
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
