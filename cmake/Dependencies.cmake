# Everything comes from the system; scripts/setup installs it.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz icu-uc)
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET libwebp libpng)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer alsa glesv2 egl libcurl)

# SDL_mixer passes on feature macros of its own dependencies, which clash with the C++ library's.
set_property(TARGET PkgConfig::Desktop PROPERTY INTERFACE_COMPILE_OPTIONS "")

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)

link_libraries(fmt::fmt glm::glm)
