#include "ui/map/UIAreaPage.h"

#include <algorithm>
#include <array>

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
  // A road that winds up the page from the bottom through three lanes, left, right and middle in turn
  // (mirrored on every other area). Any two buttons within two steps of the road stand in different
  // lanes, wider apart than a button's ring, so neighbours never cover each other however close the
  // steps come; a lane comes back only three steps higher.
  static constexpr std::array<double, 3> kLanes{0.22, 0.78, 0.5};
  const int count = std::max<int>(1, static_cast<int>(buttons_.size()));
  const double t = count == 1 ? 0.5 : static_cast<double>(index) / (count - 1);
  // The reflection slots take the top of the page: the road ends below them.
  const double span = reflections_.isEmpty() ? 0.72 : 0.56;
  const double y = 0.86 - span * t;
  const double lane = kLanes[static_cast<std::size_t>(index) % kLanes.size()];
  const double x = zone_ % 2 == 0 ? 1.0 - lane : lane;
  return {x, y};
}

QPointF UIAreaPage::reflectionPlaceOf(int index) const {
  const int count = std::max<int>(1, static_cast<int>(reflections_.size()));
  return {(index + 0.5) / count, 0.13};
}

}  // namespace zv
