/*
 * Checks how components are copied, filled in by name and kept as singletons. Badge has a field of
 * each kind the tests need, and its described field list is what copying and the component
 * registry work from. One test copies a small tree and looks at where each handle points, one sets
 * fields from text and references through the registry, and the last asks for singletons before
 * and after a scene load.
 */
#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>

#include "engine/scene/instantiate.h"
#include "engine/scene/mono_singleton.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine_fixture.h"

namespace hemline::engine::testing {
namespace {

enum class Mood { kCalm, kBright };
// Gives the values their names at run time, so the text "kBright" can be turned into a Mood and
// "kDull" refused.
BOOST_DESCRIBE_ENUM(Mood, kCalm, kBright)

class Badge : public Component {
 public:
  Handle<GameObject> m_Icon;
  Handle<Transform> m_Frame;
  Handle<GameObject> m_Outside;
  std::vector<Handle<GameObject>> m_Stars;
  int count = 0;
  float weight = 0;
  bool shown = false;
  std::string label;
  glm::vec2 offset{0};
  Color tint;
  Mood mood = Mood::kCalm;
  int unlisted = 0;  // not in the field list: a copy starts at the default

  // A field added to the class must be added here too, or copies will leave it at its default and
  // it cannot be set by name.
  BOOST_DESCRIBE_CLASS(Badge, (Component),
                       (m_Icon, m_Frame, m_Outside, m_Stars, count, weight, shown, label, offset,
                        tint, mood),
                       (), ())
};

using CopyTest = EngineTest;

TEST_F(CopyTest, CopiesPointIntoTheCopy) {
  GameObject& outside = GameObject::Create("outside");
  GameObject& original = GameObject::CreateRect("card");
  original.rectTransform()->SetSizeDelta({300, 120});
  original.transform().SetLocalScale({2, 2, 1});
  original.transform().SetLocalEulerAngles({0, 0, 30});
  GameObject& icon = GameObject::Create("icon", &original);
  GameObject& frame = GameObject::Create("frame", &original);
  frame.SetActive(false);
  auto& badge = original.AddComponent<Badge>();
  badge.m_Icon = icon;
  badge.m_Frame = frame.transform();
  // The one target outside the card's own tree. Handles to objects within the tree must move to
  // their copies, and this one must stay as it is.
  badge.m_Outside = outside;
  // Mixes both kinds in one list, so each element has to be mapped on its own.
  badge.m_Stars = {icon, outside};
  badge.count = 7;
  badge.unlisted = 3;

  // The copy is placed under `outside`, which is also a handle's target. Being the new parent does
  // not make it part of the copied tree, so handles to it still keep their target.
  GameObject& copy = Instantiate(original, &outside);
  auto* copied = copy.GetComponent<Badge>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copy.name(), "card(Clone)");
  EXPECT_EQ(copy.parent(), &outside);
  EXPECT_EQ(copy.rectTransform()->sizeDelta(), glm::vec2(300, 120));
  EXPECT_EQ(copy.transform().localScale(), glm::vec3(2, 2, 1));
  EXPECT_EQ(copy.transform().localEulerAngles().z, 30);
  EXPECT_EQ(copied->m_Icon.Get(), copy.Find("icon"));
  EXPECT_EQ(copied->m_Frame.Get(), &copy.Find("frame")->transform());
  EXPECT_EQ(copied->m_Outside.Get(), &outside);
  EXPECT_EQ(copied->m_Stars[0].Get(), copy.Find("icon"));
  EXPECT_EQ(copied->m_Stars[1].Get(), &outside);
  EXPECT_EQ(copied->count, 7);
  EXPECT_EQ(copied->unlisted, 0);
  EXPECT_FALSE(copy.Find("frame")->activeSelf());
  EXPECT_EQ(copy.Find("icon")->name(), "icon");
}

TEST_F(CopyTest, TemplatesSetFieldsByName) {
  // Registration comes first, since Find looks the type up by its class name.
  ComponentRegistry::Register<Badge>();
  const ComponentType* type = ComponentRegistry::Find("Badge");
  ASSERT_NE(type, nullptr);
  GameObject& object = GameObject::Create("card");
  GameObject& icon = GameObject::Create("icon", &object);
  // create() makes a bare component, and this call attaches it to the object along with its type.
  Component& made = object.AddComponentInstance(type->create(), type);
  auto& badge = static_cast<Badge&>(made);

  struct Case {
    const char* field;
    const char* text;
    bool ok;
  };
  for (const Case& each :
       {Case{"count", "12", true}, Case{"count", "12x", false}, Case{"weight", "0.25", true},
        Case{"shown", "true", true}, Case{"label", "新品", true}, Case{"offset", "3, -4", true},
        Case{"offset", "3", false}, Case{"tint", "#FF000080", true}, Case{"mood", "kBright", true},
        Case{"mood", "kDull", false}, Case{"nothing", "1", false}, Case{"m_Icon", "icon", false}}) {
    // set_field returns an error when it fails and nothing when it succeeds, hence the negation.
    EXPECT_EQ(!type->set_field(badge, each.field, each.text).has_value(), each.ok)
        << each.field << " = " << each.text;
  }
  // The cases ran in order on one badge, so these values also show that refused text changes
  // nothing: count is still 12 after "12x", and mood is still kBright after "kDull".
  EXPECT_EQ(badge.count, 12);
  EXPECT_EQ(badge.weight, 0.25f);
  EXPECT_TRUE(badge.shown);
  EXPECT_EQ(badge.label, "新品");
  EXPECT_EQ(badge.offset, glm::vec2(3, -4));
  // The last two hex digits are alpha: 80 is 128 of 255, about 0.5.
  EXPECT_NEAR(badge.tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(badge.tint.r, 1.0f);
  EXPECT_EQ(badge.mood, Mood::kBright);

  // A true result means an error here, so the three handle fields succeed and `count`, which is no
  // handle, fails.
  EXPECT_FALSE(type->set_reference(badge, "m_Icon", icon));
  EXPECT_FALSE(type->set_reference(badge, "m_Frame", icon));
  EXPECT_FALSE(type->set_reference(badge, "m_Stars", icon));
  EXPECT_TRUE(type->set_reference(badge, "count", icon));
  EXPECT_EQ(badge.m_Icon.Get(), &icon);
  // The field holds a Transform, so the object passed in was resolved to its transform.
  EXPECT_EQ(badge.m_Frame.Get(), &icon.transform());
  EXPECT_EQ(badge.m_Stars.size(), 1u);
  // Tools follow handle fields by name.
  EXPECT_EQ(type->get_reference(badge, "m_Icon", 0), &icon);
  EXPECT_EQ(type->get_reference(badge, "m_Stars", 0), &icon);
  // An index past the end of the list gives null, as does a field that holds no handle.
  EXPECT_EQ(type->get_reference(badge, "m_Stars", 1), nullptr);
  EXPECT_EQ(type->get_reference(badge, "count", 0), nullptr);
}

class Manager : public MonoSingleton<Manager> {};
// Separate from Manager because the test needs a singleton that nobody has asked for yet.
class Orphan : public MonoSingleton<Orphan> {};

TEST_F(CopyTest, SingletonsAreMadeOnceAndKept) {
  // The first call makes the object and names it after the class. Later calls, including the one
  // after the scene load, must return this same pointer.
  Manager* first = Manager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Manager");
  EXPECT_EQ(Manager::Instance(), first);
  Scenes::Register("Game", [](Scene&) {});
  Scenes::Load("Game");
  EXPECT_EQ(Manager::Instance(), first);
  // An object of the class's name without the component is an error, not a second object.
  GameObject::Create("Orphan");
  EXPECT_EQ(Orphan::Instance(), nullptr);
}

}  // namespace
}  // namespace hemline::engine::testing
