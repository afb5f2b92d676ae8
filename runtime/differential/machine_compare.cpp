#include "differential/machine_compare.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "apu/apu.h"
#include "core/context.h"
#include "ppu/ppu.h"

namespace {

template <typename Record>
struct Field {
  const char* name;
  unsigned (*value)(const Record&);
};

// The context's fields in comparison order.
constexpr Field<QVContext> kContextFields[] = {
    {"a", [](const QVContext& c) -> unsigned { return c.a; }},
    {"b", [](const QVContext& c) -> unsigned { return c.b; }},
    {"c", [](const QVContext& c) -> unsigned { return c.c; }},
    {"d", [](const QVContext& c) -> unsigned { return c.d; }},
    {"e", [](const QVContext& c) -> unsigned { return c.e; }},
    {"h", [](const QVContext& c) -> unsigned { return c.h; }},
    {"l", [](const QVContext& c) -> unsigned { return c.l; }},
    {"sp", [](const QVContext& c) -> unsigned { return c.sp; }},
    {"pc", [](const QVContext& c) -> unsigned { return c.pc; }},
    {"f_z", [](const QVContext& c) -> unsigned { return c.f_z; }},
    {"f_n", [](const QVContext& c) -> unsigned { return c.f_n; }},
    {"f_h", [](const QVContext& c) -> unsigned { return c.f_h; }},
    {"f_c", [](const QVContext& c) -> unsigned { return c.f_c; }},
    {"ime", [](const QVContext& c) -> unsigned { return c.ime; }},
    {"ime_pending", [](const QVContext& c) -> unsigned { return c.ime_pending; }},
    {"halted", [](const QVContext& c) -> unsigned { return c.halted; }},
    {"stopped", [](const QVContext& c) -> unsigned { return c.stopped; }},
    {"stop_mode_active", [](const QVContext& c) -> unsigned { return c.stop_mode_active; }},
    {"halt_bug", [](const QVContext& c) -> unsigned { return c.halt_bug; }},
    {"kqv_double_speed", [](const QVContext& c) -> unsigned { return c.kqv_double_speed; }},
    {"kqv_system_cycle_remainder", [](const QVContext& c) -> unsigned { return c.kqv_system_cycle_remainder; }},
    {"rom_bank", [](const QVContext& c) -> unsigned { return c.rom_bank; }},
    {"ram_bank", [](const QVContext& c) -> unsigned { return c.ram_bank; }},
    {"wram_bank", [](const QVContext& c) -> unsigned { return c.wram_bank; }},
    {"vram_bank", [](const QVContext& c) -> unsigned { return c.vram_bank; }},
    {"config.model", [](const QVContext& c) -> unsigned { return static_cast<unsigned>(c.config.model); }},
    {"config.kqv_compatibility_mode", [](const QVContext& c) -> unsigned { return c.config.kqv_compatibility_mode; }},
    {"pxr_type", [](const QVContext& c) -> unsigned { return c.pxr_type; }},
    {"ram_enabled", [](const QVContext& c) -> unsigned { return c.ram_enabled; }},
    {"pxr_mode", [](const QVContext& c) -> unsigned { return c.pxr_mode; }},
    {"rom_bank_upper", [](const QVContext& c) -> unsigned { return c.rom_bank_upper; }},
    {"rtc_mode", [](const QVContext& c) -> unsigned { return c.rtc_mode; }},
    {"rtc_reg", [](const QVContext& c) -> unsigned { return c.rtc_reg; }},
    {"cycles", [](const QVContext& c) -> unsigned { return c.cycles; }},
    {"frame_cycles", [](const QVContext& c) -> unsigned { return c.frame_cycles; }},
    {"last_sync_cycles", [](const QVContext& c) -> unsigned { return c.last_sync_cycles; }},
    {"frame_done", [](const QVContext& c) -> unsigned { return c.frame_done; }},
    {"div_counter", [](const QVContext& c) -> unsigned { return c.div_counter; }},
    {"last_joypad", [](const QVContext& c) -> unsigned { return c.last_joypad; }},
    {"dma.active", [](const QVContext& c) -> unsigned { return c.dma.active; }},
    {"dma.source_high", [](const QVContext& c) -> unsigned { return c.dma.source_high; }},
    {"dma.active_source_high", [](const QVContext& c) -> unsigned { return c.dma.active_source_high; }},
    {"dma.progress", [](const QVContext& c) -> unsigned { return c.dma.progress; }},
    {"dma.cycles_remaining", [](const QVContext& c) -> unsigned { return c.dma.cycles_remaining; }},
    {"hdma.source", [](const QVContext& c) -> unsigned { return c.hdma.source; }},
    {"hdma.dest", [](const QVContext& c) -> unsigned { return c.hdma.dest; }},
    {"hdma.blocks_remaining", [](const QVContext& c) -> unsigned { return c.hdma.blocks_remaining; }},
    {"hdma.active", [](const QVContext& c) -> unsigned { return c.hdma.active; }},
    {"hdma.hblank_mode", [](const QVContext& c) -> unsigned { return c.hdma.hblank_mode; }},
    {"rtc.s", [](const QVContext& c) -> unsigned { return c.rtc.s; }},
    {"rtc.m", [](const QVContext& c) -> unsigned { return c.rtc.m; }},
    {"rtc.h", [](const QVContext& c) -> unsigned { return c.rtc.h; }},
    {"rtc.dl", [](const QVContext& c) -> unsigned { return c.rtc.dl; }},
    {"rtc.dh", [](const QVContext& c) -> unsigned { return c.rtc.dh; }},
    {"rtc.latched_s", [](const QVContext& c) -> unsigned { return c.rtc.latched_s; }},
    {"rtc.latched_m", [](const QVContext& c) -> unsigned { return c.rtc.latched_m; }},
    {"rtc.latched_h", [](const QVContext& c) -> unsigned { return c.rtc.latched_h; }},
    {"rtc.latched_dl", [](const QVContext& c) -> unsigned { return c.rtc.latched_dl; }},
    {"rtc.latched_dh", [](const QVContext& c) -> unsigned { return c.rtc.latched_dh; }},
    {"rtc.latch_state", [](const QVContext& c) -> unsigned { return c.rtc.latch_state; }},
};

constexpr Field<QVPpu> kPpuFields[] = {
    {"lcdc", [](const QVPpu& p) -> unsigned { return p.lcdc; }},
    {"stat", [](const QVPpu& p) -> unsigned { return p.stat; }},
    {"scy", [](const QVPpu& p) -> unsigned { return p.scy; }},
    {"scx", [](const QVPpu& p) -> unsigned { return p.scx; }},
    {"ly", [](const QVPpu& p) -> unsigned { return p.ly; }},
    {"lyc", [](const QVPpu& p) -> unsigned { return p.lyc; }},
    {"dma", [](const QVPpu& p) -> unsigned { return p.dma; }},
    {"bgp", [](const QVPpu& p) -> unsigned { return p.bgp; }},
    {"obp0", [](const QVPpu& p) -> unsigned { return p.obp0; }},
    {"obp1", [](const QVPpu& p) -> unsigned { return p.obp1; }},
    {"wy", [](const QVPpu& p) -> unsigned { return p.wy; }},
    {"wx", [](const QVPpu& p) -> unsigned { return p.wx; }},
    {"bgpi", [](const QVPpu& p) -> unsigned { return p.bgpi; }},
    {"obpi", [](const QVPpu& p) -> unsigned { return p.obpi; }},
    {"opri", [](const QVPpu& p) -> unsigned { return p.opri; }},
    {"stat_irq_state", [](const QVPpu& p) -> unsigned { return p.stat_irq_state; }},
    {"mode", [](const QVPpu& p) -> unsigned { return p.mode; }},
    {"mode_cycles", [](const QVPpu& p) -> unsigned { return p.mode_cycles; }},
    {"window_line", [](const QVPpu& p) -> unsigned { return p.window_line; }},
    {"window_triggered", [](const QVPpu& p) -> unsigned { return p.window_triggered; }},
    {"frame_ready", [](const QVPpu& p) -> unsigned { return p.frame_ready; }},
};

template <typename Record, size_t N>
bool fields_match(const Field<Record> (&fields)[N], const Record& a, const Record& b, const char* format,
                  char* message) {
  for (const Field<Record>& field : fields) {
    const unsigned left = field.value(a);
    const unsigned right = field.value(b);
    if (left == right) continue;
    std::snprintf(message, QV_DIFF_MESSAGE_SIZE, format, field.name, left, right);
    return false;
  }
  return true;
}

bool context_fields_match(const QVContext& a, const QVContext& b, char* message) {
  if (!fields_match(kContextFields, a, b, "%s mismatch: %u != %u", message)) return false;
  if (a.rtc.last_time != b.rtc.last_time) {
    std::snprintf(message, QV_DIFF_MESSAGE_SIZE, "%s mismatch: %llu != %llu", "rtc.last_time",
                  static_cast<unsigned long long>(a.rtc.last_time), static_cast<unsigned long long>(b.rtc.last_time));
    return false;
  }
  if (a.rtc.active != b.rtc.active) {
    std::snprintf(message, QV_DIFF_MESSAGE_SIZE, "%s mismatch: %u != %u", "rtc.active", a.rtc.active, b.rtc.active);
    return false;
  }
  return true;
}

bool ppu_buffers_match(const QVPpu& a, const QVPpu& b, char* message) {
  return qv_diff_compare_region("PPU framebuffer", a.framebuffer, b.framebuffer, sizeof(a.framebuffer), message) &&
         qv_diff_compare_region("PPU color framebuffer", a.color_framebuffer, b.color_framebuffer,
                                sizeof(a.color_framebuffer), message) &&
         qv_diff_compare_region("PPU BG palette RAM", a.bg_palette_ram, b.bg_palette_ram, sizeof(a.bg_palette_ram),
                                message) &&
         qv_diff_compare_region("PPU OBJ palette RAM", a.obj_palette_ram, b.obj_palette_ram,
                                sizeof(a.obj_palette_ram), message) &&
         qv_diff_compare_region("PPU RGB framebuffer", a.rgb_framebuffer, b.rgb_framebuffer,
                                sizeof(a.rgb_framebuffer), message);
}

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

bool memory_matches(const QVContext& a, const QVContext& b, char* message) {
  if (a.eram_size != b.eram_size) {
    std::snprintf(message, QV_DIFF_MESSAGE_SIZE, "eram_size mismatch: %zu != %zu", static_cast<size_t>(a.eram_size),
                  static_cast<size_t>(b.eram_size));
    return false;
  }
  return qv_diff_compare_region("WRAM", a.wram, b.wram, QV_WRAM_SIZE, message) &&
         qv_diff_compare_region("VRAM", a.vram, b.vram, QV_VRAM_SIZE, message) &&
         qv_diff_compare_region("OAM", a.oam, b.oam, QV_OAM_SIZE, message) &&
         qv_diff_compare_region("HRAM", a.hram, b.hram, QV_HRAM_SIZE, message) &&
         qv_diff_compare_region("IO", a.io, b.io, QV_IO_SIZE, message) &&
         (a.eram_size == 0 || qv_diff_compare_region("ERAM", a.eram, b.eram, a.eram_size, message));
}

}  // namespace

bool qv_diff_compare_region(const char* name, const void* a, const void* b, size_t size, char* message) {
  if (!a && !b) return true;
  if (!a || !b) {
    std::snprintf(message, QV_DIFF_MESSAGE_SIZE, "%s presence mismatch", name);
    return false;
  }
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

bool qv_diff_compare_ppu(const QVContext* a, const QVContext* b, bool compare_buffers, char* message) {
  if (!a->ppu && !b->ppu) return true;
  if (!a->ppu || !b->ppu) {
    std::snprintf(message, QV_DIFF_MESSAGE_SIZE, "PPU presence mismatch");
    return false;
  }
  if (!fields_match(kPpuFields, *a->ppu, *b->ppu, "PPU field %s mismatch: %u != %u", message)) return false;
  return !compare_buffers || ppu_buffers_match(*a->ppu, *b->ppu, message);
}

bool qv_diff_compare_machines(const QVContext* translated, const QVContext* interpreted, bool compare_memory, char* message) {
  return context_fields_match(*translated, *interpreted, message) &&
         qv_diff_compare_ppu(translated, interpreted, compare_memory, message) &&
         audio_matches(*translated, *interpreted, message) &&
         (!compare_memory || memory_matches(*translated, *interpreted, message));
}
