#pragma once
// The hero's share card: its name, portrait, bars and gear, its stats with their values and, per path,
// the path's name and the bonus points spent in it. The share step opens it filled for the hero page's
// hero, captures it at the centre of the window and closes it again; it keeps nothing of its own.
#include <QSize>
#include <QVariantList>
#include <array>
#include <memory>

#include "ui/hero/UIAdventurerPage.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/map/ScreenshotShare.h"
#include "ui/map/UIEntityStatsPanel.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Adventurer;

class UISharePanel : public zv::Node, public IShareCard {
  Q_OBJECT
  QML_NAMED_ELEMENT(ShareCardState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIEntityStatsPanel* statsPanel READ statsPanel CONSTANT)
  Q_PROPERTY(zv::UIAdventurerEquipmentPanel* equipmentPanel READ equipmentPanel CONSTANT)
  Q_PROPERTY(QVariantList pathNames READ pathNames CONSTANT)
  Q_PROPERTY(QVariantList pathScores READ pathScores CONSTANT)
  Q_PROPERTY(int layoutWidth READ layoutWidth CONSTANT)
  Q_PROPERTY(int layoutHeight READ layoutHeight CONSTANT)

 public:
  // One row per hero path.
  static constexpr int kPathRows = 3;
  // The card's size in layout units, centred on the canvas.
  static constexpr int kLayoutWidth = 360;
  static constexpr int kLayoutHeight = 480;

  UISharePanel();
  ~UISharePanel() override;

  // IShareCard: opens the card filled for the hero; a row for a path the hero does not have hides.
  void Activate(Adventurer& adventurer) override;
  void Close() override;
  QSize LayoutSize() const override { return {kLayoutWidth, kLayoutHeight}; }

  UIBackableObject* screen() { return &backable_; }
  UIEntityStatsPanel* statsPanel() { return &statsPanel_; }
  UIAdventurerEquipmentPanel* equipmentPanel() { return &equipmentPanel_; }
  QVariantList pathNames() const;
  QVariantList pathScores() const;
  Label& PathName(int row) { return *pathNames_.at(static_cast<std::size_t>(row)); }
  Label& PathScore(int row) { return *pathScores_.at(static_cast<std::size_t>(row)); }
  static int layoutWidth() { return kLayoutWidth; }
  static int layoutHeight() { return kLayoutHeight; }

 private:
  UIBackableObject backable_;
  UIEntityStatsPanel statsPanel_;
  UIAdventurerEquipmentPanel equipmentPanel_;
  std::array<std::unique_ptr<Label>, kPathRows> pathNames_;
  std::array<std::unique_ptr<Label>, kPathRows> pathScores_;
};

}  // namespace zv
