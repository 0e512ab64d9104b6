# fm_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LOCK resource])
# One GoogleTest program; its cases are listed when ctest runs, so a test that
# needs root or a fixture tool can skip itself with a visible message.
function(fm_add_test name)
  cmake_parse_arguments(T "" "LOCK" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads fmtestmachine)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    FM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    FM_BINARY_DIR="${CMAKE_BINARY_DIR}"
    FM_PROGRAM_DIR="${FM_PROGRAM_DIR}"
    FM_FIXTURE_DIR="${CMAKE_BINARY_DIR}/fixtures")
  # Cases of one test folder share cached fixtures (images, mounts, loop
  # devices), so they never run at the same time as each other.
  file(RELATIVE_PATH lock_name ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # A program whose cases share something wider than their folder (a fixed
  # TCP port) names that resource instead; its fixtures are its own.
  if(T_LOCK)
    set(lock_name ${T_LOCK})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "FM_SHARED_DATA=${PROJECT_SOURCE_DIR}/../shared/data"
               RESOURCE_LOCK "${lock_name}")
endfunction()
