# cmake -DFUZZER=file -DSCRATCH=dir -DOPTIONS="-flag;..." -DSEEDS="dir;..." -P RunFuzzer.cmake
# Runs a fuzzer from the seed directories into an emptied scratch corpus, which comes first so
# that only it is written; an input that fails lands in SCRATCH too.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/corpus)
execute_process(COMMAND ${FUZZER} -artifact_prefix=${SCRATCH}/ ${OPTIONS} ${SCRATCH}/corpus ${SEEDS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input is kept in ${SCRATCH}")
endif()
