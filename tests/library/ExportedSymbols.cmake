# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# The shared library exports its public classes and nothing else of ours: run as
#   cmake -D NM=<nm> -D LIBRARY=<the .so> -P ExportedSymbols.cmake
# Besides the members of TQuorRotationBtn, QuorThumbWheel and ClassLib::TGraphicControl, with their vtables, type
# information, thunks and Qt's meta-object, only the linker's own marks may appear, and what an
# unoptimised build emits out of line with the visibility its library gives it: Qt's inline members
# and the standard library's templates over built-in, Qt or public types, and AddressSanitizer's marks.
execute_process(COMMAND ${NM} -D --defined-only --demangle --format=posix ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(public_class "(TQuorRotationBtn|QuorThumbWheel|ClassLib::TGraphicControl)")
set(leaks "")
set(found_wheel FALSE)
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  # POSIX format: name, type, value, size; the demangled name may hold spaces.
  string(REGEX REPLACE " [A-Za-z] [0-9a-f]*( [0-9a-f]*)? *$" "" symbol "${line}")
  string(REGEX REPLACE "^(non-virtual thunk to |virtual thunk to |typeinfo name for |typeinfo for |vtable for )" ""
    owner "${symbol}")
  if(owner MATCHES "^${public_class}(::|$)")
    if(owner MATCHES "^TQuorRotationBtn::staticMetaObject$")
      set(found_wheel TRUE)
    endif()
  elseif(owner MATCHES "^Q[A-Z][A-Za-z0-9]*(::|$)" OR owner MATCHES "^(_edata|_end|__bss_start|_init|_fini)$")
  elseif(owner MATCHES "^__odr_asan\\._ZN(16TQuorRotationBtn|14QuorThumbWheel|8ClassLib15TGraphicControl)")
    # AddressSanitizer's marks of the public classes' exported data.
  elseif(symbol MATCHES "(^|[ *&(<,])(std|__gnu_cxx)::")
    string(REGEX REPLACE "TQuorRotationBtn::Torientation|TQuorRotationBtn|QuorThumbWheel|ClassLib::TGraphicControl" "" others "${symbol}")
    if(others MATCHES "ClassLib::|TQuorRotationBtn")
      list(APPEND leaks "${symbol}")
    endif()
  elseif(symbol MATCHES "^_Z(N|NK)?(St|9__gnu_cxx)")
    # A standard template that this nm cannot demangle (newer Clang mangles its constraints).
    if(symbol MATCHES "8ClassLib|16TQuorRotationBtn")
      list(APPEND leaks "${symbol}")
    endif()
  else()
    list(APPEND leaks "${symbol}")
  endif()
endforeach()

if(NOT found_wheel)
  message(FATAL_ERROR "${LIBRARY} does not export the wheel's class: the check is not reading it")
endif()
if(leaks)
  list(LENGTH leaks count)
  list(JOIN leaks "\n  " shown)
  message(FATAL_ERROR "${LIBRARY} exports ${count} symbols beyond its public classes:\n  ${shown}")
endif()
