# Proves the structure check catches what it is for: on a copy of the sources it adds one
# forbidden include at a time and expects the check to fail; the copy as it is must pass.
# Inputs: those of layering.cmake, plus LAYERING_SCRIPT and WORK_DIR.
cmake_minimum_required(VERSION 3.16)

set(copy ${WORK_DIR}/src)
file(REMOVE_RECURSE ${WORK_DIR})
file(COPY ${SOURCE_DIR}/ DESTINATION ${copy})
file(READ ${CORE_SOURCES} core_list)
string(REPLACE "${SOURCE_DIR}/" "${copy}/" core_list "${core_list}")
file(WRITE ${WORK_DIR}/core_sources.txt "${core_list}")
file(WRITE ${WORK_DIR}/no_core_sources.txt "")

function(run_check core_sources out_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DCORE_SOURCES=${core_sources} -DSOURCE_DIR=${copy}
            -DQT_CORE_DIR=${QT_CORE_DIR} -P ${LAYERING_SCRIPT}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  set(${out_var} ${rc} PARENT_SCOPE)
endfunction()

run_check(${WORK_DIR}/core_sources.txt rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the unchanged sources fail the structure check")
endif()

# Each case: the file that gets the line, then the line, split by '|'.
set(cases
  "data/Money.h|#  include <QtGui/QColor>"
  "data/Money.h|  #include <QtGui/QColor>"
  "data/Money.cpp|\t#\tinclude\t<QColor>"
  "data/Money.h|#include<QtWidgets/QWidget>"
  "data/Money.h|#include <X11/Xlib.h>"
  "data/Money.cpp|#include \"widgets/ListView.h\""
  "widgets/ListView.cpp|#include \"entry/BetEntryPage.h\""
  "widgets/ListView.h|#include \"exposure/LayOffDialog.h\""
  "platform/ClipPlayer.cpp|#include \"results/HistoryPage.h\""
  "exposure/ExposurePage.cpp|#include \"entry/BetEntryPage.h\""
  "results/HistoryPage.cpp|# include \"results/ResultCheckPage.h\""
  "master/CustomersPage.h|#include \"app/MainWindow.h\""
  "master/DrawClose.cpp|#include \"results/DrawResult.h\"")
set(missed "")
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 target)
  list(GET parts 1 line)
  file(READ ${copy}/${target} original)
  file(WRITE ${copy}/${target} "${line}\n${original}")
  run_check(${WORK_DIR}/core_sources.txt rc)
  file(WRITE ${copy}/${target} "${original}")
  if(rc EQUAL 0)
    list(APPEND missed "${target}: ${line}")
  else()
    message(STATUS "caught: ${target}: ${line}")
  endif()
endforeach()

run_check(${WORK_DIR}/no_core_sources.txt rc)
if(rc EQUAL 0)
  list(APPEND missed "a core list naming no file")
else()
  message(STATUS "caught: a core list naming no file")
endif()

if(missed)
  list(JOIN missed "\n" text)
  message(FATAL_ERROR "The structure check let these through:\n${text}")
endif()
