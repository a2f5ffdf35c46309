# Helpers shared by every folder's CMakeLists.txt.

# zelvora_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest program; each test case becomes a CTest test. Its main() moves every test
# process into a fresh scratch folder under <name>.work, so tests that write files never meet.
function(zelvora_test name)
  cmake_parse_arguments(ZT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ZT_SOURCES})
  target_link_libraries(${name} PRIVATE ${ZT_LIBS} zelvora_test_main GTest::gtest GTest::gmock)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}.work)
  file(MAKE_DIRECTORY ${work})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${work} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ZELVORA_SOURCE_DIR=${PROJECT_SOURCE_DIR};QT_QPA_PLATFORM=offscreen")
endfunction()

# zelvora_bench(<name> SOURCES <files...> LIBS <targets...>)
function(zelvora_bench name)
  cmake_parse_arguments(ZB "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ZB_SOURCES})
  target_link_libraries(${name} PRIVATE ${ZB_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# zelvora_library(<name> DEPS <targets...>)
# One static library made of every .cpp of the current folder, linking the libraries below it
# that it uses (the highest first); headers are included from the project root ("core/Text.h"),
# and only those of the folder and of DEPS (scripts/check-layers.sh checks it).
function(zelvora_library name)
  cmake_parse_arguments(ZL "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ZL_DEPS})
endfunction()

# zelvora_test_folder(<name> LIBS <targets...>)
# One GoogleTest program made of every .cpp of the current folder.
function(zelvora_test_folder name)
  cmake_parse_arguments(ZF "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  zelvora_test(${name} SOURCES ${sources} LIBS ${ZF_LIBS})
endfunction()
