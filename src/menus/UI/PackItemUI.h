// One pack of the pack list: its name, its colour on the graphics that carry it, and a row for
// each of its categories taken from the category-row pool.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Boxed.h"
#include "engine/core/Transform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/Data/PackInfo.h"
#include "game/Utilities/ObjectPool.h"
#include "game/Utilities/UIMonoBehaviour.h"

namespace Vellum {

class PackItemUI : public UIMonoBehaviour {
  ENGINE_COMPONENT(PackItemUI)

 public:
  using CategorySelected = std::function<void(const PackInfo* packInfo, int categoryIndex)>;

  PackItemUI() = default;

  engine::Ref<engine::TextGraphic> displayNameText;
  engine::Ref<engine::Transform> categoryListContainer;
  // Tinted with the pack's category colour.
  std::vector<engine::Ref<engine::Graphic>> coloredGraphics;

  // Set by the menu on every reuse.
  engine::Transient<CategorySelected> OnCategorySelected;

  // The pack must outlive the rows: they hand it back when clicked (the catalogue's packs do).
  void Setup(const PackInfo& packInfo, ObjectPool& categoryItemPool);
  void OnCategoryListItemClicked(int categoryIndex, const engine::Boxed& data);
};

}  // namespace Vellum
