#pragma once
// The tag every element of a post picture carries: a sticker ("Orn") or a placed model ("Model").
// The selection handles read it to know whether the picture is being previewed.

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace hemline::game {

class SetImageView;

class OrnImageItem : public engine::Component {
 public:
  static constexpr const char* kOrn = "Orn";
  static constexpr const char* kModel = "Model";

  std::string m_Type;   // kOrn or kModel
  bool IsShow = false;  // previewing: the handles keep their last state
  // A sticker's picture, or the root of a model's layer tree.
  engine::Handle<engine::Image> m_Image;
  engine::Handle<engine::GameObject> m_RotBtn, m_ScaBtn, m_CurrentBtn;  // the handles
  engine::Handle<engine::GameObject> m_Self, m_CurrentObj;
  engine::Handle<SetImageView> m_SetImageView;
  engine::Handle<engine::Image> m_ImageSprite;
  engine::Handle<engine::GameObject> m_LoclPos;

  bool IsOrn() const { return m_Type == kOrn; }
  bool IsModel() const { return m_Type == kModel; }
  // Hides the three handle objects.
  void CloseBtn();

  BOOST_DESCRIBE_CLASS(OrnImageItem, (engine::Component),
                       (m_Type, IsShow, m_Image, m_RotBtn, m_ScaBtn, m_CurrentBtn, m_Self,
                        m_CurrentObj, m_ImageSprite, m_LoclPos),
                       (), ())
};

}  // namespace hemline::game
