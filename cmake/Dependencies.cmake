# Everything comes from the system; scripts/setup installs it.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz icu-uc)
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET libwebp libpng)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 alsa glesv2 egl)
# The window's host loads SDL_mixer and libcurl itself, each on a thread of its own, so only their headers are needed.
pkg_check_modules(Late REQUIRED SDL2_mixer libcurl)

# Their include folders only: the host shares the engine's precompiled header, which is made without their macros.
set_property(TARGET PkgConfig::Desktop PROPERTY INTERFACE_COMPILE_OPTIONS "")

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)

link_libraries(fmt::fmt glm::glm)
