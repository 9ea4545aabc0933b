# Builds TARGET in BUILD_DIR and passes only when the build fails for the one expected reason: the
# header UNSEEN is not found ("No such file or directory" from gcc, "file not found" from clang),
# and the compiler reports no other error.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} was built: ${UNSEEN} is within its reach\n${output}")
endif()
string(REGEX MATCHALL "[^\n]*error:[^\n]*" errors "${output}")
list(LENGTH errors count)
string(REPLACE "." "\\." header "${UNSEEN}")
if(NOT count EQUAL 1 OR NOT errors MATCHES "(${header}: No such file or directory|'${header}' file not found)")
  message(FATAL_ERROR "${TARGET} failed, but not only because ${UNSEEN} was not found:\n${output}")
endif()
message(STATUS "${TARGET}: ${errors}")
