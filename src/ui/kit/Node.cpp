/*
 * Keeps a tree of nodes and drives their lifecycle handlers from scene start, attachment and
 * activity changes. Each node caches in inHierarchy_ whether it and its ancestors are active;
 * Refresh recomputes that flag, tells the node, then descends. Handlers may destroy or move nodes,
 * so Refresh, Create and Tick walk QPointer snapshots and check each entry again before using it.
 */
#include "ui/kit/Node.h"

#include <QPointer>
#include <algorithm>

namespace zv {

Node::Node(QString name, bool active) : name_(std::move(name)), active_(active), routines_(nullptr) {
  setObjectName(name_);
}

Node::~Node() {
  routines_.StopAll();
  // Owned children go first; children owned elsewhere are only let go.
  for (Node* child : children_) {
    // With parent_ cleared, an owned child's destructor does not call Detach on this node while
    // owned_ is being emptied.
    child->parent_ = nullptr;
    child->SetScene(nullptr);
  }
  children_.clear();
  owned_.clear();
  // Leaving the tree while being destroyed calls no handler.
  inHierarchy_ = false;
  if (parent_) parent_->Detach(*this);
}

bool Node::ParentInHierarchy() const {
  // Without a parent only the scene's root counts as in the hierarchy, so a detached node drops
  // out of it.
  if (!parent_) return scene_ && &scene_->Root() == this;
  return parent_->inHierarchy_;
}

void Node::SetScene(Scene* scene) {
  scene_ = scene;
  routines_.SetTimeSource(scene ? scene->TimeSource() : nullptr);
  for (Node* child : children_) child->SetScene(scene);
}

void Node::Attach(Node& child) {
  if (child.parent_) child.parent_->Detach(child);
  child.parent_ = this;
  children_.push_back(&child);
  if (scene_ != child.scene_) child.SetScene(scene_);
  // Before the start nothing more happens here: Scene::Start creates the whole tree from the root.
  if (scene_ && scene_->started_) {
    child.Create();
  }
}

void Node::Detach(Node& child) {
  auto it = std::find(children_.begin(), children_.end(), &child);
  if (it == children_.end()) return;
  children_.erase(it);
  const bool was = child.inHierarchy_;
  child.parent_ = nullptr;
  // The child still has its scene_, so this Refresh can deliver OnDisable to it and its subtree.
  if (was) child.Refresh();
}

void Node::Remove(Node& child) {
  auto owned = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == &child; });
  if (owned == owned_.end()) {
    Detach(child);
    return;
  }
  // Taken out of owned_ first, so the list is whole again by the time the child's destructor runs.
  std::unique_ptr<Node> doomed = std::move(*owned);
  owned_.erase(owned);
  doomed.reset();  // its destructor detaches it
}

Node* Node::Find(const QString& name) {
  if (name_ == name) return this;
  for (Node* child : children_)
    if (Node* found = child->Find(name)) return found;
  return nullptr;
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  Q_EMIT activeChanged();
  Refresh();
}

void Node::Refresh() {
  const bool now = active_ && ParentInHierarchy();
  if (now == inHierarchy_) return;
  inHierarchy_ = now;
  QPointer<Node> self(this);
  const bool lifecycle = scene_ && scene_->started_ && created_;
  if (now) {
    if (!shownOnce_) {
      shownOnce_ = true;
      Q_EMIT shownOnceChanged();
    }
    Q_EMIT activeInHierarchyChanged();
    if (lifecycle) OnEnable();
  } else {
    // Routines stop before the signal and OnDisable, so a routine started by neither can outlive
    // the change.
    routines_.StopAll();
    Q_EMIT activeInHierarchyChanged();
    if (lifecycle) OnDisable();
  }
  if (!self) return;
  // Children follow, unless a handler changed this node back meanwhile.
  if (inHierarchy_ != now) return;
  std::vector<QPointer<Node>> children(children_.begin(), children_.end());
  for (auto& child : children)
    if (child && child->parent_ == this) child->Refresh();
}

void Node::Create() {
  QPointer<Node> self(this);
  if (!created_) {
    created_ = true;
    OnCreate();
    if (!self) return;
  }
  // Children join first, so that an OnEnable finds its subtree created.
  std::vector<QPointer<Node>> children(children_.begin(), children_.end());
  for (auto& child : children)
    if (child && child->parent_ == this) child->Create();
  if (!self) return;
  // With a fresh root, children get here while their parent is still outside the hierarchy and do
  // nothing. The root comes last and refreshes, so OnEnable runs parents first, after the whole
  // tree had OnCreate.
  if (inHierarchy_ != (active_ && ParentInHierarchy())) {
    Refresh();
  } else if (inHierarchy_) {
    OnEnable();
  }
}

RoutineRunner::Id Node::StartRoutine(Routine routine) {
  // As in the engine, an inactive node starts no routine.
  if (!inHierarchy_) return 0;
  return routines_.Start(std::move(routine));
}

Scene::Scene() : root_(std::make_unique<Node>(QStringLiteral("Root"))) { root_->SetScene(this); }

Scene::~Scene() {
  // Activity changes during teardown then call no OnEnable or OnDisable. The tree goes in the
  // body, while time_, which the routines point to, still exists.
  started_ = false;
  root_.reset();
}

void Scene::Start() {
  if (started_) return;
  started_ = true;
  root_->Create();
}

namespace {

void Collect(Node& node, std::vector<QPointer<Node>>& out) {
  if (!node.activeInHierarchy()) return;
  out.emplace_back(&node);
  for (Node* child : node.Children()) Collect(*child, out);
}

}  // namespace

// The clock moves before any Update, so handlers read the new time. Nodes are collected once: one
// activated during this tick waits for the next, one deactivated is skipped by the remaining
// passes.
void Scene::Tick(float dt) {
  if (!started_) Start();
  dt_ = dt;
  time_ += static_cast<double>(dt);
  std::vector<QPointer<Node>> nodes;
  Collect(*root_, nodes);
  for (auto& node : nodes)
    if (node && node->activeInHierarchy()) node->Update(dt);
  for (auto& node : nodes)
    if (node && node->activeInHierarchy()) node->routines_.ResumeTimed();
  for (auto& node : nodes)
    if (node && node->activeInHierarchy()) node->routines_.ResumeEndOfFrame();
}

}  // namespace zv
