# The map's QML module: the views that sit beside their screens' classes. Included from
# src/CMakeLists.txt right after the zv_map target is made.
set(ZV_MAP_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB ZV_MAP_QML CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ZV_MAP_DIR}/*.qml)
foreach(file ${ZV_MAP_QML})
  get_filename_component(alias ${file} NAME)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
qt_add_qml_module(zv_map
  URI Zv.Map
  VERSION 1.0
  NO_PLUGIN
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Zv/Map
  IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
  DEPENDENCIES QtQuick Zv.Kit Zv.Shell Zv.Roster
  QML_FILES ${ZV_MAP_QML})
# The generated type registrations include the map's headers by their bare names.
target_include_directories(zv_map PRIVATE ${ZV_MAP_DIR})
