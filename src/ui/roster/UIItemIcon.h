#pragma once
// The square picture of one item that every item screen shows: the item's picture on a background and
// in a frame chosen by its kind and rarity, a mark for a lucky drop and one for worn equipment, the
// upgrade level or the stack count in a corner, a frame that can pulse, and a tap that the owning screen
// handles. Equipment slots and workshop slots derive from it.
#include <QColor>
#include <memory>
#include <optional>

#include "core/Event.h"
#include "core/PictureRef.h"
#include "ui/kit/GlowPulse.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class InventoryItem;

class UIItemIcon : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ItemIconState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Picture, background)
  ZV_WIDGET(zv::Picture, itemIcon)
  ZV_WIDGET(zv::Picture, border)
  ZV_WIDGET(zv::Widget, luckyItemImage)
  ZV_WIDGET(zv::Widget, equippedImage)
  ZV_WIDGET(zv::Label, multiplierText)
  ZV_WIDGET(zv::Button, button)  // taps on the background
  // The frame's tint and the widget's scale while it pulses.
  ZV_STATE(QColor, borderColor, SetBorderColor, QColor(Qt::white))
  ZV_STATE(float, scale, SetScale, 1.0f)

 public:
  using Mode = GlowPulse::Mode;

  explicit UIItemIcon(QString name = QStringLiteral("ItemIcon"), bool active = true);
  ~UIItemIcon() override;

  const std::shared_ptr<InventoryItem>& Item() const { return item_; }
  // Shows the item, or the empty look for none.
  void SetItem(std::shared_ptr<InventoryItem> item);
  void SetSelected(bool value);
  bool Selected() const { return selected_; }
  void RefreshBorder();
  void SetIcon(const PictureRef& picture);
  void SetRed() { pulse_.Start(QColor(255, 0, 0)); }
  void SetGreen() { pulse_.Start(QColor(0, 255, 0)); }
  virtual void SetClickable(bool clickable) { button_.SetInteractable(clickable); }
  virtual void OnClick();

  // When false, a new item leaves frame and background as they are.
  bool useDefaultSprites = true;
  // A free tag; the path screen keeps the path number of its icons here.
  int PathID = 0;
  Mode CurrentMode() const { return pulse_.CurrentMode(); }
  float CurrentRatio() const { return pulse_.CurrentRatio(); }

  // Handlers are called with the tapped widget.
  Event<UIItemIcon&> OnClickedEvent;

 protected:
  virtual void OnSetItem() {}
  virtual std::optional<PictureRef> GetBorderSprite() const;
  virtual std::optional<PictureRef> GetHighlightSprite() const;
  virtual std::optional<PictureRef> GetBackgroundSprite() const;
  virtual void ClearIcon();
  void OnCreate() override;
  void Update(float dt) override;

 private:
  std::shared_ptr<InventoryItem> item_;
  bool selected_ = false;
  GlowPulse pulse_{0.05f};
  Connection tapped_;
};

}  // namespace zv
