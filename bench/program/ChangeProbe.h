#pragma once
// What makes a still window draw: while armed, the probe counts every change notification of every item
// of the window's tree (each property with a notify signal) and finds the animations that run, so that a
// frame drawn without a reason can be traced to the view and the property behind it.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <string>
#include <utility>
#include <vector>

class QQuickWindow;

namespace zv {

class ChangeProbe : public QObject {
  Q_OBJECT
 public:
  // Connects to the items the window holds now; items made later are not watched.
  explicit ChangeProbe(QQuickWindow& window);

  // The properties that changed, most often first, as "where: Type.property" with their counts.
  std::vector<std::pair<std::string, long long>> Changes() const;
  // The animations that run now, each with where it is declared.
  std::vector<std::string> RunningAnimations() const;

 private:
  Q_SLOT void Hit();
  void Watch(QObject& object);
  static std::string Where(const QObject& object);

  QHash<QObject*, QPointer<QObject>> watched_;  // to tell a live object from a gone one
  QHash<QPair<QObject*, int>, long long> hits_;
};

}  // namespace zv
