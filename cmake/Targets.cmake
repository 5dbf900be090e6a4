# The few kinds of target that the project is made of. Each takes its sources from its folder.

include(GNUInstallDirs)
include(GoogleTest)

# The client and its modules are installed into one folder of their own.
set(SKIRMISH_INSTALL_FOLDER ${CMAKE_INSTALL_LIBDIR}/skirmish)

add_custom_target(benchmarks)
add_custom_target(threaded_tests)
add_custom_target(fuzzers)

# Adds every folder below the given ones that has a CMakeLists.txt.
function(skirmish_add_folders)
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

# The files of this folder and those below it, less the folders that are targets of their own.
function(_skirmish_glob out pattern)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${pattern})
  file(GLOB_RECURSE lists */CMakeLists.txt)
  list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE})
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    file(GLOB_RECURSE foreign ${folder}/${pattern})
    list(REMOVE_ITEM files ${foreign} "")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Generates the type descriptions of the target's headers: one source file for each folder.
# Folders named "backend" hold device code that scripts never see, and are not read.
function(_skirmish_describe target)
  _skirmish_glob(headers *.h)
  list(FILTER headers EXCLUDE REGEX "/backend/")
  list(TRANSFORM headers REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
  list(REMOVE_DUPLICATES folders)
  set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")

  foreach(folder IN LISTS folders)
    file(GLOB headers ${folder}/*.h)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "types_${name}" module)
    set(source ${PROJECT_BINARY_DIR}/generated/${module}.cpp)
    add_custom_command(
      OUTPUT ${source}
      COMMAND typegen ${module} ${source} ${PROJECT_SOURCE_DIR} ${headers}
              -- "-I$<JOIN:${includes},;-I>"
      DEPENDS typegen ${headers}
      DEPFILE ${source}.d
      COMMENT "Describing the types of ${name}"
      COMMAND_EXPAND_LISTS VERBATIM)
    # Descriptions reach private members, and register themselves although nothing refers to them.
    set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS -fno-access-control)
    target_sources(${target} PRIVATE ${source})
    target_link_options(${target} INTERFACE LINKER:--undefined=${module})
  endforeach()
endfunction()

# skirmish_library(<name> [DESCRIBED] [PUBLIC <library>...] [PRIVATE <library>...])
#
# With DESCRIBED the classes of its headers get type descriptions.
function(skirmish_library name)
  cmake_parse_arguments(arg "DESCRIBED" "" "PUBLIC;PRIVATE" ${ARGN})
  _skirmish_glob(sources *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC skirmish_options ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  if(arg_DESCRIBED)
    _skirmish_describe(${name})
  endif()
endfunction()

# skirmish_tests(<name> [DESCRIBED] [THREADED] LINK <library>...)
#
# Builds <name>_test from the folder, and a fuzzer from each *_fuzz.cpp in it. Tests are listed as
# <name>.<Suite>.<Test>. THREADED tests also run under ThreadSanitizer.
function(skirmish_tests name)
  cmake_parse_arguments(arg "DESCRIBED;THREADED" "" "LINK" ${ARGN})
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  _skirmish_glob(sources *.cpp)
  _skirmish_glob(fuzzers *_fuzz.cpp)
  list(FILTER sources EXCLUDE REGEX "_fuzz\\.cpp$")

  add_executable(${name}_test ${sources})
  target_link_libraries(${name}_test PRIVATE ${arg_LINK} test_support GTest::gtest_main)
  if(arg_DESCRIBED)
    _skirmish_describe(${name}_test)
  endif()
  set(label plain)
  if(arg_THREADED)
    set(label threaded)
    add_dependencies(threaded_tests ${name}_test)
  endif()
  gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${label})

  foreach(source IN LISTS fuzzers)
    cmake_path(GET source STEM fuzzer)
    add_executable(${fuzzer} ${source})
    add_dependencies(fuzzers ${fuzzer})
    if(SKIRMISH_LIBFUZZER)
      target_link_libraries(${fuzzer} PRIVATE ${arg_LINK} libfuzzer_driver)
      add_test(NAME ${name}.${fuzzer} COMMAND ${fuzzer} -runs=1000)
    else()
      target_link_libraries(${fuzzer} PRIVATE ${arg_LINK} fuzz_driver)
      add_test(NAME ${name}.${fuzzer} COMMAND ${fuzzer})
    endif()
  endforeach()
endfunction()

# skirmish_benchmarks(<name> [DESCRIBED] LINK <library>...)
#
# Builds <name>_bench from the folder, for `./dev bench`.
function(skirmish_benchmarks name)
  cmake_parse_arguments(arg "DESCRIBED" "" "LINK" ${ARGN})
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  _skirmish_glob(sources *.cpp)
  add_executable(${name}_bench EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(${name}_bench PRIVATE ${arg_LINK} bench_support)
  if(arg_DESCRIBED)
    _skirmish_describe(${name}_bench)
  endif()
  add_dependencies(benchmarks ${name}_bench)
endfunction()

# skirmish_installed(<target>)
#
# A program or module of the install: where the linker can, it packs its relative relocations, and
# lays out together the functions that a start runs (Toolchain.cmake).
function(skirmish_installed target)
  if(SKIRMISH_PACKS_RELOCATIONS)
    target_link_options(${target} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
  endif()
  if(SKIRMISH_ORDERS_START_UP)
    target_link_options(${target} PRIVATE -fuse-ld=bfd LINKER:-T,${SKIRMISH_START_UP_ORDER})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${SKIRMISH_START_UP_ORDER})
  endif()
endfunction()

# skirmish_module(<name> <source>...)
#
# A module that the client loads when it first needs it (base/module.h), from the folder of the
# running program and nowhere else. So the build writes it beside each of its programs: those of the
# build folder, of tests/ and of bench/. The install puts it beside the client.
function(skirmish_module name)
  add_library(${name} MODULE ${ARGN})
  set_target_properties(${name} PROPERTIES
    PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR} CXX_VISIBILITY_PRESET hidden)
  foreach(folder IN ITEMS tests bench)
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/${folder}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${name}>
              ${PROJECT_BINARY_DIR}/${folder}/
      VERBATIM)
  endforeach()
  install(TARGETS ${name} LIBRARY DESTINATION ${SKIRMISH_INSTALL_FOLDER})
  skirmish_installed(${name})
endfunction()

# skirmish_host_tool(<name>)
#
# A program that the build runs. A cross build takes the native build's (SKIRMISH_HOST_TOOLS), and
# then the caller returns without building its own.
macro(skirmish_host_tool name)
  if(CMAKE_CROSSCOMPILING)
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${SKIRMISH_HOST_TOOLS}/${name})
    return()
  endif()
endmacro()
