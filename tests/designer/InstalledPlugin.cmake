# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# Installs the plugin's component into a scratch prefix and checks that the plugin lands in Qt's
# designer plugin folder under that prefix, as a Designer plugin Qt can read (one plugin for both wheels).
file(REMOVE_RECURSE ${PREFIX})
foreach(component wheel_runtime wheel_designer)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${PREFIX} --component ${component}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(plugin ${PREFIX}/${LIBDIR}/qt6/plugins/designer/${PLUGIN_NAME})
if(NOT EXISTS ${plugin})
  message(FATAL_ERROR "cmake --install did not install ${LIBDIR}/qt6/plugins/designer/${PLUGIN_NAME}.")
endif()
execute_process(COMMAND ${QTPLUGININFO} --print iid ${plugin} OUTPUT_VARIABLE iid COMMAND_ERROR_IS_FATAL ANY)
string(STRIP "${iid}" iid)
if(NOT iid STREQUAL "IID \"org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface\"")
  message(FATAL_ERROR "The installed plugin declares '${iid}'.")
endif()
