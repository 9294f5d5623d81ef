# The data tree the tests read, once per test run:
#   cmake -DMODE=generate -DGENERATOR=<velmora-demodata> -DTREE=<folder> -P test_tree.cmake
# writes it afresh with a list of every file and its checksum beside it;
#   cmake -DMODE=check -DTREE=<folder> -P test_tree.cmake
# after the tests, fails when a test changed, added or removed a file in it.

function(list_tree out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${TREE}" "${TREE}/*")
  list(SORT files)
  set(lines "")
  foreach(f IN LISTS files)
    file(SHA256 "${TREE}/${f}" sum)
    string(APPEND lines "${sum} ${f}\n")
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "generate")
  file(REMOVE_RECURSE "${TREE}")
  execute_process(COMMAND "${GENERATOR}" "${TREE}" RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the data generator failed (${result})")
  endif()
  list_tree(lines)
  file(WRITE "${TREE}.files" "${lines}")
elseif(MODE STREQUAL "check")
  file(READ "${TREE}.files" expected)
  list_tree(lines)
  if(NOT lines STREQUAL expected)
    file(WRITE "${TREE}.files.after" "${lines}")
    message(FATAL_ERROR "a test changed the shared data tree ${TREE}: compare ${TREE}.files with ${TREE}.files.after")
  endif()
else()
  message(FATAL_ERROR "MODE must be generate or check")
endif()
