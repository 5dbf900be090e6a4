# The toolchain of the arm64 preset: Debian's aarch64 cross compiler, and the arm64 -dev packages
# that sit beside the native ones (multiarch). The programs that the build runs itself, such as the
# type generator, are the native build's. Tests run under qemu-user.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The loader and the C library must come from one package: they share private structures. The
# cross compiler's own folder (/usr/aarch64-linux-gnu) has a loader, but the arm64 libraries that
# the programs load are the multiarch ones, with libc6:arm64's C library, which need not be the same
# build; with that pair the first pthread_create never returns. So the programs run with the root as
# their prefix, on libc6:arm64's loader.
# The emulator goes by its full path, since the sample's tests start programs with execve.
find_program(SKIRMISH_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SKIRMISH_QEMU} -L /)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

get_filename_component(builds ${CMAKE_CURRENT_LIST_DIR}/../build ABSOLUTE)

# The packages that cannot be installed beside their native twin are unpacked by ./dev instead.
set(unpacked ${builds}/sources/arm64)
set(ENV{PKG_CONFIG_LIBDIR}
    "${unpacked}/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")

# The native build, whose tools this one runs.
set(SKIRMISH_HOST_TOOLS ${builds}/release
    CACHE PATH "The native build whose programs the build runs")
