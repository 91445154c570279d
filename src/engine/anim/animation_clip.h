#pragma once
// Keyframed animation as plain data, so templates can describe clips. A curve changes one
// property of one object below the animator (by path, "" for the animator's own object).

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace hemline::engine {

enum class AnimatedProperty {
  kLocalPosition,     // x, y, z
  kAnchoredPosition,  // x, y of an interface element
  kLocalScale,        // x, y, z
  kLocalRotation,     // Euler angles x, y, z in degrees
  kAlpha,             // x, of the first component with an alpha
  kColor,             // r, g, b, a, of the first component with a colour
  kActive,            // x: shown at 0.5 and above; held, not blended, between keys
};
BOOST_DESCRIBE_ENUM(AnimatedProperty, kLocalPosition, kAnchoredPosition, kLocalScale,
                    kLocalRotation, kAlpha, kColor, kActive)

struct Keyframe {
  float time = 0;  // seconds from the clip's start
  glm::vec4 value{0};
};
BOOST_DESCRIBE_STRUCT(Keyframe, (), (time, value))

// Values between keys are blended in a straight line; before the first and after the last key
// the nearest key holds.
struct AnimationCurve {
  std::string path;
  AnimatedProperty property = AnimatedProperty::kLocalPosition;
  std::vector<Keyframe> keys;
};
BOOST_DESCRIBE_STRUCT(AnimationCurve, (), (path, property, keys))

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<AnimationCurve> curves;
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (name, length, loop, curves))

// A named state of an animator and the clip it plays.
struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1;
};
BOOST_DESCRIBE_STRUCT(AnimatorState, (), (name, clip, speed))

// The value of a curve at a time.
glm::vec4 Sample(const AnimationCurve& curve, float time);

}  // namespace hemline::engine
