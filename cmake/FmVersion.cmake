# The project version (project(... VERSION a.b.c[.d])) as the four-part file
# version every deliverable carries in its version record.
set(FM_FILE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
if(NOT "${PROJECT_VERSION_TWEAK}" STREQUAL "")
  set(FM_FILE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${PROJECT_VERSION_TWEAK}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/fm_version.h.in ${CMAKE_BINARY_DIR}/generated/fm_version.h @ONLY)
add_library(fmversion INTERFACE)
target_include_directories(fmversion INTERFACE ${CMAKE_BINARY_DIR}/generated)

# fm_stamp_version(target "description"): gives a program or library that does
# not link the application core its own version record.
function(fm_stamp_version target description)
  set(FM_STAMP_TARGET ${target})
  set(FM_STAMP_DESCRIPTION "${description}")
  set(out ${CMAKE_BINARY_DIR}/generated/version_record_${target}.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionRecord.cpp.in ${out} @ONLY)
  target_sources(${target} PRIVATE ${out})
  target_link_libraries(${target} PRIVATE fmversion)
endfunction()
