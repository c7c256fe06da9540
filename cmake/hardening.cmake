# Hardening builds: sanitizers for the whole build, and the libFuzzer target.
#
#   -DKAVREL_SANITIZE=ON  every target with AddressSanitizer and UndefinedBehaviorSanitizer;
#                         any finding ends the process with a non-zero status.
#   -DKAVREL_FUZZ=ON      the fuzz target in fuzz/ (clang only); the game is built with
#                         coverage instrumentation and both sanitizers, without comparison
#                         tracing.

option(KAVREL_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KAVREL_FUZZ "Build the libFuzzer target (needs clang)" OFF)

set(kavrel_sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=all
                           -fno-omit-frame-pointer)

if(KAVREL_SANITIZE OR KAVREL_FUZZ)
  if(MSVC)
    message(FATAL_ERROR "KAVREL_SANITIZE and KAVREL_FUZZ need GCC or clang")
  endif()
  add_compile_options(${kavrel_sanitizer_flags})
  add_link_options(${kavrel_sanitizer_flags})
endif()

if(KAVREL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KAVREL_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback for libFuzzer in every object; only the fuzz target links its main.
  # Comparison tracing is left out everywhere: what the game compares its input with (digits,
  # signs, white space, the wager's bounds of 1 and 10) the mutations reach at once, and the
  # rest of its comparisons (the state, the screens' texts) and the run checker's string
  # checks would only be slowed by it.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)
endif()
