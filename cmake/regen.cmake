# cmake --build DIR --target regen: everything made from the game's sources, made again in
# order by tools/regen.py (the session solution when its inputs changed, the rebuild, the
# golden files and odds.out, the docs' generated regions, the rebuild of what embeds them).

# The session solver from scratch, which writes src/coach/session_worth.inc (regen runs it when
# its inputs changed; bench/run --session runs and times it). Built only when asked for.
if(NOT WIN32)
  add_executable(kavrel_session_solve EXCLUDE_FROM_ALL bench/session_solve.cpp)
  target_link_libraries(kavrel_session_solve PRIVATE kavrel_coach kavrel_console_shared
                        kavrel_warnings)
  set_target_properties(kavrel_session_solve PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                        ${PROJECT_BINARY_DIR}/bench)
  # The strategy chart's derivation, which writes src/coach/chart_lines.inc (regen runs it when
  # its inputs changed). Built only when asked for.
  add_executable(kavrel_chart_derive EXCLUDE_FROM_ALL bench/chart_derive.cpp)
  target_link_libraries(kavrel_chart_derive PRIVATE kavrel_coach kavrel_console_shared
                        kavrel_warnings)
  set_target_properties(kavrel_chart_derive PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                       ${PROJECT_BINARY_DIR}/bench)
  if(BUILD_TESTING AND NOT CMAKE_CROSSCOMPILING)
    find_package(Python3 COMPONENTS Interpreter REQUIRED)
    add_custom_target(
      regen
      COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/regen.py ${PROJECT_BINARY_DIR}
              $<TARGET_FILE:kavrel_session_solve> $<TARGET_FILE:kavrel_chart_derive>
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      USES_TERMINAL
      COMMENT "Making again what is made from the sources (tools/regen.py)")
  endif()
endif()
