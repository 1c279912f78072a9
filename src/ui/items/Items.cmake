# The item screens' QML module: the views that sit beside their screens' classes. Included from
# src/CMakeLists.txt right after the zv_items target is made.
set(ZV_ITEMS_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB ZV_ITEMS_QML CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ZV_ITEMS_DIR}/*.qml)
foreach(file ${ZV_ITEMS_QML})
  get_filename_component(alias ${file} NAME)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
qt_add_qml_module(zv_items
  URI Zv.Items
  VERSION 1.0
  NO_PLUGIN
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Zv/Items
  IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
  DEPENDENCIES QtQuick Zv.Kit Zv.Shell Zv.Roster Zv.Map
  QML_FILES ${ZV_ITEMS_QML})
# The generated type registrations include the item screens' headers by their bare names.
target_include_directories(zv_items PRIVATE ${ZV_ITEMS_DIR})
