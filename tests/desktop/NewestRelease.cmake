# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# The metainfo lists releases newest first; the first must be the version the program reports, so
# that raising the version cannot leave the software centre describing the release before.
file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" found "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "The newest release in ${METAINFO} is '${CMAKE_MATCH_1}', not ${VERSION}.")
endif()
