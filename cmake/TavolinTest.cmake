# tavolin_add_test(NAME SOURCES file... LIBS lib... [LABELS label...] [TIMEOUT seconds])
# One GoogleTest executable, its cases registered with CTest one by one, each with the time
# bound given (120 s unless said).
function(tavolin_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main tavolin_warnings)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    TAVOLIN_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TAVOLIN_PROGRAM_DIR="${TAVOLIN_PROGRAM_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${T_LABELS}" TIMEOUT ${T_TIMEOUT})
endfunction()
