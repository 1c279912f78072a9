#include "ui/map/DragDetector.h"

#include "flow/GameManager.h"

namespace zv {

DragDetector::DragDetector(ScrollView& scroll, QString name) : Node(std::move(name)), scroll_(scroll) {
  scroll_.SetElasticity(kElasticity);
  // The view reports the offset of its viewport: the content sits at its opposite.
  moved_ = scroll_.PositionChanged.Subscribe([this](double x, double) { OnMoved(-x); });
}

void DragDetector::OnMoved(double x) {
  // A closed page still springs back in its view; only the page shown swipes.
  if (dragged_ || !activeInHierarchy()) return;
  GameManager* game = GameManager::Instance();
  if (!game || game->SavedState().PaidAreas() < 2) return;
  if (x > kDragValue) {
    dragged_ = true;
    scroll_.SetElasticity(kSwipedElasticity);
    game->PreviousArea();
  } else if (x < -kDragValue) {
    dragged_ = true;
    scroll_.SetElasticity(kSwipedElasticity);
    game->NextArea();
  }
}

void DragDetector::OnDisable() {
  dragged_ = false;
  scroll_.SetElasticity(kElasticity);
  scroll_.SetPosition(0, 0);
}

}  // namespace zv
