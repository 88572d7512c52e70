find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
  sdl2 glesv2 egl openal vorbisfile freetype2 fribidi libcurl openssl physfs spng libpcre2-8 polyclipping)

pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

# What only the engine may touch.
add_library(kivo_platform_libraries INTERFACE)
target_link_libraries(kivo_platform_libraries INTERFACE PkgConfig::Platform box2d::box2d)

# What every source is compiled with.
add_library(kivo_options INTERFACE)
target_include_directories(kivo_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(kivo_options INTERFACE GLM_FORCE_CTOR_INIT KIVO_VERSION="${PROJECT_VERSION}")
target_compile_options(kivo_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -ffp-contract=off
  -Wno-deprecated-declarations  # std::stable_sort of libstdc++ 12 trips it
  "SHELL:-Xclang -fno-pch-timestamp"
  # Paths in the debug information, and so in the compiler cache's keys, are the same in any clone of the tree.
  -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
target_link_libraries(kivo_options INTERFACE fmt::fmt Threads::Threads)
