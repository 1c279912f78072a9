/*
 * Collects discovered recipes and draws them as a row of item pictures. AddNewRecipe only queues,
 * Refresh opens the popup and fills the pictures from the queue, and OnDisable empties it, so
 * recipes must be added before Refresh is called.
 */
#include "ui/workshop/UINewRecipePanel.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "rules/items/Recipe.h"

namespace zv {

UINewRecipePanel::UINewRecipePanel()
    : Node(QStringLiteral("NewRecipe"), false), backable_(*this, {.tab = Tabs::Global}) {
  for (int i = 0; i < kPictures; ++i) {
    auto& icon = icons_[static_cast<std::size_t>(i)];
    icon = std::make_unique<UIItemIcon>(QStringLiteral("Recipe_%1").arg(i), false);
    Adopt(*icon);
    taps_.push_back(icon->button()->Clicked.Subscribe([this, at = icon.get()] {
      // The callback is tested at tap time because the scene assigns it after construction.
      if (showCard && at->Item()) showCard(at->Item());
    }));
  }
  taps_.push_back(closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
}

QVariantList UINewRecipePanel::itemIcons() const {
  QVariantList list;
  for (const auto& icon : icons_) list.push_back(QVariant::fromValue(icon.get()));
  return list;
}

void UINewRecipePanel::AddNewRecipe(const Recipe& recipe) {
  // Only the address is kept, so the recipe must outlive its place in the queue.
  currentRecipes_.push_back(&recipe);
  if (GameManager* game = GameManager::Instance()) {
    auto& ids = game->NewRecipesIDs();
    // The ID list takes each result once, while the queue above accepts repeats.
    if (std::find(ids.begin(), ids.end(), recipe.ResultID()) == ids.end()) ids.push_back(recipe.ResultID());
  }
}

void UINewRecipePanel::Refresh() {
  GameManager* game = GameManager::Instance();
  if (currentRecipes_.empty() || !game) return;
  backable_.Enable(false, true, false);
  for (int i = 0; i < kPictures; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // The catalogue's item itself: the picture only draws it, and a card draws a copy of its own.
    ItemPtr item = at < currentRecipes_.size() ? game->GetItemByID(currentRecipes_[at]->ResultID(), false) : nullptr;
    // With 2 queued recipes, pictures 0 and 1 are shown and 2 to 5 are hidden, including those
    // left from an earlier opening.
    icons_[at]->SetActive(item != nullptr);
    if (item) icons_[at]->SetItem(item);
  }
}

void UINewRecipePanel::OnDisable() { currentRecipes_.clear(); }

}  // namespace zv
