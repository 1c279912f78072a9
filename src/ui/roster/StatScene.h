#pragma once
// The stat popups in the main scene: the description popup that every stat line opens and the
// new-stat popup, built over the interface root's popup layer and installed for the lines and skill
// texts to find.
namespace zv {

class UIManager;

void BuildStatPopups(UIManager& ui);

}  // namespace zv
