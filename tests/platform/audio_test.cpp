// The sample ring, the playback thresholds and the device under SDL's dummy and
// disk audio drivers.

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

#include "platform_sdl/audio_output.h"
#include "platform_sdl/audio_ring.h"
#include "platform_sdl/input_bindings.h"
#include "platform_sdl/shortcut_actions.h"
#include "platform_support.h"

namespace {

// The right channel carries the negated value, so swapped or merged channels would show in what
// comes out. A failed store leaves this helper before the publish, and the ASSERT ends only the
// helper, not the calling test.
void fill_ring(uint32_t frames, int16_t value = 1000) {
  for (uint32_t i = 0; i < frames; ++i) ASSERT_TRUE(audio_ring_store(value, static_cast<int16_t>(-value)));
  audio_ring_publish();
}

// The buffer starts as 0x5555 in every sample, so a sample the consumer leaves unwritten cannot
// pass for silence.
std::vector<int16_t> consume(uint32_t frames) {
  std::vector<int16_t> out(frames * 2, 0x5555);
  audio_ring_consume(out.data(), frames);
  return out;
}

// The ring, its underrun count, the mute flag and the volume are globals that outlive a test, so
// each test starts by putting them back; the volume and mute tests below rely on that for whatever
// runs after them.
struct EmptyRing : testing::Test {
  void SetUp() override {
    audio_ring_clear();
    g_audio_underruns = 0;
    g_audio_muted = false;
    g_audio_volume_percent = 100;
  }
};

// The start threshold is the latency in frames, held between the buffer size and 8192, and the low
// one is half of it. At 44100 Hz, 80 ms is 3528 frames and stays; 20 ms is 882, raised to the
// buffer's 2048; 250 ms is 11025, cut to 8192; 1 ms is 44, raised to 512.
TEST(AudioThresholds, LatencyInFramesBetweenTheDeviceBufferAndTheCap) {
  const struct {
    uint32_t latency, rate, buffer, start, low;
  } cases[] = {
      {80, 44100, 2048, 3528, 1764},
      {20, 44100, 2048, 2048, 1024},
      {250, 44100, 2048, 8192, 4096},
      {20, 0, 0, 882, 441},  // no rate: 44100; no buffer: at least 512
      {1, 44100, 0, 512, 256},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.latency);
    uint32_t start = 0;
    uint32_t low = 0;
    compute_audio_thresholds(c.latency, c.rate, c.buffer, &start, &low);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(low, c.low);
  }
}

// The 16384th frame is refused rather than overwriting an unread one, and consuming a single frame
// makes room for exactly the store that follows.
TEST_F(EmptyRing, HoldsAtMostOneFrameLessThanItsSlots) {
  fill_ring(16383);
  EXPECT_EQ(audio_ring_fill(), 16383u);
  EXPECT_FALSE(audio_ring_store(1, 1));
  consume(1);
  EXPECT_TRUE(audio_ring_store(1, 1));
}

TEST_F(EmptyRing, FramesAreVisibleOnlyOncePublished) {
  for (int i = 0; i < 31; ++i) audio_ring_store(7, 7);
  EXPECT_EQ(audio_ring_fill(), 0u);
  EXPECT_EQ(audio_ring_publish(), 31u);
  EXPECT_EQ(audio_ring_fill(), 31u);
  EXPECT_EQ(audio_ring_publish(), 0u);
}

// At 200 % a sample of 20000 would be 40000 and stops at 32767, and its negative stops at -32768.
// At 50 %, -3 gives -1.5, which must round towards zero to -1.
TEST_F(EmptyRing, VolumeScalesAndClamps) {
  const struct {
    int32_t volume;
    int16_t in, out;
  } cases[] = {{200, 20000, 32767}, {200, -20000, -32768}, {50, -3, -1}, {100, -32768, -32768}, {0, 1234, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.volume);
    g_audio_volume_percent = c.volume;
    fill_ring(1, c.in);
    const std::vector<int16_t> out = consume(1);
    EXPECT_EQ(out[0], c.out);
  }
}

// Samples are interleaved, so 100 frames fill out[0] to out[199], the last being a right sample.
// Underruns are counted in frames: 2048 - 100 = 1948.
TEST_F(EmptyRing, AShortRingPlaysSilenceAndCountsIt) {
  fill_ring(100);
  const std::vector<int16_t> out = consume(2048);
  EXPECT_EQ(out[199], -1000);
  EXPECT_EQ(out[200], 0);
  EXPECT_EQ(out[4095], 0);
  EXPECT_EQ(g_audio_underruns.load(), 1948u);
}

// Muting silences the output but still takes the frames, leaving 3000 - 2048 = 952, and the
// silence does not count as an underrun.
TEST_F(EmptyRing, MutedPlaybackDrainsAtTheNormalRate) {
  g_audio_muted = true;
  fill_ring(3000);
  const std::vector<int16_t> out = consume(2048);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(audio_ring_fill(), 952u);
  EXPECT_EQ(g_audio_underruns.load(), 0u);
}

// The first 16000 frames only move the positions on. Counted from slot 0, the next 1000 then take
// the last 384 of 16384 slots and the first 616, and must come out in order across that seam.
TEST_F(EmptyRing, ReadsWrapAroundTheEnd) {
  fill_ring(16000);
  consume(16000);
  for (int i = 0; i < 1000; ++i) audio_ring_store(static_cast<int16_t>(i), 0);
  audio_ring_publish();
  const std::vector<int16_t> out = consume(1000);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(out[i * 2], i);
}

