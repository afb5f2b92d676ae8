// The text trace "debug_audio_trace.log": register writes, channel state and
// one summary per second of output. Each line is flushed as it is written.

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "apu/apu_internal.h"
#include "apu/audio_diagnostics.h"
#include "core/context.h"

// Null until the first line is logged, and again after audio_debug_trace_close.
FILE* g_debug_audio_trace_file = nullptr;
uint64_t g_debug_trace_total_samples = 0;
uint32_t g_debug_trace_window_samples = 0;
uint32_t g_debug_trace_window_nonzero = 0;
uint32_t g_debug_trace_window_channel_nonzero[4] = {};
int32_t g_debug_trace_window_peak = 0;
bool g_debug_trace_first_nonzero_logged = false;

namespace {

// Register names from FF10 to FF26; the gaps and wave RAM are "WAVE".
constexpr const char* kRegisterNames[] = {
    "NR10", "NR11", "NR12", "NR13", "NR14", nullptr, "NR21", "NR22", "NR23", "NR24", "NR30", "NR31",
    "NR32", "NR33", "NR34", nullptr, "NR41", "NR42", "NR43", "NR44", "NR50", "NR51", "NR52",
};

// An address below FF10 wraps to a huge unsigned index, so the one upper bound check rejects both
// sides. FF1A gives index 10, NR30; FF15 gives index 5, a null gap, and so "WAVE".
const char* register_name(uint16_t address) {
  const unsigned index = static_cast<unsigned>(address) - 0xFF10u;
  if (index < std::size(kRegisterNames) && kRegisterNames[index]) return kRegisterNames[index];
  return "WAVE";
}

uint32_t trace_cycles(const QVContext* ctx) { return ctx ? ctx->cycles : 0; }

bool is_nonzero(const QVAudioMix* mix) { return mix->left_output != 0 || mix->right_output != 0; }

// Leaves the running total and the first-nonzero flag alone, since those span the whole trace and
// not one second.
void clear_window() {
  g_debug_trace_window_samples = 0;
  g_debug_trace_window_nonzero = 0;
  std::memset(g_debug_trace_window_channel_nonzero, 0, sizeof(g_debug_trace_window_channel_nonzero));
  g_debug_trace_window_peak = 0;
}

// Adds one sample to the total and to the window together, which keeps the second number in step
// with the window. Channels are counted apart from the output, so the summary shows which of them
// were active.
void count_sample(const QVAudioMix* mix) {
  ++g_debug_trace_total_samples;
  ++g_debug_trace_window_samples;
  if (is_nonzero(mix)) ++g_debug_trace_window_nonzero;
  for (int i = 0; i < 4; ++i) {
    if (mix->channel[i] != 0) ++g_debug_trace_window_channel_nonzero[i];
  }
  // The peak comes from left and right, while the nonzero count looks at left_output and
  // right_output. Left -300 and right 120 give a peak of 300.
  const int32_t peak = std::max(std::abs(int32_t{mix->left}), std::abs(int32_t{mix->right}));
  g_debug_trace_window_peak = std::max(g_debug_trace_window_peak, peak);
}

// Runs once per trace: the flag set here stops further calls until audio_debug_trace_close clears
// it. The total already includes this sample, so numbering starts at 1, and the time is that
// number divided by the sample rate.
void log_first_nonzero(const QVContext* ctx, const QVApu* apu, const QVAudioMix* mix) {
  g_debug_trace_first_nonzero_logged = true;
  audio_debug_trace_log("[FIRST-NONZERO] sample=%llu time_ms=%.2f cyc=%u left=%d right=%d ch=[%d,%d,%d,%d]\n",
                        static_cast<unsigned long long>(g_debug_trace_total_samples),
                        static_cast<double>(g_debug_trace_total_samples) * 1000.0 / QV_AUDIO_SAMPLE_RATE,
                        trace_cycles(ctx), mix->left, mix->right, mix->channel[0], mix->channel[1], mix->channel[2],
                        mix->channel[3]);
  audio_debug_dump_state(ctx, apu, "first-nonzero");
}

// Called when the window holds QV_AUDIO_SAMPLE_RATE samples, so the division gives the seconds
// finished so far, 1 for the first summary. The length is measured in samples, not in host time.
void log_second(const QVContext* ctx, const QVApu* apu) {
  audio_debug_trace_log("[SECOND %llu] cyc=%u nonzero=%u/%u peak=%d ch1=%u ch2=%u ch3=%u ch4=%u\n",
                        static_cast<unsigned long long>(g_debug_trace_total_samples / QV_AUDIO_SAMPLE_RATE),
                        trace_cycles(ctx), g_debug_trace_window_nonzero, g_debug_trace_window_samples,
                        g_debug_trace_window_peak, g_debug_trace_window_channel_nonzero[0],
                        g_debug_trace_window_channel_nonzero[1], g_debug_trace_window_channel_nonzero[2],
                        g_debug_trace_window_channel_nonzero[3]);
  audio_debug_dump_state(ctx, apu, "second-summary");
  // The window is cleared last because the line above prints its counters; without this, each
  // later sample would log another summary.
  clear_window();
}

}  // namespace

