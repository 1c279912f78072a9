# The shell's QML module: the views that sit beside their screens' classes. Included from
# src/CMakeLists.txt right after the zv_shell target is made.
set(ZV_SHELL_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB ZV_SHELL_QML CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ZV_SHELL_DIR}/*.qml)
foreach(file ${ZV_SHELL_QML})
  get_filename_component(alias ${file} NAME)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
qt_add_qml_module(zv_shell
  URI Zv.Shell
  VERSION 1.0
  NO_PLUGIN
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Zv/Shell
  IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
  DEPENDENCIES QtQuick Zv.Kit
  QML_FILES ${ZV_SHELL_QML})
# The generated type registrations include the shell's headers by their bare names.
target_include_directories(zv_shell PRIVATE ${ZV_SHELL_DIR})
