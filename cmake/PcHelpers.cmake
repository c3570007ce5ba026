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
  pc_precompile(${name})
endfunction()

# Precompiled headers (PC_PCH): the Qt headers most sources include, parsed once per library
# instead of once per source; a library that links Qt Widgets also gets the widget headers.
set(PC_PCH_CORE <QString> <QByteArray> <QList> <QStringList> <QObject> <QHash> <QDateTime>
    <QFile> <QDir> <QFileInfo> <vector> <memory> <algorithm> <functional> <cstring>)
set(PC_PCH_WIDGETS <QWidget> <QLabel> <QPushButton> <QCheckBox> <QLineEdit> <QComboBox>
    <QSpinBox> <QGroupBox> <QBoxLayout> <QGridLayout> <QTabWidget> <QPainter> <QImage>
    <QTableView> <QHeaderView> <QAction> <QMenu> <QTimer> <QFont> <QApplication>)
function(pc_precompile target)
  if(NOT PC_PCH)
    return()
  endif()
  get_target_property(libs ${target} LINK_LIBRARIES)
  if("Qt6::Widgets" IN_LIST libs)
    target_precompile_headers(${target} PRIVATE ${PC_PCH_CORE} ${PC_PCH_WIDGETS})
  else()
    target_precompile_headers(${target} PRIVATE ${PC_PCH_CORE})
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
