#pragma once
// A window with one scroll area over content four times its height, bound to the scroll state handed
// in as `scroll`; `offset` reads the area's own vertical position, to compare with the state's.
namespace zv::test {

inline constexpr const char* kTallScrollWindow = R"(
    import QtQuick
    import Zv.Kit
    Window {
      id: win
      property ScrollViewState scroll
      property alias offset: area.contentY
      width: 405; height: 720; visible: true
      ScrollArea {
        id: area
        anchors.fill: parent
        scroll: win.scroll
        contentHeight: 3000
        Rectangle { width: 405; height: 3000; color: Theme.cardTop }
      }
    })";

}  // namespace zv::test
