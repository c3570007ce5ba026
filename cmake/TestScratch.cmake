# Run by ctest around the tests (see pc_confine_test): `-DSTEP=prepare` empties the folders that
# every test gets as its temporary folder, home and runtime folder; `-DSTEP=check`, after the
# last test, fails naming whatever a test left in them. -DSCRATCH names the folder that holds them.
if(NOT SCRATCH OR NOT STEP)
  message(FATAL_ERROR "usage: cmake -DSCRATCH=<folder> -DSTEP=prepare|check -P TestScratch.cmake")
endif()
set(watched tmp home runtime)
if(STEP STREQUAL "prepare")
  foreach(folder IN LISTS watched)
    file(REMOVE_RECURSE "${SCRATCH}/${folder}")
    file(MAKE_DIRECTORY "${SCRATCH}/${folder}")
  endforeach()
  # Libraries keep caches here from run to run (fontconfig builds one when the system's is stale).
  file(MAKE_DIRECTORY "${SCRATCH}/cache")
  # Qt takes a runtime folder only when no one else may enter it.
  file(CHMOD "${SCRATCH}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
elseif(STEP STREQUAL "check")
  set(left "")
  foreach(folder IN LISTS watched)
    file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SCRATCH}" "${SCRATCH}/${folder}/*")
    list(APPEND left ${entries})
  endforeach()
  if(left)
    list(SORT left)
    list(JOIN left "\n  " listed)
    message(FATAL_ERROR "The tests left files outside their own temporary folders, in ${SCRATCH}:\n  ${listed}\n"
                        "(a test writes only into a QTemporaryDir or TTempAppPath of its own, and screenshots only "
                        "through tests/support/Screenshot.h; a crashed test leaves its temporary folder too)")
  endif()
else()
  message(FATAL_ERROR "unknown step ${STEP}")
endif()
