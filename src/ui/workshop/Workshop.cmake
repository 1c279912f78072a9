# The workshop's QML module: the views that sit beside their screens' classes. Included from
# src/CMakeLists.txt right after the zv_workshop target is made.
set(ZV_WORKSHOP_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB ZV_WORKSHOP_QML CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ZV_WORKSHOP_DIR}/*.qml)
foreach(file ${ZV_WORKSHOP_QML})
  get_filename_component(alias ${file} NAME)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
qt_add_qml_module(zv_workshop
  URI Zv.Workshop
  VERSION 1.0
  NO_PLUGIN
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Zv/Workshop
  IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
  DEPENDENCIES QtQuick Zv.Kit Zv.Shell Zv.Roster Zv.Items
  QML_FILES ${ZV_WORKSHOP_QML})
# The generated type registrations include the workshop's headers by their bare names.
target_include_directories(zv_workshop PRIVATE ${ZV_WORKSHOP_DIR})
