#pragma once
// Small behaviours that panels and widgets carry: a content box that grows with rows of icons, objects
// hidden or shown with their panel, a scroll position put back when a panel closes, and the main menu's
// background drawn at random. Each is a node under the panel it serves, so it follows the panel's
// activation.
#include <vector>

#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

// Each frame, the content's height is the base height plus one row per six active icons (or part).
class UIIconsSizeFitter : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(IconsSizeFitterState)
  QML_UNCREATABLE("built by the game")
  ZV_STATE(double, contentHeight, SetContentHeight, 0.0)

 public:
  static constexpr int kIconsPerRow = 6;
  UIIconsSizeFitter(QString name, std::vector<Node*> icons, int rowHeight, int baseHeight);

 protected:
  void Update(float dt) override;

 private:
  std::vector<Node*> icons_;
  int rowHeight_;
  int baseHeight_;
};

// With `hide`, the objects are hidden whenever the panel opens; without it, shown whenever it closes.
class HideObjectsOnEnable : public zv::Node {
  Q_OBJECT
 public:
  HideObjectsOnEnable(QString name, std::vector<Node*> objectsToHide, bool hide = true);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool hide_;
  std::vector<Node*> objects_;
};

// When the panel closes, its scrolled content goes back to 0 vertically, horizontally or both.
class ResetPositionOnDisabled : public zv::Node {
  Q_OBJECT
 public:
  ResetPositionOnDisabled(QString name, ScrollView& target, bool resetVertical = true, bool resetHorizontal = false);

 protected:
  void OnDisable() override;

 private:
  ScrollView& target_;
  bool resetVertical_;
  bool resetHorizontal_;
};

// Each time the main menu shows, one of its four backgrounds (2 to 5) is drawn uniformly; `resource`
// names the picture by its path among the authored resources.
class UIRandomImageSelector : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(RandomImageState)
  QML_UNCREATABLE("built by the game")
  ZV_STATE(QString, resource, SetResource, QString())
  ZV_STATE(int, background, SetBackground, 0)

 public:
  static constexpr int kFirst = 2;
  static constexpr int kLast = 5;
  explicit UIRandomImageSelector(QString name = QStringLiteral("Background"));

 protected:
  void OnEnable() override;
};

}  // namespace zv
