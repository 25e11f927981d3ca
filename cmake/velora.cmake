# One static library per folder: every .cpp of the folder except its tests.
# Tests (*_test.cpp) of the folder form one GoogleTest program, registered with CTest.
# New files are picked up on the next build, so adding a file needs no CMake edit.
function(velora_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  if(NOT sources)
    # A folder whose code has not arrived yet, or holds only headers.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  else()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  if(tests AND VELORA_TESTS)
    add_executable(${name}_test ${tests})
    target_link_libraries(${name}_test PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name}_test PRIVATE VELORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND ${name}_test WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
endfunction()

# Every *.scn file in `dir` becomes a CTest test that drives `program` headless with it.
function(velora_scenarios program dir)
  file(GLOB scripts CONFIGURE_DEPENDS ${dir}/*.scn)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME scenario_${program}_${name}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/run-scenario.sh $<TARGET_FILE:${program}>
                     ${PROJECT_BINARY_DIR}/tools/velora-mkdata ${script})
  endforeach()
endfunction()

# A group of folders (the kit, a program): every child folder with a CMakeLists.txt is added,
# and `name` becomes the one library that brings all of the group's libraries, folders added
# later included. Each folder lists the folders it includes as DEPS, which is what orders
# them on the link line.
function(velora_group name)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  set(libraries)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
      get_property(targets DIRECTORY ${child} PROPERTY BUILDSYSTEM_TARGETS)
      foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "INTERFACE_LIBRARY")
          list(APPEND libraries ${target})
        endif()
      endforeach()
    endif()
  endforeach()
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${libraries})
endfunction()
