# The QML module of the meta screens (the store page and the screens around the game itself): the
# views that sit beside their screens' classes. Included from src/CMakeLists.txt right after the
# zv_meta target is made.
set(ZV_META_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB ZV_META_QML CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ZV_META_DIR}/*.qml)
foreach(file ${ZV_META_QML})
  get_filename_component(alias ${file} NAME)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
qt_add_qml_module(zv_meta
  URI Zv.Meta
  VERSION 1.0
  NO_PLUGIN
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Zv/Meta
  IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
  DEPENDENCIES QtQuick Zv.Kit Zv.Shell
  QML_FILES ${ZV_META_QML})
# The generated type registrations include the module's headers by their bare names.
target_include_directories(zv_meta PRIVATE ${ZV_META_DIR})
