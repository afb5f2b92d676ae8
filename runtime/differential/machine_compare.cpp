/*
 * Compares two machines in two ways that share the same tables. The describing way walks fields,
 * PPU, audio and memory in a fixed order and stops at the first difference with a message. The
 * quick way gives only a yes or no and can limit the large areas to the spans listed in the write
 * records. Both check fields through masks built at compile time from the field tables, so adding
 * a table row extends both. The cartridge RAM sizes have to be found equal before its bytes are
 * compared, because one side's size then serves for both.
 */
#include "differential/machine_compare.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "apu/apu.h"
#include "core/context.h"
#include "core/write_record.h"
#include "ppu/ppu.h"

namespace {

// A compared field, named by its path in the record, where it lies there.
struct Field {
  const char* name;
  uint32_t offset;
  uint32_t size;
};

// The path as written becomes the name in messages, nested ones such as "dma.active" included. The
// null pointer is only an operand of sizeof and is never dereferenced.
#define QV_FIELD(Record, path) Field{#path, offsetof(Record, path), sizeof(static_cast<Record*>(nullptr)->path)}
#define QV_CONTEXT_FIELD(path) QV_FIELD(QVContext, path)
#define QV_PPU_FIELD(path) QV_FIELD(QVPpu, path)

// The context's fields in comparison order.
constexpr Field kContextFields[] = {
    QV_CONTEXT_FIELD(a),
    QV_CONTEXT_FIELD(b),
    QV_CONTEXT_FIELD(c),
    QV_CONTEXT_FIELD(d),
    QV_CONTEXT_FIELD(e),
    QV_CONTEXT_FIELD(h),
    QV_CONTEXT_FIELD(l),
    QV_CONTEXT_FIELD(sp),
    QV_CONTEXT_FIELD(pc),
    QV_CONTEXT_FIELD(f_z),
    QV_CONTEXT_FIELD(f_n),
    QV_CONTEXT_FIELD(f_h),
    QV_CONTEXT_FIELD(f_c),
    QV_CONTEXT_FIELD(ime),
    QV_CONTEXT_FIELD(ime_pending),
    QV_CONTEXT_FIELD(halted),
    QV_CONTEXT_FIELD(stopped),
    QV_CONTEXT_FIELD(stop_mode_active),
    QV_CONTEXT_FIELD(halt_bug),
    QV_CONTEXT_FIELD(kqv_double_speed),
    QV_CONTEXT_FIELD(kqv_system_cycle_remainder),
    QV_CONTEXT_FIELD(rom_bank),
    QV_CONTEXT_FIELD(ram_bank),
    QV_CONTEXT_FIELD(wram_bank),
    QV_CONTEXT_FIELD(vram_bank),
    QV_CONTEXT_FIELD(config.model),
    QV_CONTEXT_FIELD(config.kqv_compatibility_mode),
    QV_CONTEXT_FIELD(pxr_type),
    QV_CONTEXT_FIELD(ram_enabled),
    QV_CONTEXT_FIELD(pxr_mode),
    QV_CONTEXT_FIELD(rom_bank_upper),
    QV_CONTEXT_FIELD(rtc_mode),
    QV_CONTEXT_FIELD(rtc_reg),
    QV_CONTEXT_FIELD(cycles),
    QV_CONTEXT_FIELD(frame_cycles),
    QV_CONTEXT_FIELD(last_sync_cycles),
    QV_CONTEXT_FIELD(frame_done),
    QV_CONTEXT_FIELD(div_counter),
    QV_CONTEXT_FIELD(last_joypad),
    QV_CONTEXT_FIELD(dma.active),
    QV_CONTEXT_FIELD(dma.source_high),
    QV_CONTEXT_FIELD(dma.active_source_high),
    QV_CONTEXT_FIELD(dma.progress),
    QV_CONTEXT_FIELD(dma.cycles_remaining),
    QV_CONTEXT_FIELD(hdma.source),
    QV_CONTEXT_FIELD(hdma.dest),
    QV_CONTEXT_FIELD(hdma.blocks_remaining),
    QV_CONTEXT_FIELD(hdma.active),
    QV_CONTEXT_FIELD(hdma.hblank_mode),
    QV_CONTEXT_FIELD(rtc.s),
    QV_CONTEXT_FIELD(rtc.m),
    QV_CONTEXT_FIELD(rtc.h),
    QV_CONTEXT_FIELD(rtc.dl),
    QV_CONTEXT_FIELD(rtc.dh),
    QV_CONTEXT_FIELD(rtc.latched_s),
    QV_CONTEXT_FIELD(rtc.latched_m),
    QV_CONTEXT_FIELD(rtc.latched_h),
    QV_CONTEXT_FIELD(rtc.latched_dl),
    QV_CONTEXT_FIELD(rtc.latched_dh),
    QV_CONTEXT_FIELD(rtc.latch_state),
    QV_CONTEXT_FIELD(rtc.last_time),
    QV_CONTEXT_FIELD(rtc.active),
};

// As with the context's table, the order here decides which of several differing fields is
// reported; it has no effect on whether a difference is found.
constexpr Field kPpuFields[] = {
    QV_PPU_FIELD(lcdc),           QV_PPU_FIELD(stat),           QV_PPU_FIELD(scy),         QV_PPU_FIELD(scx),
    QV_PPU_FIELD(ly),             QV_PPU_FIELD(lyc),            QV_PPU_FIELD(dma),         QV_PPU_FIELD(bgp),
    QV_PPU_FIELD(obp0),           QV_PPU_FIELD(obp1),           QV_PPU_FIELD(wy),          QV_PPU_FIELD(wx),
    QV_PPU_FIELD(bgpi),           QV_PPU_FIELD(obpi),           QV_PPU_FIELD(opri),        QV_PPU_FIELD(stat_irq_state),
    QV_PPU_FIELD(mode),           QV_PPU_FIELD(mode_cycles),    QV_PPU_FIELD(window_line), QV_PPU_FIELD(window_triggered),
    QV_PPU_FIELD(frame_ready),
};

#undef QV_PPU_FIELD
#undef QV_CONTEXT_FIELD
#undef QV_FIELD

// Starting from zero lets a field narrower than 8 bytes fill the low end and leave the rest clear.
// A field larger than 8 bytes would overrun the value, so the tables may hold only scalars up to
// that size.
uint64_t field_value(const Field& field, const void* record) {
  uint64_t value = 0;
  std::memcpy(&value, static_cast<const uint8_t*>(record) + field.offset, field.size);  // little-endian
  return value;
}

// An aligned 8-byte word of a record with the bits of the fields in it.
struct MaskedWord {
  uint32_t offset;
  uint64_t mask;
};

// The offsets of the words that a table's fields touch, in address order.
template <size_t N>
struct WordOffsets {
  std::array<uint32_t, 2 * N> offsets{};  // a field of up to 8 bytes touches at most two words
  size_t count = 0;
};

// Runs at compile time to find how many words a table needs. A field at offset 6 of size 4 starts
// in word 0 and ends in word 8, so both are added. Words already listed by a neighbouring field
// are not repeated.
template <size_t N>
constexpr WordOffsets<N> word_offsets(const Field (&fields)[N]) {
  WordOffsets<N> words;
  for (const Field& field : fields) {
    for (uint32_t word = field.offset & ~7u; word < field.offset + field.size; word += 8) {
      if (std::find(words.offsets.begin(), words.offsets.begin() + words.count, word) ==
          words.offsets.begin() + words.count) {
        words.offsets[words.count++] = word;
      }
    }
  }
  // Tables are in reporting order, not address order, so the words are sorted here. Only the
  // filled part is sorted; the unused zeros behind it would otherwise move to the front.
  std::sort(words.offsets.begin(), words.offsets.begin() + words.count);
  return words;
}

// The words that hold a table's fields, in address order, each with the bits
// of its fields set: a comparison of the whole table is a few masked word
// compares, and the table itself only names the difference.
template <size_t Words, size_t N>
constexpr std::array<MaskedWord, Words> masked_words(const Field (&fields)[N]) {
  const WordOffsets<N> offsets = word_offsets(fields);
  std::array<MaskedWord, Words> words{};
  for (size_t i = 0; i < Words; ++i) {
    words[i].offset = offsets.offsets[i];
    for (const Field& field : fields) {
      for (uint32_t at = field.offset; at < field.offset + field.size; ++at) {
        if (at >= words[i].offset && at < words[i].offset + 8) {
          // Byte k of a word is its bits 8k to 8k+7 on a little-endian machine. The field at
          // offset 6 of size 4 sets FFFF000000000000 in word 0 and FFFF in word 8. Padding and
          // fields left out of the table keep zero bits and so cannot cause a difference.
          words[i].mask |= uint64_t{0xFF} << 8 * (at - words[i].offset);
        }
      }
    }
  }
  return words;
}

// Records are 8-byte aligned and a multiple of 8 bytes long, so every word lies inside.
static_assert(alignof(QVContext) == 8 && sizeof(QVContext) % 8 == 0);
static_assert(alignof(QVPpu) == 8 && sizeof(QVPpu) % 8 == 0);
// The offsets are computed once for the array's length and again to fill it, since the length has
// to be a constant before the array type exists.
constexpr auto kContextWords = masked_words<word_offsets(kContextFields).count>(kContextFields);
constexpr auto kPpuWords = masked_words<word_offsets(kPpuFields).count>(kPpuFields);

template <size_t Words>
bool words_match(const std::array<MaskedWord, Words>& words, const void* a, const void* b) {
  // Differences are gathered with OR and tested once at the end, so the loop has no early exit and
  // a step that matches, the usual case, costs no branch per word.
  uint64_t differences = 0;
#pragma GCC unroll 64
  for (const MaskedWord& word : words) {
    uint64_t left;
    uint64_t right;
    std::memcpy(&left, static_cast<const uint8_t*>(a) + word.offset, sizeof left);
    std::memcpy(&right, static_cast<const uint8_t*>(b) + word.offset, sizeof right);
    differences |= (left ^ right) & word.mask;
  }
  return differences == 0;
}

// The first field of the table that differs, in the table's order, as
// "<prefix><name> mismatch: <a> != <b>"; true when none does.
template <size_t N, size_t Words>
bool fields_match(const Field (&fields)[N], const std::array<MaskedWord, Words>& words, const void* a, const void* b,
                  const char* prefix, char* message) {
  // The masks cover exactly the bytes of the table's fields, so when this check fails the loop
  // below finds a field to name.
  if (words_match(words, a, b)) return true;
  for (const Field& field : fields) {
    const uint64_t left = field_value(field, a);
    const uint64_t right = field_value(field, b);
    if (left == right) continue;
    // Only 8-byte fields need the long format; the value of a narrower one fits in an unsigned int
    // without loss.
    if (field.size == sizeof(uint64_t)) {
      std::snprintf(message, QV_DIFF_MESSAGE_SIZE, "%s%s mismatch: %llu != %llu", prefix, field.name,
                    static_cast<unsigned long long>(left), static_cast<unsigned long long>(right));
    } else {
      std::snprintf(message, QV_DIFF_MESSAGE_SIZE, "%s%s mismatch: %u != %u", prefix, field.name,
                    static_cast<unsigned>(left), static_cast<unsigned>(right));
    }
    return false;
  }
  return true;
}

// One of the PPU's frame buffers: its name, where it lies and its bytes per pixel.
struct FrameBuffer {
  const char* name;
  size_t offset;
  size_t pixel_size;
};

// ppu_buffers_match picks these by index, so their order matters there; the quick check simply
// goes through all of them.
constexpr FrameBuffer kFrameBuffers[] = {
    {"PPU framebuffer", offsetof(QVPpu, framebuffer), sizeof(QVPpu::framebuffer[0])},
    {"PPU color framebuffer", offsetof(QVPpu, color_framebuffer), sizeof(QVPpu::color_framebuffer[0])},
    {"PPU RGB framebuffer", offsetof(QVPpu, rgb_framebuffer), sizeof(QVPpu::rgb_framebuffer[0])},
};

const uint8_t* frame_buffer(const QVPpu& ppu, const FrameBuffer& buffer) {
  return reinterpret_cast<const uint8_t*>(&ppu) + buffer.offset;
}

// The palettes are compared before the RGB buffer, so when both differ the message names the
// palette.
bool ppu_buffers_match(const QVPpu& a, const QVPpu& b, char* message) {
  const auto buffer = [&](const FrameBuffer& frame) {
    return qv_diff_compare_region(frame.name, frame_buffer(a, frame), frame_buffer(b, frame),
                                  QV_SCREEN_PIXELS * frame.pixel_size, message);
  };
  return buffer(kFrameBuffers[0]) && buffer(kFrameBuffers[1]) &&
         qv_diff_compare_region("PPU BG palette RAM", a.bg_palette_ram, b.bg_palette_ram, sizeof(a.bg_palette_ram),
                                message) &&
         qv_diff_compare_region("PPU OBJ palette RAM", a.obj_palette_ram, b.obj_palette_ram,
                                sizeof(a.obj_palette_ram), message) &&
         buffer(kFrameBuffers[2]);
}

// Compares the current left and right output samples, not the APU's internal state. Two machines
// without an APU match; one with and one without do not.
bool audio_matches(const QVContext& a, const QVContext& b, char* message) {
  if (!a.apu && !b.apu) return true;
  if (!a.apu || !b.apu) {
    std::snprintf(message, QV_DIFF_MESSAGE_SIZE, "APU presence mismatch");
    return false;
  }
  int16_t left_a, right_a, left_b, right_b;
  qv_audio_get_samples(a.apu, &left_a, &right_a);
  qv_audio_get_samples(b.apu, &left_b, &right_b);
  if (left_a == left_b && right_a == right_b) return true;
  std::snprintf(message, QV_DIFF_MESSAGE_SIZE, "audio sample mismatch: (%d,%d) != (%d,%d)", left_a, right_a, left_b,
                right_b);
  return false;
}

bool eram_sizes_match(const QVContext& a, const QVContext& b, char* message) {
  if (a.eram_size == b.eram_size) return true;
  std::snprintf(message, QV_DIFF_MESSAGE_SIZE, "eram_size mismatch: %zu != %zu", static_cast<size_t>(a.eram_size),
                static_cast<size_t>(b.eram_size));
  return false;
}

// The size check comes first because the last comparison reads a.eram_size bytes from both sides.
// With a size of zero cartridge RAM is not compared at all.
bool memory_matches(const QVContext& a, const QVContext& b, char* message) {
  if (!eram_sizes_match(a, b, message)) return false;
  return qv_diff_compare_region("WRAM", a.wram, b.wram, QV_WRAM_SIZE, message) &&
         qv_diff_compare_region("VRAM", a.vram, b.vram, QV_VRAM_SIZE, message) &&
         qv_diff_compare_region("OAM", a.oam, b.oam, QV_OAM_SIZE, message) &&
         qv_diff_compare_region("HRAM", a.hram, b.hram, QV_HRAM_SIZE, message) &&
         qv_diff_compare_region("IO", a.io, b.io, QV_IO_SIZE, message) &&
         (a.eram_size == 0 || qv_diff_compare_region("ERAM", a.eram, b.eram, a.eram_size, message));
}

// --- The quick check: the same coverage, without a message ---

bool bytes_equal(const void* a, const void* b, size_t size) {
  // Two missing blocks are equal and one missing block is a difference, as in
  // qv_diff_compare_region; memcmp must not be given a null pointer.
  if (!a || !b) return a == b;
  return std::memcmp(a, b, size) == 0;
}

// The bytes of an area that a span covers, cut to the area; null without the area.
struct AreaBytes {
  const uint8_t* a;
  const uint8_t* b;
  size_t unit;  // bytes per offset
  size_t size;  // offsets in the area
};

// Offsets and lengths are in units, and become bytes only after the cut. With 160 offsets of 4
// bytes, a span at 150 of length 20 is cut to 10 and compares 40 bytes from byte 600.
bool span_bytes_equal(const AreaBytes& area, const QVWrittenSpan& span) {
  // Has to precede the subtraction below, which would wrap around for a span that starts past the
  // end.
  if (span.offset >= area.size) return true;
  const size_t length = std::min<size_t>(span.length, area.size - span.offset);
  const size_t at = span.offset * area.unit;
  return bytes_equal(area.a ? area.a + at : nullptr, area.b ? area.b + at : nullptr, length * area.unit);
}

bool span_agrees(const QVContext& a, const QVContext& b, const QVWrittenSpan& span) {
  switch (span.area) {
    case QVRecordedArea::wram: return span_bytes_equal({a.wram, b.wram, 1, QV_WRAM_SIZE}, span);
    case QVRecordedArea::vram: return span_bytes_equal({a.vram, b.vram, 1, QV_VRAM_SIZE}, span);
    // One size serves both sides here; qv_diff_machines_agree reaches this only after
    // small_areas_agree has found the sizes equal.
    case QVRecordedArea::eram: return span_bytes_equal({a.eram, b.eram, 1, a.eram_size}, span);
    // A frame span counts pixels, so the same span is checked in all three buffers, each scaled by
    // its own pixel size.
    case QVRecordedArea::frame:
      if (!a.ppu || !b.ppu) return true;  // the PPU's presence is compared on its own
      for (const FrameBuffer& buffer : kFrameBuffers) {
        if (!span_bytes_equal({frame_buffer(*a.ppu, buffer), frame_buffer(*b.ppu, buffer), buffer.pixel_size,
                               QV_SCREEN_PIXELS},
                              span)) {
          return false;
        }
      }
      return true;
  }
  // A value outside the known areas counts as a disagreement, so it cannot pass unchecked.
  return false;
}

bool record_agrees(const QVContext& a, const QVContext& b, const QVWriteRecord& record) {
  for (uint32_t i = 0; i < record.count; ++i) {
    if (!span_agrees(a, b, record.spans[i])) return false;
  }
  return true;
}

// Used when the records can't narrow the search. It reads a.eram_size bytes of cartridge RAM from
// both sides, so the sizes must already be known to match.
bool large_areas_agree(const QVContext& a, const QVContext& b) {
  if (!bytes_equal(a.wram, b.wram, QV_WRAM_SIZE) || !bytes_equal(a.vram, b.vram, QV_VRAM_SIZE) ||
      !bytes_equal(a.eram, b.eram, a.eram_size)) {
    return false;
  }
  if (!a.ppu || !b.ppu) return true;
  for (const FrameBuffer& buffer : kFrameBuffers) {
    if (!bytes_equal(frame_buffer(*a.ppu, buffer), frame_buffer(*b.ppu, buffer), QV_SCREEN_PIXELS * buffer.pixel_size)) {
      return false;
    }
  }
  return true;
}

// These areas are compared whole on every call, so writes to them need no record. The size test up
// front is also what the cartridge RAM comparisons that follow rely on.
bool small_areas_agree(const QVContext& a, const QVContext& b) {
  if (a.eram_size != b.eram_size) return false;
  if (!bytes_equal(a.oam, b.oam, QV_OAM_SIZE) || !bytes_equal(a.hram, b.hram, QV_HRAM_SIZE) ||
      !bytes_equal(a.io, b.io, QV_IO_SIZE)) {
    return false;
  }
  if (!a.ppu || !b.ppu) return true;
  return bytes_equal(a.ppu->bg_palette_ram, b.ppu->bg_palette_ram, sizeof(a.ppu->bg_palette_ram)) &&
         bytes_equal(a.ppu->obj_palette_ram, b.ppu->obj_palette_ram, sizeof(a.ppu->obj_palette_ram));
}

bool fields_agree(const QVContext& a, const QVContext& b) {
  if (!words_match(kContextWords, &a, &b)) return false;
  if (!a.ppu || !b.ppu) {
    // Inside this branch at least one PPU is missing, so finding either one present means the
    // machines differ.
    if (a.ppu || b.ppu) return false;
  } else if (!words_match(kPpuWords, a.ppu, b.ppu)) {
    return false;
  }
  // The audio check is shared with the describing comparison; its message is written here and
  // dropped.
  char unused[QV_DIFF_MESSAGE_SIZE];
  return audio_matches(a, b, unused);
}

}  // namespace

