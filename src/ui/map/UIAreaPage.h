#pragma once
// The page of one area of the world map ("Zone_1", ...): its landscape in the area's colours and its
// arena buttons along a road, laid out from the arenas the content gives the area. The buttons live
// from start-up whether the page is shown or not: they own the running fights. A sideways swipe over
// the page goes to the previous or next area (DragDetector).
#include <QPointF>
#include <QVariantList>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/map/DragDetector.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class UIAreaPage : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(AreaPageState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList buttons READ buttons CONSTANT)
  Q_PROPERTY(int zone READ zone CONSTANT)
  Q_PROPERTY(QVariantList reflections READ reflections CONSTANT)
  ZV_WIDGET(zv::Picture, landscape)  // the area's backdrop: its icon and two colours
  ZV_WIDGET(zv::ScrollView, scroll)  // the sideways swipe

 public:
  // One button of the road: an arena, or the two stages of a chain, and whether it is a void portal.
  struct ButtonSpec {
    std::string arenaID;
    std::string secondArenaID = UIArenaIcon::kInvalidID;
    bool voidPortal = false;
  };

  // `zone`: the area number, from 1; one button per spec, in road order.
  UIAreaPage(int zone, const std::vector<ButtonSpec>& buttons, const std::string& backdrop);

  UIBackableObject* screen() { return &backable_; }
  QVariantList buttons() const;
  int zone() const { return zone_; }
  const std::vector<UIArenaIcon*>& ArenaButtons() const { return buttons_; }
  DragDetector& Swipe() { return *swipe_; }
  // Where button `index` stands, as fractions of the page's width and height.
  Q_INVOKABLE QPointF placeOf(int index) const;
  // The daily reflection slots this page shows in a row above its road (the last area's page); called
  // while the scene is built.
  void AddReflectionSlot(Node& slot) { reflections_.push_back(QVariant::fromValue<QObject*>(&slot)); }
  QVariantList reflections() const { return reflections_; }
  // Where reflection slot `index` stands, as fractions of the page's width and height.
  Q_INVOKABLE QPointF reflectionPlaceOf(int index) const;

 protected:
  // Closed in any way (the back key too): the zones no longer count it as shown.
  void OnDisable() override;

 private:
  int zone_;
  UIBackableObject backable_;
  std::vector<UIArenaIcon*> buttons_;
  QVariantList reflections_;
  DragDetector* swipe_ = nullptr;
};

}  // namespace zv
