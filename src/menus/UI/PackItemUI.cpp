// Filling a pack item and passing its category clicks on.
#include "menus/UI/PackItemUI.h"

#include "engine/core/WeakCall.h"
#include "menus/UI/CategoryItemUI.h"

namespace Vellum {

// Writes the pack's name and colours and takes one row per category from the shared pool. A row
// carries the pack's address in Data and the category's position in Index, and a click brings both
// back to OnCategoryListItemClicked, which hands them to the menu's callback.
void PackItemUI::Setup(const PackInfo& packInfo, ObjectPool& categoryItemPool) {
  if (displayNameText) displayNameText->text = packInfo.packName;
  for (size_t i = 0; i < packInfo.categoryInfos.size(); ++i) {
    auto* row = categoryItemPool.GetObject<CategoryItemUI>(categoryListContainer.Get());
    if (!row) continue;
    row->Setup(packInfo, packInfo.categoryInfos[i]);
    row->Data = engine::Boxed(&packInfo);
    row->Index = static_cast<int>(i);
    row->OnListItemClicked = engine::WeakCall(this, &PackItemUI::OnCategoryListItemClicked);
  }
  for (const auto& graphic : coloredGraphics) {
    if (graphic) graphic->SetColor(packInfo.categoryColor);
  }
}

void PackItemUI::OnCategoryListItemClicked(int categoryIndex, const engine::Boxed& data) {
  // Calling a copy keeps the callable alive even if the handler replaces OnCategorySelected.
  CategorySelected selected = OnCategorySelected;
  if (!selected) return;
  // Data of another type becomes a null pack, which the receiver must check.
  const PackInfo* pack = data.Is<const PackInfo*>() ? data.Get<const PackInfo*>(nullptr, "[PackItemUI]") : nullptr;
  selected(pack, categoryIndex);
}

}  // namespace Vellum
