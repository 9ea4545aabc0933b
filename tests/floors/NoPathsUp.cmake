# An include that climbs out of its folder with ".." (or names a file by its full path) would
# reach any floor from the file's own place, past the include folders: no file of src/ has one.
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.in)
set(found)
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*\\.\\.|/)")
  foreach(line ${lines})
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
    string(APPEND found "\n  ${shown}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "includes that leave their folder:${found}")
endif()