// Samples reach the device once the start threshold is filled; at any speed
// other than 100 % they are discarded and the device pauses.
TEST(AudioDevice, PlaysOnlyAtFullSpeed) {
  const WindowedHost host;
  ASSERT_TRUE(host.up);
  ASSERT_NE(g_audio_device, 0u);
  EXPECT_EQ(g_audio_start_threshold, 3528u);
  // Frames are published in batches of 32: playback starts with the batch that
  // reaches the threshold.
  uint32_t produced = 0;
  // The bound of twice the threshold ends the loop if playback never starts.
  while (!g_audio_started && produced < 2 * g_audio_start_threshold) {
    on_audio_sample(nullptr, 100, 100);
    ++produced;
  }
  // 110 batches make 3520 frames, 8 short of 3528, so the 111th starts playback at 111 * 32 =
  // 3552.
  EXPECT_EQ(produced, 3552u);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(g_audio_device), SDL_AUDIO_PLAYING);

  g_speed_percent = 150;
  update_runtime_action_state(nullptr);  // the speed menu empties the ring likewise
  reset_audio_output_buffer(true);
  // The count is read after the reset, so only the 100 samples that follow could change it.
  const uint64_t written = g_audio_samples_written;
  for (int i = 0; i < 100; ++i) on_audio_sample(nullptr, 100, 100);
  EXPECT_EQ(g_audio_samples_written, written);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(g_audio_device), SDL_AUDIO_PAUSED);
  // The speed is a global, and any other value would make later tests discard their samples.
  g_speed_percent = 100;
}

// Without a sound device the game runs silent, and one line says so: neither a
// sound library's own diagnostics nor a failed start of the host.
TEST(AudioDevice, WithoutASoundDeviceOneLineSaysSo) {
  const ScratchDir folder;
  const std::string no_devices = path_in(folder, "asound.conf");
  write_text(no_devices, "");
  // The two cases fail at different points: the first names a driver SDL does not have, the second
  // a real one whose library is pointed at the file made above and may print messages of its own.
  const struct {
    const char* driver;
    const char* sound_library_config;
  } cases[] = {{"no_such_driver", ""}, {"alsa", no_devices.c_str()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    setenv("ALSA_CONFIG_PATH", c.sound_library_config, 1);
    testing::internal::CaptureStderr();
    {
      // The host is gone before the captured text is read, so what it prints while closing is
      // checked too.
      const WindowedHost host;
      EXPECT_TRUE(host.up);
      EXPECT_EQ(g_audio_device, 0u);
    }
    std::istringstream lines(testing::internal::GetCapturedStderr());
    int sound_lines = 0;
    for (std::string line; std::getline(lines, line);) {
      // rfind with position 0 tests only the start of the line: whatever does not begin with a
      // bracket counts as foreign output.
      EXPECT_EQ(line.rfind('[', 0), 0u) << "a line of the sound library: " << line;
      if (line.rfind("[SDL] No sound device (", 0) == 0 && line.ends_with("): the game runs without sound")) {
        ++sound_lines;
      }
    }
    EXPECT_EQ(sound_lines, 1);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("ALSA_CONFIG_PATH");
}

// The disk driver writes what the device plays: the produced wave comes out,
// handed over one frame at a time or in blocks of uneven lengths.
TEST(AudioDevice, TheDiskDriverReceivesTheSamples) {
  constexpr size_t kFrames = 8192;
  std::vector<int16_t> wave;
  // The sign flips every 50 frames and no sample is 0, so the end of the leading silence in the
  // file can be found exactly.
  for (size_t i = 0; i < kFrames; ++i) {
    const int16_t sample = (i / 50) % 2 ? 3000 : -3000;
    wave.push_back(sample);
    wave.push_back(static_cast<int16_t>(-sample));
  }
  for (const bool in_blocks : {false, true}) {
    SCOPED_TRACE(in_blocks ? "in blocks" : "one by one");
    const ScratchDir folder;
    const std::string output = path_in(folder, "audio.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
      const WindowedHost host;
      ASSERT_TRUE(host.up);
      ASSERT_NE(g_audio_device, 0u);
      // The lengths fall below, on and above the batch of 32 and add up to 1052. After seven
      // rounds and four more blocks 509 frames remain, so the last 733 is cut to that.
      constexpr uint32_t kBlockLengths[] = {1, 31, 32, 255, 733};
      for (size_t at = 0, block = 0; at < kFrames; ++block) {
        const uint32_t length = in_blocks ? std::min<uint32_t>(kBlockLengths[block % 5], kFrames - at) : 1;
        if (in_blocks) {
          on_audio_block(nullptr, &wave[at * 2], length);
        } else {
          on_audio_sample(nullptr, wave[at * 2], wave[at * 2 + 1]);
        }
        at += length;
      }
      EXPECT_EQ(g_audio_samples_written, kFrames);
      // Publishing goes by batches and not by calls: 8192 / 32 = 256 publications, whichever way
      // the frames were handed over.
      EXPECT_EQ(g_audio_write_publications, kFrames / QV_AUDIO_PUBLISH_BATCH);
      publish_audio_write_batch();
      // The device needs time to play what is left, so this waits up to 200 * 5 ms, one second,
      // before the host closes.
      for (int wait = 0; wait < 200 && audio_ring_fill() > 0; ++wait) SDL_Delay(5);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The paused device wrote silence before playback started.
    const std::string bytes = read_text(output);
    const auto* samples = reinterpret_cast<const int16_t*>(bytes.data());
    const size_t count = bytes.size() / 2;
    size_t first = 0;
    while (first < count && samples[first] == 0) ++first;
    ASSERT_GE(count - first, kFrames * 2);
    // An even index means that the silence ended on a whole frame and the first sound is a left
    // sample.
    EXPECT_EQ(first % 2, 0u);
    for (size_t i = 0; i < kFrames * 2; ++i) ASSERT_EQ(samples[first + i], wave[i]) << i / 2;
  }
}

}  // namespace
