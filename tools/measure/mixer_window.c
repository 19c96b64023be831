/* mixer_window: the floor for the game's idle cost with music on. An SDL2
 * window like any empty one, with SDL2_mixer playing one WAV file in a loop
 * through the same device format the game opens (44100 Hz, 16-bit, mono,
 * 1024-sample buffers).
 *
 *   mixer_window FILE.wav          clears and presents the window 12 times a
 *                                  second, as an empty SDL2 window program does
 *   mixer_window --still FILE.wav  draws once and then waits on its events, as
 *                                  the game does while it waits for a touch
 *
 * Build: gcc -O2 -o mixer_window mixer_window.c $(sdl2-config --cflags --libs) -lSDL2_mixer
 * The track: pelorix --export-sounds DIR writes every clip, DIR/zam_stage01.wav among them. */
#include <SDL.h>
#include <SDL_mixer.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv) {
    int still = argc == 3 && strcmp(argv[1], "--still") == 0;
    if (argc != 2 + still) {
        fprintf(stderr, "usage: mixer_window [--still] FILE.wav\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, NULL, 0) != 0) {
        fprintf(stderr, "mixer_window: %s\n", Mix_GetError());
        return 1;
    }
    Mix_Chunk *track = Mix_LoadWAV(argv[1 + still]);
    if (!track) {
        fprintf(stderr, "mixer_window: %s\n", Mix_GetError());
        return 1;
    }
    Mix_PlayChannel(-1, track, -1);
    SDL_Window *w = SDL_CreateWindow("mixer", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, SDL_WINDOW_SHOWN);
    SDL_Renderer *r = SDL_CreateRenderer(w, -1, 0);
    Uint64 next = SDL_GetTicks64();
    for (int frame = 0;; ++frame) {
        SDL_Event e;
        if (still && frame > 0) {
            if (SDL_WaitEvent(&e) && e.type == SDL_QUIT) return 0;
        }
        while (SDL_PollEvent(&e)) if (e.type == SDL_QUIT) return 0;
        if (still && frame > 0) continue;
        SDL_SetRenderDrawColor(r, 30, 30, 60, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        if (still) continue;
        next += 1000 / 12;
        Uint64 now = SDL_GetTicks64();
        if (next > now) SDL_Delay((Uint32)(next - now)); else next = now;
    }
}
