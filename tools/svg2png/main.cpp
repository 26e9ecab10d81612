// Renders an SVG into PNG files of the given square sizes with the same rasteriser the game uses
// for its UI images, so the desktop icons need no other tool.
// Usage: mergeduo_svg2png IN.svg SIZE OUT.png [SIZE OUT.png]...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4 || (argc - 2) % 2 != 0) {
        std::fprintf(stderr, "usage: %s IN.svg SIZE OUT.png [SIZE OUT.png]...\n", argv[0]);
        return 2;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        char* end = nullptr;
        long size = std::strtol(argv[i], &end, 10);
        if (!end || *end || size < 1 || size > 4096) {
            std::fprintf(stderr, "svg2png: bad size %s\n", argv[i]);
            return 2;
        }
        SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
        if (!rw) {
            std::fprintf(stderr, "svg2png: cannot read %s: %s\n", argv[1], SDL_GetError());
            return 1;
        }
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, static_cast<int>(size), static_cast<int>(size));
        SDL_RWclose(rw);
        if (!surface) {
            std::fprintf(stderr, "svg2png: cannot render %s: %s\n", argv[1], IMG_GetError());
            return 1;
        }
        bool ok = IMG_SavePNG(surface, argv[i + 1]) == 0;
        SDL_FreeSurface(surface);
        if (!ok) {
            std::fprintf(stderr, "svg2png: cannot write %s: %s\n", argv[i + 1], IMG_GetError());
            return 1;
        }
    }
    return 0;
}
