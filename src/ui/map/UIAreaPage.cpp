#include "ui/map/UIAreaPage.h"

#include <cmath>

#include "core/PictureRef.h"
#include "flow/GameManager.h"
#include "ui/kit/PictureRefs.h"

namespace zv {

UIAreaPage::UIAreaPage(int zone, const std::vector<ButtonSpec>& buttons, const std::string& backdrop)
    : Node(QStringLiteral("Zone_%1").arg(zone), false),
      zone_(zone),
      backable_(*this, {.tab = Tabs::Map, .tipCategory = TipCategory::AreaMap}) {
  for (const ButtonSpec& spec : buttons)
    buttons_.push_back(&Make<UIArenaIcon>(spec.arenaID, spec.secondArenaID, spec.voidPortal));
  scroll_.SetHorizontal(true);
  scroll_.SetVertical(false);
  swipe_ = &Make<DragDetector>(scroll_);
  ShowPicture(landscape_, PictureRef::Parse(backdrop));
}

QVariantList UIAreaPage::buttons() const {
  QVariantList list;
  for (UIArenaIcon* button : buttons_) list.push_back(QVariant::fromValue<QObject*>(button));
  return list;
}

void UIAreaPage::OnDisable() {
  GameManager* game = GameManager::Instance();
  // Hidden with its tab, the page is still the one shown.
  if (!game || active()) return;
  ZoneManager& zones = game->ZoneManagerValue();
  if (zones.CurrentArea() == zone_ - 1) zones.SetCurrentArea(-1);
}

QPointF UIAreaPage::placeOf(int index) const {
  // A road that winds up the page from the bottom, left and right in turn.
  const int count = std::max<int>(1, static_cast<int>(buttons_.size()));
  const double t = count == 1 ? 0.5 : static_cast<double>(index) / (count - 1);
  // The reflection slots take the top of the page: the road ends below them.
  const double span = reflections_.isEmpty() ? 0.72 : 0.56;
  const double y = 0.86 - span * t;
  const double x = 0.5 + 0.28 * std::sin(index * 1.9 + zone_);
  return {x, y};
}

QPointF UIAreaPage::reflectionPlaceOf(int index) const {
  const int count = std::max<int>(1, static_cast<int>(reflections_.size()));
  return {(index + 0.5) / count, 0.13};
}

}  // namespace zv
