#pragma once
// The base of every screen, pop-up and pooled list cell. A screen is created once from its
// template, initialised once (hidden), then opened and closed for the rest of the run; closing
// only hides it. Derived screens override the operations below; an override of Open(data) should
// add `using ViewBase::Open;` to keep the no-data form.

#include <functional>

#include "engine/scene/component.h"
#include "game/app/view/view_data.h"

namespace hemline::game {

class ViewBase : public engine::Component {
 public:
  // Virtual operations, in the order screens are used to reading them.

  // Hides the screen and tells the view manager it closed.
  virtual void Close();
  // Init(data) then Open(data).
  virtual void ReView(ViewDataPtr data);
  // The screen became the top of the back stack again.
  virtual void FreshView() {}
  // Where a screen binds its buttons, subscribes to events and binds its toggles.
  virtual void RegisterButtons() {}
  virtual void RegisterEvent() {}
  virtual void RegisterToggle() {}
  // Once per run: clears the back callback, runs the three Register steps and hides the screen.
  virtual void Init(ViewDataPtr data);
  // Shows the screen. The base ignores the data; a derived screen casts it to its own record.
  virtual void Open(ViewDataPtr data);

  void Open() { Open(nullptr); }

  // What the top bar's back button runs while this screen is the active one.
  const std::function<void()>& BackCallback() const { return _backCallback; }
  void SetBackCallback(std::function<void()> action) { _backCallback = std::move(action); }
  bool IsUIView() const { return _isUIView; }

  ViewStatu GetStatu() const { return _viewStatu; }
  void SetStatu(ViewStatu statu) { _viewStatu = statu; }
  ViewDepth GetDepth() const { return _viewDepth; }
  void SetDepth(ViewDepth depth) { _viewDepth = depth; }

  // Drawing order given by the view manager (depth x 100 + screens made before it at that depth);
  // 0 for a screen it did not make.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Removes every click listener of every button below the screen, hidden ones included.
  void CleanButtonListener();
  // Removes every value-changed listener of every toggle below the screen, hidden ones included.
  void CleanToggleListener();

  // Scales the first child of the child "BG" from 0 to 1 with a small overshoot; nothing without
  // one.
  void ShowViewOpenByScaleAnim();

  // The plain class name of the screen, which names its template too.
  std::string ViewName() const;

 private:
  ViewStatu _viewStatu = ViewStatu::未知;
  ViewDepth _viewDepth = ViewDepth::None;
  bool _isUIView = false;
  std::function<void()> _backCallback;
  int sortingOrder_ = 0;

 public:
  BOOST_DESCRIBE_CLASS(ViewBase, (engine::Component), (), (), ())
};

}  // namespace hemline::game
