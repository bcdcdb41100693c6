// Fading a spawned object and giving it back.
#include "framework/UI/SpawnObject.h"

#include "engine/core/Engine.h"
#include "framework/UI/UIAnimation.h"
#include "framework/Utilities/ObjectPool.h"

namespace Tamsk {

void SpawnObject::Die() { ObjectPool::ReturnObjectToPool(gameObject()); }

void SpawnObject::FadeIn(float duration) {
  // The tween first writes alpha in an Update after Play, so without this the object could show at
  // its old alpha until then.
  if (engine::CanvasGroup* group = CG()) group->alpha = 0;
  if (UIAnimation* fade = UIAnimation::Alpha(gameObject(), 0, 1, duration)) fade->Play();
}

void SpawnObject::FadeOut(float duration) {
  UIAnimation* fade = UIAnimation::Alpha(gameObject(), 1, 0, duration);
  if (fade == nullptr) return;
  // Reads null if this component is destroyed before the fade ends.
  engine::Ref<SpawnObject> self(this);
  fade->AddOnAnimationFinished([self](engine::GameObject*) {
    // The finished tween is already marked destroyed here, so a fade after the next spawn gets a
    // new one.
    if (SpawnObject* spawned = self.Get()) spawned->Die();
  });
  fade->Play();
}

engine::RectTransform* SpawnObject::ParentRectT() const {
  engine::Transform* t = transform();
  return t ? engine::AsRectTransform(t->parent()) : nullptr;
}

}  // namespace Tamsk
