/*
 * Counts the change signals of a window's objects and names where they come from. The constructor
 * walks the tree once and Watch ties notify signals to Hit, which only counts by sender and signal
 * index. Changes turns those counts into property names afterwards, so little work is done while
 * the window draws.
 */
#include "ChangeProbe.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <algorithm>

namespace zv {

ChangeProbe::ChangeProbe(QQuickWindow& window) {
  std::vector<QObject*> pending{window.contentItem()};
  QSet<QObject*> seen;
  while (!pending.empty()) {
    QObject* object = pending.back();
    pending.pop_back();
    // An object can be reached both as a QObject child and as a visual child; without this check
    // its signals would be connected twice.
    if (!object || seen.contains(object)) continue;
    seen.insert(object);
    Watch(*object);
    for (QObject* child : object->children()) pending.push_back(child);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
      for (QQuickItem* child : item->childItems()) pending.push_back(child);
    }
  }
}

void ChangeProbe::Watch(QObject& object) {
  watched_.insert(&object, &object);
  const QMetaObject* meta = object.metaObject();
  // Looked up by name at run time, so Hit has to stay a slot without parameters. As such it can
  // take notify signals with any arguments.
  const QMetaMethod hit = metaObject()->method(metaObject()->indexOfSlot("Hit()"));
  for (int i = 0; i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    if (property.hasNotifySignal()) QObject::connect(&object, property.notifySignal(), this, hit);
  }
}

void ChangeProbe::Hit() { ++hits_[qMakePair(sender(), senderSignalIndex())]; }

// The files of the views the object sits in, innermost first, and its own name when it has one.
std::string ChangeProbe::Where(const QObject& object) {
  QStringList files;
  const auto up = [](const QObject* at) -> const QObject* {
    // The visual parent comes first; objects without one, such as animations, go up through their
    // QObject parent.
    if (const auto* item = qobject_cast<const QQuickItem*>(at); item && item->parentItem()) return item->parentItem();
    return at->parent();
  };
  for (const QObject* at = &object; at; at = up(at)) {
    if (const QQmlContext* context = qmlContext(at)) {
      const QString file = context->baseUrl().fileName();
      if (!file.isEmpty() && (files.isEmpty() || files.back() != file)) files.push_back(file);
    }
    if (files.size() >= 4) break;
  }
  std::string where = files.join(QStringLiteral(" in ")).toStdString();
  if (!object.objectName().isEmpty()) where += " (" + object.objectName().toStdString() + ")";
  return where;
}

std::vector<std::pair<std::string, long long>> ChangeProbe::Changes() const {
  QHash<QString, long long> byName;
  for (auto it = hits_.cbegin(); it != hits_.cend(); ++it) {
    QObject* object = it.key().first;
    // The key may point to a destroyed object. Its QPointer is then null, and the entry is skipped
    // before the pointer is used.
    if (!watched_.value(object)) continue;
    const QMetaObject* meta = object->metaObject();
    QString property;
    for (int i = 0; i < meta->propertyCount(); ++i) {
      // Several properties can share one notify signal; their names are then joined, as in "x/y".
      if (meta->property(i).notifySignalIndex() == it.key().second) {
        property += (property.isEmpty() ? "" : "/") + QString::fromLatin1(meta->property(i).name());
      }
    }
    const QString name =
        QString::fromStdString(Where(*object)) + ": " + QString::fromLatin1(meta->className()) + "." + property;
    byName[name] += it.value();
  }
  std::vector<std::pair<std::string, long long>> out;
  for (auto it = byName.cbegin(); it != byName.cend(); ++it) out.emplace_back(it.key().toStdString(), it.value());
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return out;
}

std::vector<std::string> ChangeProbe::RunningAnimations() const {
  std::vector<std::string> out;
  for (const QPointer<QObject>& object : std::as_const(watched_)) {
    // The class is matched by name because Qt declares QQuickAbstractAnimation in its private
    // headers.
    if (object && object->inherits("QQuickAbstractAnimation") && object->property("running").toBool()) {
      out.push_back(Where(*object) + ": " + object->metaObject()->className());
    }
  }
  return out;
}

}  // namespace zv
