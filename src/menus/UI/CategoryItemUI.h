// One category row of a pack item: name, level range, and whether it is to play, locked or done.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/Data/PackInfo.h"
#include "menus/UI/ClickableListItem.h"

namespace Vellum {

class CategoryItemUI : public ClickableListItem {
  ENGINE_COMPONENT(CategoryItemUI)

 public:
  CategoryItemUI() = default;

  engine::Ref<engine::TextGraphic> categoryNameText;
  engine::Ref<engine::TextGraphic> numberOfLevelsText;
  engine::Ref<engine::GameObject> playIcon;
  engine::Ref<engine::GameObject> lockedIcon;
  engine::Ref<engine::GameObject> completedIcon;
  // Tinted with the pack's category colour; the background with its background colour.
  std::vector<engine::Ref<engine::Graphic>> coloredGraphics;
  engine::Ref<engine::Image> backgroundImage;

  void Setup(const PackInfo& packInfo, const CategoryInfo& categoryInfo);
};

}  // namespace Vellum
