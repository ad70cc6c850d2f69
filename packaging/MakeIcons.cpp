// Build step: writes the game's icon as PNG files for the desktop's icon theme.
//   nightsitter_icons OUT_DIR SIZE...   ->  OUT_DIR/SIZExSIZE/apps/nightsitter.png
#include <cstdio>
#include <filesystem>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "app/AppIcon.h"

// Handles the sizes in order and stops at the first failure, leaving icons already written in
// place. Exits with 2 for bad arguments and 1 for a failed write.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: nightsitter_icons OUT_DIR SIZE...\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    int size = std::atoi(argv[i]);
    // atoi gives 0 for a word without leading digits, so the lower bound refuses it too.
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "nightsitter_icons: bad size \"%s\"\n", argv[i]);
      return 2;
    }
    std::string side = std::to_string(size);
    std::filesystem::path dir = std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
    std::filesystem::create_directories(dir);
    platform::SpritePtr icon = app::PaintAppIcon(size);
    std::string file = (dir / "nightsitter.png").string();
    // 4 channels with packed rows: a width of 64 gives a stride of 256 bytes.
    if (!stbi_write_png(file.c_str(), icon->width, icon->height, 4, icon->pixels.data(), icon->width * 4)) {
      std::fprintf(stderr, "nightsitter_icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
