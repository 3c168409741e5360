# Writes the STRINGTABLE resource of the add-in's string table from commands/string_table.h, the
# one source of its ids and texts. Run as
#   cmake -DHEADER=<string_table.h> -DOUTPUT=<string_table.rc> -P string_table.cmake
# A header the patterns no longer match stops the build; the string table test reads every
# entry back from the DLL.
file(READ "${HEADER}" text)
string(REGEX MATCHALL "inline constexpr int32_t k[A-Za-z0-9_]+ = [0-9]+;" constants "${text}")
foreach(constant IN LISTS constants)
  string(REGEX MATCH "(k[A-Za-z0-9_]+) = ([0-9]+)" _ "${constant}")
  set(id_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

string(REGEX MATCHALL "\\{k[A-Za-z0-9_]+, \"[^\"]*\"\\}" entries "${text}")
if(NOT entries)
  message(FATAL_ERROR "${HEADER}: no {kName, \"text\"} entries of the string table")
endif()
set(body "")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "\\{(k[A-Za-z0-9_]+), \"([^\"]*)\"\\}" _ "${entry}")
  if(NOT DEFINED id_${CMAKE_MATCH_1})
    message(FATAL_ERROR "${HEADER}: ${CMAKE_MATCH_1} has no number")
  endif()
  string(APPEND body "  ${id_${CMAKE_MATCH_1}}, \"${CMAKE_MATCH_2}\"\n")
endforeach()
file(WRITE "${OUTPUT}.new"
  "// Generated from commands/string_table.h by win/cmake/string_table.cmake: do not edit.\n"
  "#pragma code_page(65001)\nSTRINGTABLE\nBEGIN\n${body}END\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