bool qv_diff_compare_region(const char* name, const void* a, const void* b, size_t size, char* message) {
  if (!a && !b) return true;
  if (!a || !b) {
    std::snprintf(message, QV_DIFF_MESSAGE_SIZE, "%s presence mismatch", name);
    return false;
  }
  // The fast test settles the common case, and the byte loop runs only to locate the first
  // difference. The bytes are printed in argument order, a before b.
  if (std::memcmp(a, b, size) == 0) return true;
  const auto* left = static_cast<const uint8_t*>(a);
  const auto* right = static_cast<const uint8_t*>(b);
  for (size_t offset = 0; offset < size; ++offset) {
    if (left[offset] == right[offset]) continue;
    std::snprintf(message, QV_DIFF_MESSAGE_SIZE, "%s mismatch at offset 0x%zX: %02X != %02X", name, offset,
                  left[offset], right[offset]);
    return false;
  }
  return true;
}

// Registers are compared before buffers, so a differing register is named rather than the pixels
// it may have changed. Without compare_buffers the palettes are skipped along with the frame
// buffers.
bool qv_diff_compare_ppu(const QVContext* a, const QVContext* b, bool compare_buffers, char* message) {
  if (!a->ppu && !b->ppu) return true;
  if (!a->ppu || !b->ppu) {
    std::snprintf(message, QV_DIFF_MESSAGE_SIZE, "PPU presence mismatch");
    return false;
  }
  if (!fields_match(kPpuFields, kPpuWords, a->ppu, b->ppu, "PPU field ", message)) return false;
  return !compare_buffers || ppu_buffers_match(*a->ppu, *b->ppu, message);
}

