// Layout element: any change asks the surrounding layout for a new pass.
#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

RectTransform* LayoutElement::rectTransform() const { return AsRectTransform(transform()); }

void LayoutElement::SetDirty() {
  if (!isActiveAndEnabled()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// The wishes just went away: the parent group has to lay out without them.
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

}  // namespace engine
