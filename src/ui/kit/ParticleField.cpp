#include "ui/kit/ParticleField.h"

#include <QImage>
#include <QMatrix4x4>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTexture>
#include <QSGTransformNode>
#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/kit/Icons.h"

namespace zv {

namespace {

// Icons are rendered at twice their side, as the Icon view renders them.
constexpr qreal kPictureDensity = 2;

// The field's nodes: one branch per particle (its place and turn, its fade, its square) under a root
// that owns the picture they share. The root is a transform node (left as it is) so that Qt's software
// renderer keeps the state of the branches' parent, which it reads again when a branch moves.
class FieldNode final : public QSGTransformNode {
 public:
  ~FieldNode() override = default;
  std::unique_ptr<QSGTexture> texture;
};

struct Branch {
  QSGTransformNode* place;
  QSGOpacityNode* fade;
  QSGImageNode* square;
};

// The field builds every branch itself as place, fade, square, so the nodes' types are known; a checked
// cast per particle and frame would buy nothing.
Branch BranchOf(QSGNode* place) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): a branch the field built
  auto* fade = static_cast<QSGOpacityNode*>(place->firstChild());
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): a branch the field built
  return {static_cast<QSGTransformNode*>(place), fade, static_cast<QSGImageNode*>(fade->firstChild())};
}

// A disc filling a square of `side` pixels, its edge smoothed, in one colour.
QImage Disc(int side, const QColor& color) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawEllipse(QRectF(0, 0, side, side));
  return image;
}

}  // namespace

ParticleField::ParticleField(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, true); }

void ParticleField::setEmitter(ParticleEmitter* emitter) {
  if (emitter_ == emitter) return;
  disconnect(published_);
  emitter_ = emitter;
  if (emitter) published_ = connect(emitter, &ParticleEmitter::published, this, &QQuickItem::update);
  // The disc is sized for the new emitter's largest particles.
  lookChanged_ = true;
  update();
  Q_EMIT emitterChanged();
}

void ParticleField::setColor(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  ChangeLook();
}

void ParticleField::setIcon(const QString& icon) {
  if (icon_ == icon) return;
  icon_ = icon;
  ChangeLook();
}

void ParticleField::setIconSize(qreal size) {
  if (qFuzzyCompare(iconSize_, size)) return;
  iconSize_ = size;
  ChangeLook();
}

void ParticleField::ChangeLook() {
  lookChanged_ = true;
  update();
  Q_EMIT lookChanged();
}

int ParticleField::PictureSide() const {
  const qreal density = window() ? std::max<qreal>(1, window()->effectiveDevicePixelRatio()) : 1;
  if (!icon_.isEmpty()) return std::max(1, static_cast<int>(std::ceil(iconSize_ * kPictureDensity)));
  // A disc is drawn at the side of the largest particle, so that it is never scaled up much.
  qreal largest = 4;
  if (emitter_) {
    const EmitterSettings& s = emitter_->Settings();
    largest = std::max({largest, static_cast<qreal>(s.sizeMax), static_cast<qreal>(s.sizeMax * s.endSize)});
  }
  return std::max(2, static_cast<int>(std::ceil(largest * density)));
}

QSGNode* ParticleField::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): the node this item returned last time
  auto* root = static_cast<FieldNode*>(old);
  if (!root) root = new FieldNode;
  if (lookChanged_ || !root->texture) {
    const int side = PictureSide();
    QImage picture;
    if (icon_.isEmpty()) {
      picture = Disc(side, color_);
    } else {
      IconStyle style;
      style.top = style.bottom = color_;
      picture = IconSet::Embedded().Render(icon_, style, side);
    }
    root->texture.reset(window()->createTextureFromImage(picture));
    lookChanged_ = false;
    for (QSGNode* place = root->firstChild(); place; place = place->nextSibling())
      BranchOf(place).square->setTexture(root->texture.get());
  }

  const std::vector<Particle>* particles = emitter_ ? &emitter_->Particles() : nullptr;
  const int count = particles ? static_cast<int>(particles->size()) : 0;
  // The branches follow the particles' count: new ones at the end, the last ones taken off.
  while (root->childCount() < count) {
    auto* place = new QSGTransformNode;
    place->setFlag(QSGNode::OwnedByParent);
    auto* fade = new QSGOpacityNode;
    fade->setFlag(QSGNode::OwnedByParent);
    QSGImageNode* square = window()->createImageNode();
    square->setFlag(QSGNode::OwnedByParent);
    square->setTexture(root->texture.get());
    square->setFiltering(QSGTexture::Linear);
    fade->appendChildNode(square);
    place->appendChildNode(fade);
    root->appendChildNode(place);
  }
  while (root->childCount() > count) {
    QSGNode* last = root->lastChild();
    root->removeChildNode(last);
    delete last;
  }

  int index = 0;
  for (QSGNode* place = root->firstChild(); place; place = place->nextSibling(), ++index) {
    const Particle& p = (*particles)[static_cast<std::size_t>(index)];
    const Branch branch = BranchOf(place);
    QMatrix4x4 matrix;
    matrix.translate(p.x, p.y);
    if (p.rotation != 0) matrix.rotate(p.rotation, 0, 0, 1);
    branch.place->setMatrix(matrix);
    branch.fade->setOpacity(emitter_->Opacity(p));
    const qreal side = std::max(0.0f, p.size);
    branch.square->setRect(QRectF(-side / 2, -side / 2, side, side));
  }
  drawn_ = count;
  return root;
}

}  // namespace zv