// The file opens (truncated) at the first line; when it cannot, the next line tries again.
void audio_debug_trace_log(const char* format, ...) {
  // With the trace off nothing is opened, so no empty file is left behind.
  if (!g_audio_debug_trace_enabled) return;
  if (!g_debug_audio_trace_file) g_debug_audio_trace_file = std::fopen("debug_audio_trace.log", "w");
  if (!g_debug_audio_trace_file) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(g_debug_audio_trace_file, format, args);
  va_end(args);
  // Flushing hands each line to the system at once, so the trace keeps its last lines if the
  // process then crashes.
  std::fflush(g_debug_audio_trace_file);
}

// Writes the registers and the channels' internal state as one line. A null apu writes nothing,
// whereas a null ctx prints cycle 0 and a null reason prints "-". Duty is the top two bits of its
// register, so nr11 = 80 hex prints 2; the channel 3 level is bits 5 and 6 of nr32, so 40 hex
// prints 2.
void audio_debug_dump_state(const QVContext* ctx, const QVApu* apu, const char* reason) {
  if (!g_audio_debug_trace_enabled || !apu) return;
  audio_debug_trace_log(
      "[STATE] cyc=%u reason=%s nr50=%02X nr51=%02X nr52=%02X"
      " | ch1 en=%d len=%d vol=%d duty=%d freq=%u pos=%d"
      " | ch2 en=%d len=%d vol=%d duty=%d freq=%u pos=%d"
      " | ch3 en=%d len=%d level=%u freq=%u pos=%d"
      " | ch4 en=%d len=%d vol=%d poly=%02X lfsr=%04X\n",
      trace_cycles(ctx), reason ? reason : "-", apu->nr50, apu->nr51, apu->nr52,
      apu->ch1_enabled, apu->ch1_length, apu->ch1_volume, apu->nr11 >> 6,
      unsigned{channel_frequency(apu->nr13, apu->nr14)}, static_cast<int>(apu->ch1_duty_position),
      apu->ch2_enabled, apu->ch2_length, apu->ch2_volume, apu->nr21 >> 6,
      unsigned{channel_frequency(apu->nr23, apu->nr24)}, static_cast<int>(apu->ch2_duty_position),
      apu->ch3_enabled, apu->ch3_length, (apu->nr32 >> 5) & 3u,
      unsigned{channel_frequency(apu->nr33, apu->nr34)}, static_cast<int>(apu->ch3_position),
      apu->ch4_enabled, apu->ch4_length, apu->ch4_volume, apu->nr43, unsigned{apu->ch4_lfsr});
}

void audio_debug_trace_write(const QVContext* ctx, uint16_t address, uint8_t value) {
  // The logger tests the switch too; testing it here first spares the name lookup on every write
  // while the trace is off.
  if (!g_audio_debug_trace_enabled) return;
  audio_debug_trace_log("[WRITE] cyc=%u addr=%04X %s <= %02X\n", trace_cycles(ctx), address, register_name(address),
                        value);
}

void audio_debug_trace_sample(const QVContext* ctx, const QVApu* apu, const QVAudioMix* mix) {
  if (!g_audio_debug_trace_enabled) return;
  // Counting comes first because both checks below read the counters. If the first nonzero sample
  // also completes a second, its line precedes the summary.
  count_sample(mix);
  if (!g_debug_trace_first_nonzero_logged && is_nonzero(mix)) log_first_nonzero(ctx, apu, mix);
  if (g_debug_trace_window_samples >= QV_AUDIO_SAMPLE_RATE) log_second(ctx, apu);
}

// Does not look at the trace switch, so the file can still be closed after tracing was turned off.
// The counters restart too, so a later trace numbers its samples and seconds from the beginning.
void audio_debug_trace_close() {
  g_debug_trace_total_samples = 0;
  clear_window();
  g_debug_trace_first_nonzero_logged = false;
  if (g_debug_audio_trace_file) std::fclose(g_debug_audio_trace_file);
  // The null pointer makes the next logged line open the file again, which truncates the earlier
  // trace.
  g_debug_audio_trace_file = nullptr;
}
