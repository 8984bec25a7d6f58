# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix, then checks that each file lands where a freedesktop
# desktop looks for it and that the installed program runs from there.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${PREFIX} COMMAND_ERROR_IS_FATAL ANY)

foreach(path
    bin/catseye
    share/applications/${APP_ID}.desktop
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/metainfo/${APP_ID}.metainfo.xml)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "cmake --install did not install ${path}.")
  endif()
endforeach()

execute_process(COMMAND ${PREFIX}/bin/catseye -platform offscreen --version
  OUTPUT_VARIABLE answer RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT answer STREQUAL "catseye ${VERSION}\n")
  message(FATAL_ERROR "The installed program answered --version with status ${status} and '${answer}'.")
endif()
