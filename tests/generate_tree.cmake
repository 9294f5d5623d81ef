# Generates the data tree the tests read, afresh: cmake -DGENERATOR=... -DTREE=... -P
file(REMOVE_RECURSE "${TREE}")
execute_process(COMMAND "${GENERATOR}" "${TREE}" RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the data generator failed (${result})")
endif()
