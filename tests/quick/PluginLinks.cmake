# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# The QML plugin is a Qt Quick module: it needs Qt Quick and Qt Gui, never Qt Widgets, directly or
# through a library it loads. READELF and LDD name the tools, PLUGIN the built plugin.
execute_process(COMMAND ${READELF} -d ${PLUGIN} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${READELF} -d ${PLUGIN} failed")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
if(NOT needed MATCHES "libQt6Quick\\.so")
  message(FATAL_ERROR "The plugin does not link Qt Quick, so this test reads the wrong file:\n${needed}")
endif()
if(needed MATCHES "libQt6Widgets")
  message(FATAL_ERROR "The plugin links Qt Widgets:\n${needed}")
endif()
execute_process(COMMAND ${LDD} ${PLUGIN} OUTPUT_VARIABLE loaded RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${LDD} ${PLUGIN} failed")
endif()
if(loaded MATCHES "libQt6Widgets")
  message(FATAL_ERROR "A library the plugin loads links Qt Widgets:\n${loaded}")
endif()
