# Sets VAR to TRUE when FILE (an absolute path) includes HEADER (a path relative to the checkout),
# directly or through other headers of the checkout. Only `#include "..."` lines are followed, found
# as the compiler finds them: beside the including file, then from the checkout's root. Answers are
# kept for the rest of the configure run, so every file is read once.
function(pc_includes_header var file header)
  set(key "PC_INCLUDES|${header}|${file}")
  get_property(known GLOBAL PROPERTY "${key}" SET)
  if(known)
    get_property(result GLOBAL PROPERTY "${key}")
    set(${var} ${result} PARENT_SCOPE)
    return()
  endif()
  # An include cycle (headers guarded by #pragma once) ends here.
  set_property(GLOBAL PROPERTY "${key}" FALSE)
  set(result FALSE)
  get_filename_component(dir "${file}" DIRECTORY)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
    if(EXISTS "${dir}/${name}")
      set(path "${dir}/${name}")
    elseif(EXISTS "${CMAKE_SOURCE_DIR}/${name}")
      set(path "${CMAKE_SOURCE_DIR}/${name}")
    else()
      continue() # a system or generated header
    endif()
    cmake_path(NORMAL_PATH path)
    if(path STREQUAL "${CMAKE_SOURCE_DIR}/${header}")
      set(result TRUE)
      break()
    endif()
    pc_includes_header(through "${path}" "${header}")
    if(through)
      set(result TRUE)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "${key}" ${result})
  set(${var} ${result} PARENT_SCOPE)
endfunction()

# Compiles TARGET's sources in batches (one translation unit a batch), leaving out those that
# cmake/unity-alone.txt names. A batch recompiles whole when any of its sources sees a changed
# header, so the sources are grouped by which of PC_UNITY_APART_HEADERS they include (directly or
# through other headers) and each group is batched on its own, PC_UNITY_BATCH_SIZE sources a batch:
# touching such a header recompiles only its includers, in as few batches as they fill. Any two
# sources of a folder may share a batch, so no two of them hold the same file-local name. The
# includes are read at every configure (scripts/build.sh configures before each build).
function(pc_compile_in_batches target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  file(STRINGS "${CMAKE_SOURCE_DIR}/cmake/unity-alone.txt" alone REGEX "^[^#]")
  foreach(src IN LISTS ARGN)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${src}")
    if(rel IN_LIST alone)
      set_source_files_properties("${src}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    # The part: which of the headers kept apart the source includes ("h0", "h0h1", ...; none: "").
    set(part "")
    set(index 0)
    foreach(header IN LISTS PC_UNITY_APART_HEADERS)
      pc_includes_header(includes "${src}" "${header}")
      if(includes)
        string(APPEND part "h${index}")
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    if(part)
      set(part "_${part}")
    endif()
    # The sources counted so far in the same part give the batch.
    if(NOT DEFINED count${part})
      set(count${part} 0)
    endif()
    math(EXPR batch "${count${part}} / ${PC_UNITY_BATCH_SIZE}")
    math(EXPR count${part} "${count${part}} + 1")
    set_source_files_properties("${src}" PROPERTIES UNITY_GROUP "${batch}${part}")
  endforeach()
endfunction()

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
    pc_compile_in_batches(${name} ${srcs})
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

# Every test_*.cpp of the calling folder is a test (ctest name `<prefix>_<file name>`), linked to
# LIBS and testsupport. GUI tests run on the offscreen platform. Each test is a program of its own,
# except in the batched build (PC_UNITY_BUILD): there the folder's tests are one program,
# `<prefix>_tests`, compiled in batches like the libraries, and ctest runs each test through it
# (`<prefix>_tests <prefix>_<file name>`). A test's sources read the same either way (see
# tests/support/bundle/BundledTest.h); pc_test_program() names the target that builds a test.
function(pc_add_tests prefix)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp")
  set(bundle "")
  if(PC_UNITY_BUILD AND tests)
    set(bundle ${prefix}_tests)
    set(main "${CMAKE_SOURCE_DIR}/tests/support/bundle/BundledTestMain.cpp")
    add_executable(${bundle} ${tests} "${main}")
    set_source_files_properties("${main}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    pc_compile_in_batches(${bundle} ${tests})
    # GCC takes a test source in a batch for a header and warns that its test class holds a
    # file-local type (a rig in an anonymous namespace); each source is still its own file.
    target_compile_options(${bundle} PRIVATE -Wno-subobject-linkage
      -include "${CMAKE_SOURCE_DIR}/tests/support/bundle/BundledTest.h")
    target_compile_definitions(${bundle} PRIVATE PC_TEST_PREFIX="${prefix}")
  endif()
  set(programs ${bundle})
  foreach(src IN LISTS tests)
    get_filename_component(base "${src}" NAME_WE)
    set(name "${prefix}_${base}")
    if(bundle)
      set(program ${bundle})
      add_test(NAME ${name} COMMAND ${bundle} ${name})
    else()
      set(program ${name})
      add_executable(${program} "${src}")
      list(APPEND programs ${program})
      add_test(NAME ${name} COMMAND ${program})
    endif()
    set_property(GLOBAL PROPERTY PC_TEST_PROGRAM_${name} ${program})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;LC_ALL=C.UTF-8"
      TIMEOUT 600)
    if(PC_WIDGET_TESTS)
      set_tests_properties(${name} PROPERTIES LABELS widgets)
    endif()
    pc_confine_test(${name})
  endforeach()
  foreach(program IN LISTS programs)
    # A test's own code is QTest tables and Qt templates: optimising it further than -O1 costs an
    # eighth of the tests' compile time and makes no test run faster (the code under test keeps
    # the build type's optimisation).
    target_compile_options(${program} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O1>)
    target_link_libraries(${program} PRIVATE pc_common testsupport Qt6::Test ${ARG_LIBS})
    # Fixture files live under tests/data/.
    target_compile_definitions(${program} PRIVATE PC_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  endforeach()
endfunction()

# Runs the test NAME with its temporary folder (TMPDIR), home (HOME, XDG_CONFIG_HOME, ...) and
# runtime folder below the build tree's test-scratch/, which ctest empties before the first test of
# a run and checks after the last one (tests/CMakeLists.txt): a test that writes anywhere but into
# a temporary folder of its own, or leaves one behind, fails the run instead of filling the
# system's temporary folder or the user's home.
function(pc_confine_test name)
  set(scratch "${CMAKE_BINARY_DIR}/test-scratch")
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
    "TMPDIR=${scratch}/tmp" "HOME=${scratch}/home" "XDG_CONFIG_HOME=${scratch}/home/.config"
    "XDG_DATA_HOME=${scratch}/home/.local/share" "XDG_STATE_HOME=${scratch}/home/.local/state"
    "XDG_CACHE_HOME=${scratch}/cache" "XDG_RUNTIME_DIR=${scratch}/runtime")
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED pc_test_scratch)
endfunction()

# Sets VAR to the target that builds the test NAME (its own program, or its folder's bundle), for a
# test that needs more libraries or definitions than its folder's.
function(pc_test_program var name)
  get_property(target GLOBAL PROPERTY PC_TEST_PROGRAM_${name})
  if(NOT target)
    message(FATAL_ERROR "no test ${name}")
  endif()
  set(${var} ${target} PARENT_SCOPE)
endfunction()
