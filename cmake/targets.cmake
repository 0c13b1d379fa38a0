set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# The build folder is laid out like an installation, so the game finds its files the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CINDRELMO_BAKED_DIR ${PROJECT_BINARY_DIR}/share/cindrelmo)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror
                    -Wno-missing-field-initializers)

# Linked by everything but the baker, which only drives other people's libraries.
add_library(sanitizers INTERFACE)
if(CINDRELMO_SANITIZE)
  set(flags -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
            -fno-omit-frame-pointer)
  target_compile_options(sanitizers INTERFACE ${flags})
  target_compile_definitions(sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(sanitizers INTERFACE ${flags})
endif()

# add_folder(NAME [USES folders...] [LIBRARIES targets...])
# Makes a library of src/NAME, and refuses an include of any folder that it does not use.
function(add_folder name)
  cmake_parse_arguments(arg "" "" "USES;LIBRARIES" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${name}/*.cpp ${name}/*.h)
  string(JOIN "|" used ${name} ${arg_USES})
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "\"(${used})/")
    if(includes)
      message(FATAL_ERROR "${file} reaches outside the folders that ${name} uses: ${includes}")
    endif()
  endforeach()
  add_library(${name} STATIC ${files})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC sanitizers fmt::fmt ${arg_USES} PRIVATE ${arg_LIBRARIES})
endfunction()

# add_screens(NAME): a folder of screens, which knows no other such folder.
macro(add_screens name)
  add_folder(${name} USES app engine)
  list(APPEND screen_folders ${name})
endmacro()

# add_tests(NAME libraries...): makes NAME_tests of tests/NAME.
function(add_tests name)
  file(GLOB files CONFIGURE_DEPENDS ${name}/*.cpp)
  add_executable(${name}_tests ${files})
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_include_directories(${name}_tests PRIVATE . ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
