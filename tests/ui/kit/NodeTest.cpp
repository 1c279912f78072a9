/*
 * Checks when a scene calls its nodes' create, enable, disable and update hooks, and how the tree
 * copes with changes. Probe nodes write their hooks into a journal, so the order across parents
 * and children can be compared as one list, while updates are counted apart. Nodes are switched,
 * added, removed and destroyed before the start, after it and in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit/Node.h"

namespace zv {
namespace {

// Writes every life-cycle call into a shared journal.
class Probe : public Node {
 public:
  Probe(std::vector<std::string>& journal, QString name, bool active = true)
      : Node(std::move(name), active), journal_(journal) {}
  int updates = 0;
  // Runs inside Update, after the count, so a test can change the tree while the scene is still
  // walking it.
  std::function<void()> onUpdate;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void Update(float) override {
    ++updates;
    if (onUpdate) onUpdate();
  }

 private:
  void Note(const char* what) { journal_.push_back(name().toStdString() + ":" + what); }
  // Held by reference: the tests declare the journal before the scene, so it outlives the nodes
  // that write to it.
  std::vector<std::string>& journal_;
};

TEST(Node, LifeCycleFollowsTheActiveFlags) {
  std::vector<std::string> journal;
  Scene scene;
  auto& panel = scene.Root().Make<Probe>(journal, QStringLiteral("panel"));
  auto& button = panel.Make<Probe>(journal, QStringLiteral("button"));
  auto& hidden = panel.Make<Probe>(journal, QStringLiteral("hidden"), false);
  EXPECT_TRUE(journal.empty()) << "nothing is called before the scene starts";

  scene.Start();
  // Creation finishes for the whole tree, inactive nodes included, before the first enable; in
  // both passes a parent comes before its children.
  EXPECT_EQ(journal, (std::vector<std::string>{"panel:create", "button:create", "hidden:create", "panel:enable",
                                               "button:enable"}));
  EXPECT_TRUE(button.activeInHierarchy());
  EXPECT_FALSE(hidden.activeInHierarchy());

  journal.clear();
  panel.SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"panel:disable", "button:disable"}));
  EXPECT_TRUE(button.active()) << "a child keeps its own flag";
  EXPECT_FALSE(button.activeInHierarchy());

  journal.clear();
  hidden.SetActive(true);  // under an inactive parent: no call yet
  EXPECT_TRUE(journal.empty());
  panel.SetActive(true);
  // No second create: hooks for creation run once, while enable follows each return. The hidden
  // node's flag, set under the inactive parent, takes effect here.
  EXPECT_EQ(journal, (std::vector<std::string>{"panel:enable", "button:enable", "hidden:enable"}));
}

TEST(Node, OnlyNodesActiveInTheHierarchyUpdate) {
  std::vector<std::string> journal;
  Scene scene;
  auto& panel = scene.Root().Make<Probe>(journal, QStringLiteral("panel"));
  auto& child = panel.Make<Probe>(journal, QStringLiteral("child"));
  // Start is not called in this test; ticking the scene is enough for its nodes to update.
  scene.Tick(0.016f);
  panel.SetActive(false);
  scene.Tick(0.016f);
  EXPECT_EQ(panel.updates, 1);
  // The child's own flag is still set, so its missing second update comes from the parent alone.
  EXPECT_EQ(child.updates, 1);
}

TEST(Node, JoiningAStartedSceneCreatesAndEnablesAtOnce) {
  std::vector<std::string> journal;
  Scene scene;
  scene.Start();
  auto& late = scene.Root().Make<Probe>(journal, QStringLiteral("late"));
  EXPECT_EQ(journal, (std::vector<std::string>{"late:create", "late:enable"}));
  EXPECT_TRUE(late.shownOnce());
}

TEST(Node, ShownOnceLatchesForTheView) {
  std::vector<std::string> journal;
  Scene scene;
  auto& popup = scene.Root().Make<Probe>(journal, QStringLiteral("popup"), false);
  scene.Start();
  EXPECT_FALSE(popup.shownOnce()) << "a view of a never shown node is never loaded";
  popup.SetActive(true);
  popup.SetActive(false);
  // Stays true after the node is hidden again, so a view once loaded is not dropped.
  EXPECT_TRUE(popup.shownOnce());
}

TEST(Node, UpdatesSurviveNodesRemovedDuringTheFrame) {
  std::vector<std::string> journal;
  Scene scene;
  auto& first = scene.Root().Make<Probe>(journal, QStringLiteral("first"));
  auto& second = scene.Root().Make<Probe>(journal, QStringLiteral("second"));
  auto& third = scene.Root().Make<Probe>(journal, QStringLiteral("third"));
  // The first node updates before its siblings, so both changes hit nodes the same frame has yet
  // to reach.
  first.onUpdate = [&] {
    scene.Root().Remove(second);
    third.SetActive(false);
  };
  scene.Tick(0.016f);
  EXPECT_EQ(scene.Root().Children().size(), 2u);
  // Zero, not one: a node's active state has to be looked at when its turn comes, not when the
  // frame begins.
  EXPECT_EQ(third.updates, 0);
}

TEST(Node, AMemberChildLeavesTheTreeWhenDestroyed) {
  std::vector<std::string> journal;
  Scene scene;
  {
    Probe member(journal, QStringLiteral("member"));
    // Adopt puts a node in the tree that the test itself owns, here on the stack, so the node's
    // destruction has to take it out.
    scene.Root().Adopt(member);
    scene.Start();
    EXPECT_EQ(scene.Root().Find(QStringLiteral("member")), &member);
  }
  EXPECT_EQ(scene.Root().Find(QStringLiteral("member")), nullptr);
  // Walks the tree once more, which would reach the destroyed node if the root still held a
  // pointer to it.
  scene.Tick(0.016f);
}

}  // namespace
}  // namespace zv
