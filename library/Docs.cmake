# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# The API reference: HTML pages that Doxygen makes from the headers the library installs, built by
# the target `docs`. Every public name must be documented; any warning of Doxygen's fails the build.
# With CATSEYE_DOCS the pages are built with everything else and installed, as the component
# wheel_doc (the package libquorrotationbtn-doc); without Doxygen they are left out.
option(CATSEYE_DOCS "Build the wheel's API reference with everything else and install it" ON)
find_package(Doxygen)
if(NOT DOXYGEN_FOUND)
  message(STATUS "Doxygen not found: the API reference (target docs) is left out")
  return()
endif()

set(docs_inputs "")
set(docs_headers "")
foreach(header IN LISTS QuorRotationBtn_PUBLIC_HEADERS)
  list(APPEND docs_headers ${PROJECT_SOURCE_DIR}/${header})
  string(APPEND docs_inputs " \"${PROJECT_SOURCE_DIR}/${header}\"")
endforeach()
# The version macros are documented in their generated header; the export macro is not the API.
list(APPEND docs_headers ${generated_include}/quorrotationbtn_version.h)
string(APPEND docs_inputs " \"${generated_include}/quorrotationbtn_version.h\"")
set(docs_output ${PROJECT_BINARY_DIR}/docs)
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${docs_output}/Doxyfile @ONLY)

# The stamp is written only when Doxygen succeeded, so a failed run is repeated by the next build.
add_custom_command(OUTPUT ${docs_output}/html.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${docs_output}/html ${docs_output}/html.stamp
  COMMAND Doxygen::doxygen ${docs_output}/Doxyfile
  COMMAND ${CMAKE_COMMAND} -E touch ${docs_output}/html.stamp
  DEPENDS ${docs_headers} ${docs_output}/Doxyfile
  WORKING_DIRECTORY ${docs_output}
  COMMENT "Making the wheel's API reference with Doxygen"
  VERBATIM)
if(CATSEYE_DOCS)
  set(docs_in_all ALL)
endif()
add_custom_target(docs ${docs_in_all} DEPENDS ${docs_output}/html.stamp)

if(CATSEYE_DOCS)
  set(doc_package libquorrotationbtn-doc)
  install(DIRECTORY ${docs_output}/html/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${doc_package}/html COMPONENT wheel_doc)
  # The packages' settings name the package after its folder.
  set(QuorRotationBtn_DOC_PACKAGE ${doc_package} PARENT_SCOPE)
endif()
