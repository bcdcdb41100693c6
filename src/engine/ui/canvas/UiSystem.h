// The per-frame UI pass, run in the frame's layout phase: deferred layout rebuilds, root canvases
// kept fitted to the screen, and the "my rect size changed" notification for the elements under
// a loaded canvas whose size may have changed. The layout and the font cache it runs sit above the
// canvas, which cannot see them, so they hand in what the pass calls of them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Registration.h"
#include "engine/core/Transient.h"
#include "engine/ui/canvas/Math2D.h"

namespace engine {

class Engine;
class RectTransform;
class GameObject;

class UiSystem {
 public:
  // The engine's UI pass, installed on first use; installing again returns the same one. It lives
  // as long as the engine.
  static UiSystem& Install(Engine& engine);
  // The current engine's UI pass, or null when none was installed.
  static UiSystem* Current();

  ~UiSystem() = default;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The whole pass; the layout hook calls it once a frame.
  void RunFrame();

  // A layout group as the pass sees it: checked once a frame for children switched on or off.
  class Group {
   public:
    virtual void CheckChildrenChanged(bool hierarchyChanged) = 0;

   protected:
    ~Group() = default;

   private:
    friend class UiSystem;
    Transient<int, -1> systemSlot_;  // index in the pass's list of enabled groups
  };

  // Whether the next pass has anything to do: rebuilds left over, or trees or element values
  // changed since this pass looked (by this pass's own layout too, which the next one checks).
  bool HasWork() const;

  // Layout roots waiting for this frame's pass (a root is listed once), laid out by rebuild: the
  // layout rebuilder hands in its own.
  void AddPendingRebuild(RectTransform* layoutRoot, void (*rebuild)(RectTransform*));
  size_t PendingRebuildCount() const { return pending_.size(); }

  // Enabled layout groups.
  void RegisterGroup(Group* group);
  void UnregisterGroup(Group* group);

  // A cache's sweep that closes what nothing holds any more (the font sizes), run every 120
  // passes. Adding one again changes nothing.
  void AddSweep(void (*sweep)());

 private:
  explicit UiSystem(Engine& engine) : engine_(&engine) {}
  void RunPendingRebuilds();
  void NotifyDimensionChanges();
  void Walk(GameObject* object, Vector2 parentSize);

  Engine* engine_;
  std::vector<Ref<RectTransform>> pending_;
  std::vector<Ref<RectTransform>> running_;  // reused each frame
  struct Root {
    int depth;
    RectTransform* rect;
  };
  std::vector<Root> order_;  // reused each frame
  std::vector<Ref<RectTransform>> walkRoots_;  // reused each frame
  std::vector<Group*> groups_;
  void (*rebuild_)(RectTransform*) = nullptr;
  std::vector<void (*)()> sweeps_;
  uint64_t checkedHierarchy_ = 0, checkedGeometry_ = 0;  // versions the groups were last checked at
  int framesSinceSweep_ = 0;
  Registration slot_;
  Registration hook_;
};

}  // namespace engine
