# Helpers shared by every folder's CMakeLists.

# Adds a source folder; a folder named in a list without a CMakeLists.txt is a mistake in the
# list (a typo, a folder moved away), so configuring stops and says which.
function(cakeday_subdirectory dir)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    message(FATAL_ERROR "cakeday_subdirectory: ${CMAKE_CURRENT_SOURCE_DIR}/${dir} has no "
                        "CMakeLists.txt; add the folder or take it off the list")
  endif()
  add_subdirectory(${dir})
endfunction()

# cakeday_library(name DEPS a b ...): a static library of every .cpp in the calling folder
# (not recursive), with the repository root as include root.
function(cakeday_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${CAKEDAY_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# cakeday_test(name SOURCES ... DEPS ...): one GoogleTest program; every test runs in its own
# process (gtest_discover_tests), so static state cannot leak between tests.
function(cakeday_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/SanitizerOptions.cpp)
  target_compile_options(${name} PRIVATE ${CAKEDAY_WARNINGS})
  set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/support/SanitizerOptions.cpp PROPERTIES
    COMPILE_DEFINITIONS CAKEDAY_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} cakeday_testsupport GTest::gmock GTest::gtest_main)
  # One value per property here (a list would keep only its first item). The audio driver comes
  # from the caller's environment (./test); the asset folder and the sanitizer settings are built
  # into the programs.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT SDL_VIDEODRIVER=offscreen)
endfunction()
