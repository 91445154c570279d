#pragma once
// Which interface components each object carries, kept up to date as they are enabled and
// disabled, so the draw walk and layout find them without searching every object's components.
// Components that take part call Enlist in OnEnable and Discharge in OnDisable; a subclass that
// overrides those hooks must call its base's.

#include <vector>

#include "engine/core/object.h"

namespace hemline::engine {

class Canvas;
class CanvasGroup;
class CachedPicture;
class Graphic;
class LayoutElement;
class Mask;
class RectMask2D;
class GameObject;

struct UiParts {
  Graphic* graphic = nullptr;
  Mask* mask = nullptr;
  RectMask2D* rect_mask = nullptr;
  CanvasGroup* group = nullptr;
  Canvas* canvas = nullptr;
  LayoutElement* element = nullptr;
  CachedPicture* picture = nullptr;
};

class UiRegistry {
 public:
  // The enabled interface parts of an active object, or nullptr when it has none.
  static const UiParts* Find(const GameObject& object);
  // Every enabled canvas on an active object, in no particular order.
  static std::vector<Canvas*> Canvases();

  template <class T>
  static void Enlist(T& component, T* UiParts::*slot) {
    Slot(component, true).*slot = &component;
  }
  template <class T>
  static void Discharge(T& component, T* UiParts::*slot) {
    UiParts& parts = Slot(component, false);
    if (parts.*slot == &component) parts.*slot = nullptr;
    Prune(component);
  }

  // Canvases are also listed apart, so the walk finds them without visiting every entry.
  static void NoteCanvas(const class Component& canvas);

 private:
  static UiParts& Slot(const class Component& component, bool create);
  static void Prune(const class Component& component);
};

}  // namespace hemline::engine
