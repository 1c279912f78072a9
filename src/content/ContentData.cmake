# The authored records under data/, embedded in the program as a generated source, so that the game
# runs from any folder. Included from src/CMakeLists.txt right after the zv_content target is made.
set(ZV_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
file(GLOB_RECURSE ZV_DATA_FILES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${ZV_DATA_DIR}/*)
# The scores are rendered into clips of their own (src/music); the records need not carry them.
list(FILTER ZV_DATA_FILES EXCLUDE REGEX "^data/music/")
list(SORT ZV_DATA_FILES)
set(ZV_DATA_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/content/EmbeddedData.cpp)
list(TRANSFORM ZV_DATA_FILES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE ZV_DATA_PATHS)
# A list would split into several arguments; the script splits at "|" again.
list(JOIN ZV_DATA_FILES "|" ZV_DATA_ARGUMENT)
add_custom_command(
  OUTPUT ${ZV_DATA_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFILES=${ZV_DATA_ARGUMENT} -DOUT=${ZV_DATA_SOURCE}
          -P ${CMAKE_CURRENT_LIST_DIR}/EmbedData.cmake
  DEPENDS ${ZV_DATA_PATHS} ${CMAKE_CURRENT_LIST_DIR}/EmbedData.cmake
  COMMENT "Embedding the authored records"
  VERBATIM)
add_library(zv_content_data STATIC ${ZV_DATA_SOURCE})
target_include_directories(zv_content_data PRIVATE ${ZV_INCLUDE_ROOTS}/zv_content)
target_link_libraries(zv_content PUBLIC zv_content_data)
