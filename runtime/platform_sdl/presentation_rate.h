#pragma once
// The frame rate that the overlay and the menu show: the frames presented in the
// window per second of wall-clock time, counted over whole seconds.

#include <cstdint>

struct QVPresentationRate {
  bool started = false;
  uint64_t second_start_ms = 0;  // of the second being counted
  uint32_t presented = 0;        // presentations since then
  double per_second = 0.0;       // over the last second counted; 0 until one has passed
};

constexpr uint64_t QV_PRESENTATION_RATE_SECOND_MS = 1000;

// Counts one presentation at `now_ms`; once a second has passed since the count
// began, the rate is the presentations in it per second and a new count begins.
void count_presentation(QVPresentationRate* rate, uint64_t now_ms);
