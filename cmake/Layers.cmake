# One CMake target per layer of src/. A layer sees only the headers of the layers it links, because
# each target publishes its own folder through a private include root in the build tree.
set(ZV_SRC ${PROJECT_SOURCE_DIR}/src)
set(ZV_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include)

# zv_layer(<target> <folder under src> [QT] DEPS <targets...> LIBS <libraries...>)
function(zv_layer target folder)
  cmake_parse_arguments(ARG "QT" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ZV_SRC}/${folder}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${ZV_SRC}/${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  # include/<target>/<folder> -> src/<folder>, so that "#include \"<folder>/X.h\"" works only for linked layers
  set(root ${ZV_INCLUDE_ROOTS}/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${ZV_SRC}/${folder} ${root}/${folder} SYMBOLIC)
  endif()

  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} ${ARG_LIBS})
    if(ARG_QT)
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS} ${ARG_LIBS})
  endif()
endfunction()

# zv_tests(<name> LABEL <label> DIRS <folders under tests/> DEPS <targets...>)
# One test program per group; every GoogleTest case is its own CTest test carrying the label.
function(zv_tests name)
  cmake_parse_arguments(ARG "QT" "LABEL" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zv_test_support GTest::gtest GTest::gmock)
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${ARG_LABEL}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software"
    DISCOVERY_TIMEOUT 60)
endfunction()
