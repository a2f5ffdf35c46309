# The checked builds: ZELVORA_SANITIZE builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (any undefined behaviour, a float-to-integer overflow among them,
# stops the program); ZELVORA_FUZZ builds the libraries for libFuzzer (clang only) and adds the
# fuzz targets of fuzz/. Both add their flags to every target, so they are included before the
# first folder.

if(ZELVORA_SANITIZE OR ZELVORA_FUZZ)
  # float-cast-overflow is not part of GCC's "undefined": a float converted to an integer it
  # does not fit is undefined behaviour all the same.
  set(zelvora_sanitizers -fsanitize=address,undefined,float-cast-overflow
      -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  # The standard library's own checks too: an index past a vector's size within its capacity,
  # or a front() of an empty container, stops the program as an overflow would.
  add_compile_options(${zelvora_sanitizers} -D_GLIBCXX_ASSERTIONS)
  add_link_options(${zelvora_sanitizers})
  # A checked build runs at -O1: fast enough for the whole suite, close enough to the code.
  add_compile_options($<$<CONFIG:Debug>:-O1>)
  # GCC's guess at values used uninitialized goes wrong on the sanitizers' instrumentation: it
  # reports values inside the standard library's <regex> that are set. The ordinary build keeps
  # the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()

if(ZELVORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZELVORA_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  # The libraries get libFuzzer's coverage hooks; only the fuzz targets link its main().
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
