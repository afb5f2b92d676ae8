/*
 * Divides the presentations counted by the time that really passed, so 60 of them in 1200 ms give
 * 50 per second.
 */
#include "presentation_rate.h"

void count_presentation(QVPresentationRate* rate, uint64_t now_ms) {
  if (!rate->started) {
    rate->started = true;
    rate->second_start_ms = now_ms;
  } else if (const uint64_t elapsed = now_ms - rate->second_start_ms; elapsed >= QV_PRESENTATION_RATE_SECOND_MS) {
    rate->per_second = rate->presented * 1000.0 / static_cast<double>(elapsed);
    rate->second_start_ms = now_ms;
    rate->presented = 0;
  }
  ++rate->presented;
}
