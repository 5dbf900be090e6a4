# The libraries that we call, all from the packages of packages.txt. Asio, CLI11, GLM,
# nlohmann-json and utfcpp are headers on the default path and need no target. The script VM is
# built from source, in src/platform/core/lua/vm.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)

# Makes the target PkgConfig::<name> from pkg-config modules.
function(skirmish_import name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

skirmish_import(crypto libcrypto)
skirmish_import(curl libcurl)
skirmish_import(deflate libdeflate)
skirmish_import(ffmpeg libavcodec libavformat libavutil libswresample libswscale)
skirmish_import(freetype freetype2)
skirmish_import(gles glesv2)
skirmish_import(gltf tinygltf)
skirmish_import(httplib cpp-httplib)
skirmish_import(isal libisal)
skirmish_import(openal openal)
skirmish_import(sdl sdl2)
skirmish_import(sleef sleef)
skirmish_import(sndfile sndfile)
skirmish_import(stb stb)
skirmish_import(zip libzip)
