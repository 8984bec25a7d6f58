# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# A target whose name says it is Qt-free is checked when the build is generated: nothing it links,
# directly or through the targets it links, may be Qt; one that QML programs load, Qt Widgets. The check waits until every folder has
# declared its links, since a link added later would otherwise escape it.

# Appends to the variable the names that the target links, directly or through other targets.
function(catseye_link_closure target variable)
  set(closure ${${variable}})
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  foreach(link IN LISTS links)
    # $<LINK_ONLY:name> and $<BUILD_INTERFACE:name> name a link as well.
    string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
    if(link IN_LIST closure)
      continue()
    endif()
    list(APPEND closure ${link})
    if(TARGET ${link})
      catseye_link_closure(${link} closure)
    endif()
  endforeach()
  set(${variable} ${closure} PARENT_SCOPE)
endfunction()

# Fails the generation when a link of a target on the global property's list matches the pattern.
function(catseye_check_links property pattern what)
  get_property(targets GLOBAL PROPERTY ${property})
  foreach(target IN LISTS targets)
    set(closure "")
    catseye_link_closure(${target} closure)
    foreach(link IN LISTS closure)
      if(link MATCHES "${pattern}")
        message(FATAL_ERROR "${target} is a target without ${what} but links ${link}")
      endif()
    endforeach()
  endforeach()
endfunction()

function(catseye_check_qt_free)
  catseye_check_links(CATSEYE_QT_FREE_TARGETS "^Qt[0-9]*::|Qt[0-9]*(Core|Gui|Widgets|Quick|Qml)" Qt)
  get_property(targets GLOBAL PROPERTY CATSEYE_QT_FREE_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(moc ${target} AUTOMOC)
    if(moc)
      message(FATAL_ERROR "${target} is a Qt-free target but runs Qt's moc")
    endif()
  endforeach()
  catseye_check_links(CATSEYE_WIDGET_FREE_TARGETS "^Qt[0-9]*::Widgets|Qt[0-9]*Widgets" "Qt Widgets")
endfunction()
# Once the top folder, and so every folder below it, is read.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL catseye_check_qt_free)

# Marks the targets as Qt-free.
function(catseye_require_qt_free)
  set_property(GLOBAL APPEND PROPERTY CATSEYE_QT_FREE_TARGETS ${ARGN})
endfunction()

# Marks the targets as free of Qt Widgets, for programs that have none, as QML programs.
function(catseye_require_no_widgets)
  set_property(GLOBAL APPEND PROPERTY CATSEYE_WIDGET_FREE_TARGETS ${ARGN})
endfunction()
