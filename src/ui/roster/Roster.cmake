# The roster's QML module: the views that sit beside their screens' classes. Included from
# src/CMakeLists.txt right after the zv_roster target is made.
set(ZV_ROSTER_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB ZV_ROSTER_QML CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ZV_ROSTER_DIR}/*.qml)
foreach(file ${ZV_ROSTER_QML})
  get_filename_component(alias ${file} NAME)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
qt_add_qml_module(zv_roster
  URI Zv.Roster
  VERSION 1.0
  NO_PLUGIN
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Zv/Roster
  IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
  DEPENDENCIES QtQuick Zv.Kit Zv.Shell
  QML_FILES ${ZV_ROSTER_QML})
# The generated type registrations include the roster's headers by their bare names.
target_include_directories(zv_roster PRIVATE ${ZV_ROSTER_DIR})
