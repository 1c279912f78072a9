#pragma once
// Draws a kit particle emitter straight into the scene graph: each live particle is one square of a
// shared picture, moved, turned, scaled and faded as the emitter has it, a disc in the layer's colour or
// an icon of the set tinted with it. Nothing per particle lives in QML, so a frame of moving particles
// costs the game no binding and no item; the emitter only asks the field for a new frame.
//
// The field draws around its own origin (the emitter's origin), whatever its size.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "ui/kit/Particles.h"

namespace zv {

class ParticleField : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(zv::ParticleEmitter* emitter READ emitter WRITE setEmitter NOTIFY emitterChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
  // An icon of the set; left empty, each particle is a disc.
  Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY lookChanged)
  // The side an icon is rendered at before scaling: about the largest the particles grow to.
  Q_PROPERTY(qreal iconSize READ iconSize WRITE setIconSize NOTIFY lookChanged)

 public:
  explicit ParticleField(QQuickItem* parent = nullptr);

  ParticleEmitter* emitter() const { return emitter_; }
  void setEmitter(ParticleEmitter* emitter);
  QColor color() const { return color_; }
  void setColor(const QColor& color);
  QString icon() const { return icon_; }
  void setIcon(const QString& icon);
  qreal iconSize() const { return iconSize_; }
  void setIconSize(qreal size);

  // The particles the last frame drew.
  int DrawnCount() const { return drawn_; }

 Q_SIGNALS:
  void emitterChanged();
  void lookChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  void ChangeLook();
  // The side in pixels of the shared picture.
  int PictureSide() const;

  QPointer<ParticleEmitter> emitter_;
  QMetaObject::Connection published_;
  QColor color_{0xF3, 0xD6, 0x9A};
  QString icon_;
  qreal iconSize_ = 24;
  bool lookChanged_ = true;  // the picture is rendered anew at the next frame
  int drawn_ = 0;
};

}  // namespace zv
