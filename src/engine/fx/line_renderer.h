#pragma once
// Lines and trails drawn as flat ribbons on a canvas, so they sort and mask like the rest of the
// interface.
//
// A LineRenderer joins the points it is given, in its own object's space. A TrailRenderer leaves
// a ribbon behind its object as it moves: each point it sheds lives `time` seconds, and the
// ribbon narrows and fades from its head (the object's place now) to its oldest point. Both take
// their width and colour from the start (first point, or the head) to the end, multiplied by the
// graphic's own colour; with no sprite they are drawn plain.

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/graphic.h"

namespace hemline::engine {

// How a ribbon is drawn along its points; templates set these fields by name.
struct RibbonStyle {
  float width_start = 8;  // units across at the first point (a trail's head)
  float width_end = 8;    // at the last point (a trail's oldest)
  Color colour_start = Color::White();
  Color colour_end = Color::White();
  std::string sprite;  // stretched once along the ribbon's length; empty draws plain
};

BOOST_DESCRIBE_STRUCT(RibbonStyle, (), (width_start, width_end, colour_start, colour_end, sprite))

// Adds a ribbon through `points` to `mesh`: width and colour go from the style's start to its end
// by the distance walked, `tint` multiplies every colour, and corners are mitred (up to twice the
// width, so a hairpin stays tidy). Points closer than a hundredth of a unit to the one before are
// passed over; fewer than two distinct points add nothing.
void BakeRibbon(UiMesh& mesh, std::span<const glm::vec2> points, const RibbonStyle& style,
                const Color& tint);

class LineRenderer : public Graphic, public RibbonStyle {
 public:
  LineRenderer() { SetRaycastTarget(false); }
  RibbonStyle& style() { return *this; }

  int positionCount() const { return static_cast<int>(points_.size()); }
  // Grows with points at the origin, or drops points from the end.
  void SetPositionCount(int count);
  // Points in the object's own space; an index outside the line is ignored.
  void SetPosition(int index, glm::vec3 point);
  glm::vec3 GetPosition(int index) const;

 protected:
  void PopulateMesh(UiMesh& mesh, const Rect& rect, render::Rgba8 colour) override;

 private:
  std::vector<glm::vec3> points_;

 public:
  BOOST_DESCRIBE_CLASS(LineRenderer, (Graphic, RibbonStyle), (), (), ())
};

class TrailRenderer : public Graphic, public RibbonStyle {
 public:
  TrailRenderer() { SetRaycastTarget(false); }
  float time = 0.5f;              // seconds a shed point lives
  float min_vertex_distance = 4;  // world units the object moves before it sheds a point
  bool emitting = true;           // off: sheds nothing, and what was shed fades out
  bool unscaled_time = false;     // ages on real time (effects shown over a paused game)

  RibbonStyle& style() { return *this; }

  // Forgets every shed point, so the trail starts afresh from where the object is.
  void Clear();
  // The points shed and still alive, oldest first, in world space.
  int positionCount() const { return static_cast<int>(points_.size()); }
  glm::vec3 GetPosition(int index) const;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void PopulateMesh(UiMesh& mesh, const Rect& rect, render::Rgba8 colour) override;
  void BeforeWalk() override;

 private:
  struct Shed {
    glm::vec3 world;
    double born;
  };
  double Now() const;

  std::vector<Shed> points_;

 public:
  BOOST_DESCRIBE_CLASS(TrailRenderer, (Graphic, RibbonStyle),
                       (time, min_vertex_distance, emitting, unscaled_time), (), ())
};

}  // namespace hemline::engine
