/* The start-up reference: a bare SDL2 program that opens one window and shows one frame the
 * way the kit does, and nothing else. scripts/startup-figures builds it and times it beside the
 * real program.
 *
 *   bare_sdl_frame accelerated   the graphics library's renderer and one streaming texture
 *   bare_sdl_frame software      the window's own surface, the graphics library left out
 *
 * It says "kit: first frame presented" on stderr once the frame is shown, as the kit does with
 * KIT_VERBOSE, and then waits until it is stopped or its window is closed. */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    const int software = argc > 1 && strcmp(argv[1], "software") == 0;
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fprintf(stderr, "bare_sdl_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_DisplayMode mode;
    int w = 1024, h = 768;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        w = mode.w;
        h = mode.h;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!window) {
        fprintf(stderr, "bare_sdl_frame: %s\n", SDL_GetError());
        return 1;
    }
    if (software) {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        if (!s) {
            fprintf(stderr, "bare_sdl_frame: %s\n", SDL_GetError());
            return 1;
        }
        SDL_FillRect(s, NULL, SDL_MapRGB(s->format, 0, 0, 64));
        SDL_UpdateWindowSurface(window);
    } else {
        SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!r) {
            fprintf(stderr, "bare_sdl_frame: %s\n", SDL_GetError());
            return 1;
        }
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!t) {
            fprintf(stderr, "bare_sdl_frame: %s\n", SDL_GetError());
            return 1;
        }
        SDL_RenderSetLogicalSize(r, w, h);
        /* One frame of the screen's size, as the kit composes it. */
        Uint32* pixels = SDL_malloc((size_t)w * (size_t)h * 4);
        if (!pixels) return 1;
        for (long i = 0; i < (long)w * h; ++i) pixels[i] = 0x000040u;
        SDL_UpdateTexture(t, NULL, pixels, w * 4);
        SDL_free(pixels);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, t, NULL, NULL);
        SDL_RenderPresent(r);
    }
    fprintf(stderr, "kit: first frame presented\n");
    fflush(stderr);
    SDL_Event e;
    while (SDL_WaitEvent(&e))
        if (e.type == SDL_QUIT) break;
    SDL_Quit();
    return 0;
}
