# Reads host/registration.h, the one definition of the add-in's type library and classes, into
# variables for the generated IDL: trevlin_registration_data(<header>) sets TREVLIN_LIB_NAME,
# TREVLIN_LIB_HELP, TREVLIN_LIB_MAJOR, TREVLIN_LIB_MINOR, TREVLIN_LIBID (without braces) and
# TREVLIN_CLASSES_IDL (a dispinterface and a coclass per class). A header the patterns no longer
# match stops the configuration; the type library test compares the result with the header.
function(trevlin_registration_data header)
  file(READ "${header}" text)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")

  set(guid "\\{([0-9A-Fa-f-]+)\\}")
  if(NOT text MATCHES "kTypeLibrary\\{\"([^\"]*)\", \"([^\"]*)\", ([0-9]+), ([0-9]+), \"${guid}\" ?\\}")
    message(FATAL_ERROR "${header}: kTypeLibrary not found in the form {name, help, major, minor, guid}")
  endif()
  set(TREVLIN_LIB_NAME "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(TREVLIN_LIB_HELP "${CMAKE_MATCH_2}" PARENT_SCOPE)
  set(TREVLIN_LIB_MAJOR "${CMAKE_MATCH_3}" PARENT_SCOPE)
  set(TREVLIN_LIB_MINOR "${CMAKE_MATCH_4}" PARENT_SCOPE)
  set(TREVLIN_LIBID "${CMAKE_MATCH_5}" PARENT_SCOPE)

  set(entry "\\{\"([A-Za-z_]+)\", [A-Za-z]+, \"([A-Za-z_]+)\", (true|false), \"${guid}\", \"${guid}\" ?\\}")
  string(REGEX MATCHALL "${entry}" entries "${text}")
  list(LENGTH entries count)
  if(count EQUAL 0)
    message(FATAL_ERROR "${header}: no entry of kClasses in the form {name, progId, interface, creatable, class guid, interface guid}")
  endif()
  set(idl "")
  foreach(item IN LISTS entries)
    string(REGEX MATCH "${entry}" _ "${item}")
    set(attributes "uuid(${CMAKE_MATCH_4})")
    if(CMAKE_MATCH_3 STREQUAL "false")
      string(APPEND attributes ", noncreatable")
    endif()
    # The tool window's document is an ActiveX control.
    if(CMAKE_MATCH_1 STREQUAL "docTrevlin")
      string(APPEND attributes ", control")
    endif()
    string(APPEND idl
      "  [uuid(${CMAKE_MATCH_5}), hidden]\n"
      "  dispinterface ${CMAKE_MATCH_2}\n  {\n    properties:\n    methods:\n  };\n\n"
      "  [${attributes}]\n"
      "  coclass ${CMAKE_MATCH_1}\n  {\n    [default] dispinterface ${CMAKE_MATCH_2};\n")
    if(CMAKE_MATCH_1 STREQUAL "Connect")
      string(APPEND idl "    interface IDTExtensibility2;\n")
    endif()
    string(APPEND idl "  };\n\n")
  endforeach()
  set(TREVLIN_CLASSES_IDL "${idl}" PARENT_SCOPE)
endfunction()
