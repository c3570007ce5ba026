# One static library per folder: every .cpp of the folder (not of its sub-folders) is a source.
# New files join the library without editing a CMakeLists.
function(pc_add_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(PC_SHARED_LIBS)
    add_library(${name} SHARED ${srcs})
  else()
    add_library(${name} STATIC ${srcs})
  endif()
  target_link_libraries(${name} PUBLIC pc_common ${ARG_LIBS})
  if(PC_UNITY_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PC_UNITY_BATCH_SIZE})
    file(STRINGS "${CMAKE_SOURCE_DIR}/cmake/unity-alone.txt" alone REGEX "^[^#]")
    foreach(src IN LISTS srcs)
      file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${src}")
      if(rel IN_LIST alone)
        set_source_files_properties("${src}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
  # Moc runs again when the folder gains or loses a file: with Ninja, CMake reruns it only when a
  # file it scanned before changes, so a header added by a merge would get no moc code. Removing
  # the autogen stamp when the list changes makes the next build scan the folder again.
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt")
  set(before "")
  if(EXISTS "${list_file}")
    file(READ "${list_file}" before)
  endif()
  if(NOT before STREQUAL "${srcs}")
    file(WRITE "${list_file}" "${srcs}")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
  endif()
endfunction()

# Every test_*.cpp of the calling folder becomes a test executable of its own, linked to LIBS and
# testsupport. GUI tests run on the offscreen platform.
function(pc_add_tests prefix)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp")
  foreach(src IN LISTS tests)
    get_filename_component(base "${src}" NAME_WE)
    set(target "${prefix}_${base}")
    add_executable(${target} "${src}")
    target_link_libraries(${target} PRIVATE pc_common testsupport Qt6::Test ${ARG_LIBS})
    # Fixture files live under tests/data/.
    target_compile_definitions(${target} PRIVATE PC_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;LC_ALL=C.UTF-8"
      TIMEOUT 600)
  endforeach()
endfunction()
