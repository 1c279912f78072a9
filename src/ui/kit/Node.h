#pragma once
// The scene tree. Every screen, panel and widget holder of the game is a Node; the tree is built whole
// at start-up and runs without a window (views are loaded when first shown).
//
// A node keeps its own `active` flag; `activeInHierarchy` is true when it and all its parents are
// active (what a view's `visible` inherits). Once its scene has started, a node gets:
//   OnCreate()   once, when the scene starts or when the node joins a started scene;
//   OnEnable()   each time it becomes active in the hierarchy (after OnCreate);
//   OnDisable()  each time it stops being active in the hierarchy; its routines end with it;
//   Update(dt)   once per frame while active in the hierarchy, parents before children.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "ui/kit/Routine.h"

namespace zv {

class Scene;

class Node : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Node)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(bool active READ active NOTIFY activeChanged)
  Q_PROPERTY(bool activeInHierarchy READ activeInHierarchy NOTIFY activeInHierarchyChanged)
  // True from the first time the node is active in the hierarchy: a view loads then and stays loaded.
  Q_PROPERTY(bool shownOnce READ shownOnce NOTIFY shownOnceChanged)

 public:
  explicit Node(QString name = {}, bool active = true);
  ~Node() override;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const QString& name() const { return name_; }
  bool active() const { return active_; }
  bool activeInHierarchy() const { return inHierarchy_; }
  bool shownOnce() const { return shownOnce_; }
  void SetActive(bool active);

  // Adds a child that this node owns.
  template <typename T>
  T& Add(std::unique_ptr<T> child) {
    T& ref = *child;
    owned_.push_back(std::move(child));
    Attach(ref);
    return ref;
  }
  template <typename T, typename... Args>
  T& Make(Args&&... args) {
    return Add(std::make_unique<T>(std::forward<Args>(args)...));
  }
  // Adds a child owned elsewhere (a member of a screen); it leaves the tree when destroyed.
  void Adopt(Node& child) { Attach(child); }
  // Destroys an owned child, or detaches one that is owned elsewhere.
  void Remove(Node& child);

  Node* Parent() const { return parent_; }
  const std::vector<Node*>& Children() const { return children_; }
  // The first node of this subtree with the name, depth first.
  Node* Find(const QString& name);
  Scene* GetScene() const { return scene_; }

  // Routines (see Routine.h) run while the node is active in the hierarchy.
  RoutineRunner::Id StartRoutine(Routine routine);
  void StopAllRoutines() { routines_.StopAll(); }
  RoutineRunner& Routines() { return routines_; }

 Q_SIGNALS:
  void activeChanged();
  void activeInHierarchyChanged();
  void shownOnceChanged();

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Update(float dt) { (void)dt; }

 private:
  friend class Scene;
  void Attach(Node& child);
  void Detach(Node& child);
  void SetScene(Scene* scene);
  void Refresh();  // recomputes activeInHierarchy below a change
  void Create();   // OnCreate for this subtree, then OnEnable where active
  bool ParentInHierarchy() const;

  QString name_;
  bool active_;
  bool inHierarchy_ = false;
  bool shownOnce_ = false;
  bool created_ = false;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Node>> owned_;
  RoutineRunner routines_;
};

// The root of a tree, its time and its frames.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Node& Root() { return *root_; }
  // Creates every node and enables the active ones.
  void Start();
  bool Started() const { return started_; }

  // One frame: every active node's Update, then routines whose wait of seconds ended, then routines
  // waiting for the end of the frame.
  void Tick(float dt);

  double Time() const { return time_; }
  float DeltaTime() const { return dt_; }
  const double* TimeSource() const { return &time_; }

 private:
  friend class Node;
  std::unique_ptr<Node> root_;
  double time_ = 0;
  float dt_ = 0;
  bool started_ = false;
};

}  // namespace zv
