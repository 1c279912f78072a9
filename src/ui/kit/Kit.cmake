# The kit's QML module and its embedded icons. Included from src/CMakeLists.txt right after the zv_kit
# target is made, so that everything here runs in that target's directory.
set(ZV_KIT_DIR ${CMAKE_CURRENT_LIST_DIR})

# Icons: only those listed in data/icons.txt are embedded, picked out of the installed icon set.
set(ZV_ICON_SET ${PROJECT_SOURCE_DIR}/node_modules/@iconify-json/game-icons/icons.json)
set(ZV_ICON_LIST ${PROJECT_SOURCE_DIR}/data/icons.txt)
if(NOT EXISTS ${ZV_ICON_SET})
  message(FATAL_ERROR "The icon set is not installed: run scripts/setup.sh (npm ci).")
endif()
add_executable(zv_iconpack ${ZV_KIT_DIR}/tools/iconpack/main.cpp)
target_link_libraries(zv_iconpack PRIVATE nlohmann_json::nlohmann_json)
set(ZV_ICON_PACK ${CMAKE_CURRENT_BINARY_DIR}/icons/icons.json)
add_custom_command(
  OUTPUT ${ZV_ICON_PACK}
  COMMAND zv_iconpack ${ZV_ICON_SET} ${ZV_ICON_LIST} ${ZV_ICON_PACK}
  DEPENDS zv_iconpack ${ZV_ICON_SET} ${ZV_ICON_LIST}
  COMMENT "Picking the icons in use"
  VERBATIM)
qt_add_resources(zv_kit zv_icons PREFIX /zv/icons BASE ${CMAKE_CURRENT_BINARY_DIR}/icons FILES ${ZV_ICON_PACK})

# The QML pieces, with the C++ state types they show.
file(GLOB ZV_KIT_QML CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ZV_KIT_DIR}/qml/*.qml)
set_source_files_properties(${ZV_KIT_DIR}/qml/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
foreach(file ${ZV_KIT_QML})
  get_filename_component(alias ${file} NAME)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
qt_add_qml_module(zv_kit
  URI Zv.Kit
  VERSION 1.0
  NO_PLUGIN
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Zv/Kit
  IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
  DEPENDENCIES QtQuick
  QML_FILES ${ZV_KIT_QML})

# Qt's signals/slots/emit keywords clash with plain C++ names in the game's headers (an event's slots).
target_compile_definitions(zv_kit PUBLIC QT_NO_KEYWORDS)
# The generated type registrations include the kit's headers by their bare names.
target_include_directories(zv_kit PRIVATE ${ZV_KIT_DIR})
