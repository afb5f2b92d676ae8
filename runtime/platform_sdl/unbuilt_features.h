#pragma once
// Host features that are not built yet: the settings menu and statistics overlay,
// frame dumps, and scripted input with its recorder. Their callers reach these
// entry points; each stand-in says on standard error that the feature is missing.

#include <SDL.h>

#include <cstdint>

// Settings menu and overlay.
extern bool g_show_menu;
extern bool g_show_overlay;
bool overlay_init(SDL_Window* window, SDL_Renderer* renderer);
void overlay_shutdown();
void overlay_process_event(const SDL_Event* event);
void overlay_compose();  // draws the menu or the overlay over the picture

// Frame dumps: offered every new frame and every presentation.
void check_frame_dump(uint32_t frame_number, const uint32_t* frame);
void check_present_dump(uint32_t frame_number, uint64_t present_number, const uint32_t* frame);

// Scripted input: the active-low bytes the script presses, replaced at every poll.
extern uint8_t g_script_joypad_dpad;
extern uint8_t g_script_joypad_buttons;
void evaluate_input_script(uint64_t cycles, uint32_t frame_number);
void record_input_step(uint64_t cycles);
void close_input_record_file();
