# The tunes, rendered from their scores in data/music/ at build time by a tool of our own. Each score
# names its tune and gives <tune>Intro.wav and <tune>Loop.wav in the build's sounds folder, which the
# program embeds (src/app). Included from src/CMakeLists.txt right after the zv_music target is made.
add_executable(render_music ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(render_music PRIVATE zv_music)
# The renderer runs at every change of a score: keep it quick even in a debug build.
target_compile_options(render_music PRIVATE -O2)
target_compile_options(zv_music PRIVATE -O2)

set(ZV_CLIP_DIR ${PROJECT_BINARY_DIR}/sounds CACHE INTERNAL "Where the rendered tunes go")
set(ZV_CLIPS)
file(GLOB ZV_SCORES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/music/*.score)
foreach(score ${ZV_SCORES})
  file(STRINGS ${score} tune_line REGEX "^tune ")
  string(REGEX REPLACE "^tune +([A-Za-z0-9]+).*$" "\\1" tune "${tune_line}")
  set(clips ${ZV_CLIP_DIR}/${tune}Intro.wav ${ZV_CLIP_DIR}/${tune}Loop.wav)
  get_filename_component(score_name ${score} NAME)
  add_custom_command(
    OUTPUT ${clips}
    COMMAND render_music ${ZV_CLIP_DIR} ${score}
    DEPENDS render_music ${score}
    COMMENT "Rendering the tune of ${score_name}"
    VERBATIM)
  list(APPEND ZV_CLIPS ${clips})
endforeach()
add_custom_target(zv_music_clips ALL DEPENDS ${ZV_CLIPS})