// The chain stops at the first failure, so the message is written once and describes the earliest
// difference in this order. Without compare_memory the fields, the PPU's registers and the audio
// sample are still compared.
bool qv_diff_compare_machines(const QVContext* translated, const QVContext* interpreted, bool compare_memory,
                              char* message) {
  return fields_match(kContextFields, kContextWords, translated, interpreted, "", message) &&
         qv_diff_compare_ppu(translated, interpreted, compare_memory, message) &&
         audio_matches(*translated, *interpreted, message) &&
         (!compare_memory || memory_matches(*translated, *interpreted, message));
}

bool qv_diff_machines_agree(const QVContext* a, const QVContext* b, bool compare_memory, const QVWriteRecord* written_a,
                            const QVWriteRecord* written_b) {
  // Cheapest checks first: a differing register ends the comparison before memory is touched.
  if (!fields_agree(*a, *b)) return false;
  if (!compare_memory) return true;
  if (!small_areas_agree(*a, *b)) return false;
  // An overflowed record may lack some writes, so its spans can't stand for the whole step.
  if (!written_a || !written_b || written_a->overflowed || written_b->overflowed) return large_areas_agree(*a, *b);
  // Both records are needed, because a write made by one side alone is listed only there. If only
  // the first machine writes WRAM offset 10, the second's record says nothing about it, yet the
  // bytes may now differ.
  return record_agrees(*a, *b, *written_a) && record_agrees(*a, *b, *written_b);
}
