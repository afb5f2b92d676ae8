#pragma once
// The host layer: the SDL window, pacing, sound, input, preferences, save files
// and presentation around one emulated console. The launcher calls these.

#include <cstdint>

struct QVContext;

// Timing of the last presentation (the first four) and the last pacing call.
struct QVPlatformTimingInfo {
  double upload_ms;
  double compose_ms;
  double present_ms;
  double render_ms;
  double vsync_ms;
  uint32_t paced_cycles;
};

// Lifecycle. The windowless mode (benchmark and headless runs) must be chosen
// before qv_platform_init.
void qv_platform_set_benchmark_mode(bool on);
bool qv_platform_init(int32_t scale);
void qv_platform_shutdown();
bool qv_platform_get_smooth_lcd_transitions();
void qv_platform_set_smooth_lcd_transitions(bool on);
uint8_t qv_platform_get_exit_action();  // 0: quit
// From here on SIGINT and SIGTERM end the run through its normal exit, so that
// battery RAM and the files asked for at exit are written: the event pump then
// returns false, and the benchmark loop asks `qv_platform_exit_signal` (the signal
// caught, 0 while none). SDL keeps to a handler installed before qv_platform_init.
void qv_platform_catch_exit_signals();
int qv_platform_exit_signal();

// Save files: the save directory (an existing folder; null or empty: next to the
// executable) and the context whose battery RAM, clock and savestates the host keeps.
bool qv_platform_set_persistence_dir(const char* path);
void qv_platform_register_context(QVContext* ctx);
// Whether a file can be made now in the folder that holds the context's battery
// RAM, checked once the cartridge is loaded, before any save fails there; when
// not, says so with the reason.
bool qv_platform_check_save_folder(const QVContext* ctx);

// Once per run slice: false when the user quits or an exit signal was caught.
bool qv_platform_poll_events(QVContext* ctx);

// Presentation of 160x144 ARGB frames, and pacing to the console's frame rate.
// A finished frame is kept by reference, not copied, to be shown again while the
// next one is drawn: it must stay unchanged until the next finished frame (the
// PPU's converted frame is rewritten only when the next frame finishes).
void qv_platform_render_frame(const uint32_t* frame);
void qv_platform_present_framebuffer(const uint32_t* frame);
void qv_platform_render_lcd_off_frame();
void qv_platform_get_timing_info(QVPlatformTimingInfo* info);
// Milliseconds of SDL's performance counter (0 when its frequency is 0): the
// clock of every timing figure.
double performance_counter_ms();
void qv_platform_vsync(uint32_t cycles);  // 0 means one frame; at most four frames are paced

// Scripted input and recording, frame dumps.
bool qv_platform_set_input_script(const char* text);
void qv_platform_set_input_record_file(const char* path);
void qv_platform_set_dump_frames(const char* list);
void qv_platform_set_dump_present_frames(const char* list);
void qv_platform_set_screenshot_prefix(const char* prefix);
