#pragma once
// The table of host callbacks installed into a context.

#include <cstddef>
#include <cstdint>

struct QVContext;

using QVAudioSampleCallback = void (*)(QVContext* ctx, int16_t left, int16_t right);
using QVSerialByteCallback = void (*)(QVContext* ctx, uint8_t byte);
using QVPersistLoadCallback = bool (*)(QVContext* ctx, const char* save_id, uint8_t* buffer, size_t length);
using QVPersistSaveCallback = bool (*)(QVContext* ctx, const char* save_id, const uint8_t* data, size_t length);

// Eight slots; slots 0 and 2 are never filled or called.
struct QVPlatformCallbacks {
  void* reserved_0;
  QVAudioSampleCallback audio_sample;
  void* reserved_2;
  QVSerialByteCallback serial_byte;
  QVPersistLoadCallback load_battery_ram;
  QVPersistSaveCallback save_battery_ram;
  QVPersistLoadCallback load_rtc;
  QVPersistSaveCallback save_rtc;
};

static_assert(sizeof(QVPlatformCallbacks) == 8 * sizeof(void*));
