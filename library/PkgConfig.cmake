# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# QuorRotationBtn.pc, for builds that ask pkg-config (qmake's link_pkgconfig, Makefiles). Its prefix
# is reckoned from the file's own place, so an install moved to any other folder works as it is.
set(pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH pkgconfig_prefix ${CMAKE_INSTALL_PREFIX}/${pkgconfig_dir} ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" pkgconfig_prefix "${pkgconfig_prefix}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/QuorRotationBtn.pc.in QuorRotationBtn.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QuorRotationBtn.pc DESTINATION ${pkgconfig_dir} COMPONENT wheel_dev)
