# Fails when one of FILES includes a header that FORBID names (prefixes of the include path) and ALLOW does
# not; lists are separated by "|". Writes STAMP when every include is allowed.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" forbid "${FORBID}")
string(REPLACE "|" ";" allow "${ALLOW}")

set(wrong "")
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" path "${line}")
    if(path IN_LIST allow)
      continue()
    endif()
    foreach(prefix IN LISTS forbid)
      string(FIND "${path}" "${prefix}" at)
      if(at EQUAL 0)
        string(APPEND wrong "\n  ${file} includes \"${path}\"")
      endif()
    endforeach()
  endforeach()
endforeach()

if(wrong)
  message(FATAL_ERROR "Includes that their folder may not see (docs/architecture.md, Layout):${wrong}")
endif()
file(WRITE ${STAMP} "")
