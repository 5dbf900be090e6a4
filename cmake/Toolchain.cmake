# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Paths are hashed relative to the checkout, so that checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# A cross compiler looks for the linker under its own prefix, where mold is not.
find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

# What is installed packs its relative relocations (DT_RELR), so that a start reads kilobytes of
# them where it would read more than a megabyte, and holds that much less. mold cannot yet mark such
# a program as needing the C library's support for them, which the loader insists on, so these few
# link with GNU ld (skirmish_installed in Targets.cmake). A GNU ld that cannot pack them for its
# target, as the one for 64-bit ARM here, only warns that it ignores the option, so the check makes
# that warning fail.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=bfd;LINKER:--fatal-warnings;LINKER:-z,pack-relative-relocs"
                  SKIRMISH_PACKS_RELOCATIONS)

# An optimised build lays out together the functions that a start runs. The kernel maps the pages
# around each page of code that a process first runs, so a start whose functions lie all over the
# client's code has nearly all of it mapped. Each function gets a section of its own, and GNU ld puts
# those that cmake/start-up.ld names ahead of the rest (skirmish_installed in Targets.cmake); mold
# reads no such list. `./dev order` writes it. A function that it does not name stays where the
# linker would put it.
set(SKIRMISH_START_UP_ORDER ${PROJECT_SOURCE_DIR}/cmake/start-up.ld)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT SKIRMISH_SANITIZE)
  check_linker_flag(CXX "-fuse-ld=bfd;LINKER:-T,${SKIRMISH_START_UP_ORDER}"
                    SKIRMISH_ORDERS_START_UP)
endif()
if(SKIRMISH_ORDERS_START_UP)
  add_compile_options(-ffunction-sections)
endif()

add_compile_options(
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror
  -Wno-missing-field-initializers # designated initialisers may leave members at their defaults
  -ffp-contract=off)              # lock-step peers must round alike
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict) # GCC 12 sees overlaps in std::string's operator+ that are not there
endif()

# What the client, its tools and its tests have in common, but the type generator has not.
set(SKIRMISH_SANITIZE "" CACHE STRING "The value of -fsanitize, if any")
option(SKIRMISH_LIBFUZZER "Fuzz under libFuzzer, which SKIRMISH_SANITIZE must instrument for" OFF)
add_library(skirmish_options INTERFACE)
target_include_directories(skirmish_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(SKIRMISH_SANITIZE)
  target_compile_definitions(skirmish_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_compile_options(skirmish_options INTERFACE
    -fsanitize=${SKIRMISH_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(skirmish_options INTERFACE -fsanitize=${SKIRMISH_SANITIZE})
endif()

# What scripts such as sample/run start the build's programs with: a cross build's emulator, or
# nothing.
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/emulator CONTENT "${emulator}\n")
