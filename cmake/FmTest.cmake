# fm_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LOCK resource] [FIXTURE step])
# One GoogleTest program; its cases are listed when ctest runs, so a test that
# needs root or a fixture tool can skip itself with a visible message. FIXTURE
# names a step (fm_add_fixture) that makes what its cases share before they start.
# A test program's files are few and small beside the GoogleTest and Qt
# headers they share, so up to a dozen of them compile as one unit.
function(fm_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${FM_UNITY} UNITY_BUILD_BATCH_SIZE 12)
endfunction()

# Where a test finds the sources, the build tree, the program folder and its
# cached fixtures.
function(fm_test_paths target)
  target_compile_definitions(${target} PRIVATE
    FM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    FM_BINARY_DIR="${CMAKE_BINARY_DIR}"
    FM_PROGRAM_DIR="${FM_PROGRAM_DIR}"
    FM_FIXTURE_DIR="${CMAKE_BINARY_DIR}/fixtures")
endfunction()

function(fm_add_test name)
  cmake_parse_arguments(T "" "LOCK;FIXTURE" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads fmtestmachine)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  fm_unity(${name})
  fm_test_paths(${name})
  # Cases of one test folder share cached fixtures (images, mounts, loop
  # devices), so they never run at the same time as each other.
  file(RELATIVE_PATH lock_name ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # A program whose cases share something wider than their folder (a fixed
  # TCP port) names that resource instead; its fixtures are its own.
  if(T_LOCK)
    set(lock_name ${T_LOCK})
  endif()
  # Cases are listed when ctest starts. Some programs set up their machine
  # before gtest reads its arguments (a display server, ended runs' leftovers
  # removed): on a loaded machine that takes longer than CMake's 5-s default,
  # and a listing that runs out of time fails the whole run.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300
    PROPERTIES ENVIRONMENT "FM_SHARED_DATA=${PROJECT_SOURCE_DIR}/../shared/data"
               # A run through sudo names its caller as the desktop user
               # (SUDO_UID), a plain root run names none: the cases choose
               # their desktop user themselves, so they never inherit one.
               ENVIRONMENT_MODIFICATION "SUDO_UID=unset:"
               RESOURCE_LOCK "${lock_name}"
               FIXTURES_REQUIRED "${T_FIXTURE}")
endfunction()

# fm_add_fixture(step COMMAND program args...): makes a heavy fixture that the
# cases of several programs share (cached in the build folder), once per run
# and before any of those cases starts, under a time limit of its own far
# above need: a busy machine may take many minutes for it, and no case's own
# limit then pays for it. A case run alone brings its step along.
function(fm_add_fixture step)
  cmake_parse_arguments(F "" "" "COMMAND" ${ARGN})
  add_test(NAME fixture_${step} COMMAND ${F_COMMAND})
  set_tests_properties(fixture_${step} PROPERTIES FIXTURES_SETUP ${step} TIMEOUT 3600)
endfunction()

# fm_test_builds(<dir>): every program defined below <dir> (tests, test hosts,
# benchmarks) becomes a test build: it links the object that answers the
# test settings (tests/support/TestSettings.cpp). The shipped programs are
# defined elsewhere and never link it. Builds before this one put some of
# these programs into the program folder, which holds only what ships: such
# leftovers are removed.
function(fm_test_builds dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE fmtestsettings)
    endif()
    file(REMOVE ${FM_PROGRAM_DIR}/${target} ${FM_PROGRAM_DIR}/lib${target}.so)
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    fm_test_builds(${sub})
  endforeach()
endfunction()
