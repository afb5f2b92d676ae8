#pragma once
// The PPU: the emulated LCD controller. Its record is a savestate format, so the
// layout (offsets, widths and padding) is fixed and checked below.

#include <cstddef>
#include <cstdint>

struct QVContext;

constexpr int QV_SCREEN_WIDTH = 160;
constexpr int QV_SCREEN_HEIGHT = 144;
constexpr int QV_SCREEN_PIXELS = QV_SCREEN_WIDTH * QV_SCREEN_HEIGHT;
constexpr int QV_MAX_LINE_SPRITES = 10;
constexpr int QV_OAM_ENTRIES = 40;
constexpr uint8_t QV_SPRITE_HEIGHT = 8;
constexpr uint8_t QV_TALL_SPRITE_HEIGHT = 16;

// Lines of a frame and dots of a line.
constexpr uint32_t QV_DOTS_PER_LINE = 456;
constexpr uint32_t QV_OAM_SCAN_DOTS = 80;
constexpr uint8_t QV_LAST_VISIBLE_LINE = 143;
constexpr uint8_t QV_FIRST_VBLANK_LINE = 144;
constexpr uint8_t QV_LAST_LINE = 153;
constexpr uint32_t QV_DOTS_PER_FRAME = QV_DOTS_PER_LINE * (QV_LAST_LINE + 1);  // 70224

// Internal modes.
constexpr uint32_t QV_PPU_HBLANK = 0;
constexpr uint32_t QV_PPU_VBLANK = 1;
constexpr uint32_t QV_PPU_OAM_SCAN = 2;
constexpr uint32_t QV_PPU_DRAWING = 3;

// The PPU keeps its fields within these ranges, and a stored record must meet
// them too (ppu_record_in_range): `mode` at most QV_PPU_DRAWING; `line` and `ly`
// at most QV_LAST_LINE, and at most QV_LAST_VISIBLE_LINE in modes 2 and 3;
// `pixel_x` at most QV_SCREEN_WIDTH; `sprite_count` at most QV_MAX_LINE_SPRITES;
// every `sprite_oam_index` below QV_OAM_ENTRIES; `sprite_height`
// QV_SPRITE_HEIGHT or QV_TALL_SPRITE_HEIGHT; the four window flags 0 or 1.
// Where a field out of range could index past an array or stall the tick loop,
// its use is guarded as well.

struct QVPpu {
  uint8_t lcdc;
  uint8_t stat;
  uint8_t scy;
  uint8_t scx;
  uint8_t ly;    // as the CPU reads it
  uint8_t line;  // the line being processed, 0-153
  uint8_t lyc;
  uint8_t dma;
  uint8_t bgp;
  uint8_t obp0;
  uint8_t obp1;
  uint8_t wy;
  uint8_t wx;
  uint8_t bgpi;  // bit 7 auto-increment, bits 0-5 index
  uint8_t obpi;
  uint8_t opri;  // bit 0: sprites rank by X coordinate
  uint8_t line_latch[8];  // lcdc, scy, scx, bgp, obp0, obp1, wy, wx at the start of mode 3
  uint8_t stat_irq_state;
  uint8_t reserved_25[3];
  uint32_t mode;          // QV_PPU_HBLANK to QV_PPU_DRAWING
  uint8_t visible_mode;  // the mode STAT shows
  uint8_t irq_mode;      // the mode whose STAT source is live
  uint8_t vblank_oam_source;
  uint8_t startup_phase;  // first line after LCD on: 0 none, 1 before, 2 during, 3 after drawing
  uint32_t mode_cycles;   // dots spent in the current mode
  uint16_t mode3_dots;
  uint16_t hblank_dots;
  uint16_t pixel_x;  // the next pixel of the line, 0 to QV_SCREEN_WIDTH
  uint8_t fetch_delay;
  uint8_t stall_dots;
  uint8_t sprite_count;                           // at most QV_MAX_LINE_SPRITES
  uint8_t sprite_oam_index[QV_MAX_LINE_SPRITES];  // each below QV_OAM_ENTRIES
  uint8_t sprite_x[QV_MAX_LINE_SPRITES];
  uint8_t sprite_y[QV_MAX_LINE_SPRITES];
  uint8_t sprite_height;  // QV_SPRITE_HEIGHT or QV_TALL_SPRITE_HEIGHT
  uint16_t sprites_fetched;
  uint8_t reserved_82[6];
  uint64_t penalty_tiles;
  uint8_t window_line;
  uint8_t window_triggered;  // the four window flags: 0 or 1
  uint8_t window_y_matched;
  uint8_t window_active;
  uint8_t window_used;
  uint8_t window_x;
  uint8_t framebuffer[QV_SCREEN_PIXELS];         // colour index or shade per pixel
  uint16_t color_framebuffer[QV_SCREEN_PIXELS];  // RGB555
  uint8_t reserved_69222[2];
  uint32_t rgb_framebuffer[QV_SCREEN_PIXELS];  // ARGB8888
  uint8_t bg_palette_ram[64];
  uint8_t obj_palette_ram[64];
  uint8_t frame_ready;
  uint8_t reserved_161513[7];
};

static_assert(sizeof(QVPpu) == 161520);
static_assert(offsetof(QVPpu, line_latch) == 16);
static_assert(offsetof(QVPpu, stat_irq_state) == 24);
static_assert(offsetof(QVPpu, mode) == 28);
static_assert(offsetof(QVPpu, visible_mode) == 32);
static_assert(offsetof(QVPpu, startup_phase) == 35);
static_assert(offsetof(QVPpu, mode_cycles) == 36);
static_assert(offsetof(QVPpu, mode3_dots) == 40);
static_assert(offsetof(QVPpu, hblank_dots) == 42);
static_assert(offsetof(QVPpu, pixel_x) == 44);
static_assert(offsetof(QVPpu, fetch_delay) == 46);
static_assert(offsetof(QVPpu, sprite_count) == 48);
static_assert(offsetof(QVPpu, sprite_oam_index) == 49);
static_assert(offsetof(QVPpu, sprite_x) == 59);
static_assert(offsetof(QVPpu, sprite_y) == 69);
static_assert(offsetof(QVPpu, sprite_height) == 79);
static_assert(offsetof(QVPpu, sprites_fetched) == 80);
static_assert(offsetof(QVPpu, penalty_tiles) == 88);
static_assert(offsetof(QVPpu, window_line) == 96);
static_assert(offsetof(QVPpu, window_x) == 101);
static_assert(offsetof(QVPpu, framebuffer) == 102);
static_assert(offsetof(QVPpu, color_framebuffer) == 23142);
static_assert(offsetof(QVPpu, rgb_framebuffer) == 69224);
static_assert(offsetof(QVPpu, bg_palette_ram) == 161384);
static_assert(offsetof(QVPpu, obj_palette_ram) == 161448);
static_assert(offsetof(QVPpu, frame_ready) == 161512);

// The PPU's registers: FF40-FF4B and the colour palette ports FF68-FF6B. FF46
// reads as one of them; writing it starts the OAM DMA.
inline bool ppu_is_register(uint16_t address) {
  return (address >= 0xFF40 && address <= 0xFF4B) || (address >= 0xFF68 && address <= 0xFF6B);
}

// Whether a stored record keeps the ranges above.
bool ppu_record_in_range(const QVPpu* ppu);

void ppu_init(QVPpu* ppu);
void ppu_reset(QVPpu* ppu, QVContext* ctx);  // ctx may be null
void ppu_tick(QVPpu* ppu, QVContext* ctx, uint32_t dots);
// Dots until the PPU next does what the rest of the machine sees without
// bringing it up to date first: a STAT line evaluation (with a change of LY or
// of the interrupt sources), an interrupt request, the end of mode 3 (HDMA, the
// trace) or of the frame. Until then it only counts dots, draws and changes the
// mode STAT shows. In mode 3 it counts only the delays and a dot a pixel, which
// may be fewer than are left: the halted CPU steps by it, and in the benchmark
// setting what it does hangs on those steps. At least 1; QV_PPU_NO_EVENT while
// the LCD is off.
constexpr uint32_t QV_PPU_NO_EVENT = 0xFFFFFFFF;
uint32_t ppu_dots_to_next_event(const QVPpu* ppu, const QVContext* ctx);
// Dots until the PPU next does what the rest of the machine sees even without
// bringing it up to date: with no STAT interrupt source enabled, no HBlank HDMA
// armed and no PPU trace, only the start of VBlank (its interrupt, the finished
// frame) is seen so; LY, STAT and the drawing are seen through accesses that
// bring the PPU up to date first. Otherwise the next event, in mode 3 its end
// worked out from the window and the sprites selected for the line, with the
// registers as they are: a register write asks for it anew.
uint32_t ppu_dots_to_next_outside_event(const QVPpu* ppu, const QVContext* ctx);
// Dots from where the PPU stands to the next start of VBlank, at least 1;
// QV_PPU_NO_EVENT for a line or dot that only a stored record can hold.
uint32_t ppu_dots_to_vblank(const QVPpu* ppu);
uint8_t ppu_read_register(const QVPpu* ppu, uint16_t address);
void ppu_write_register(QVPpu* ppu, QVContext* ctx, uint16_t address, uint8_t value);
void ppu_clear_frame_ready(QVPpu* ppu);
const uint32_t* ppu_get_framebuffer(const QVPpu* ppu);

// Steps of the PPU that other units and tests drive directly.
void check_stat_interrupt(QVPpu* ppu, QVContext* ctx, const char* reason);
void update_stat_deferring_lyc_rise(QVPpu* ppu, QVContext* ctx);
void ppu_begin_dot_transfer(QVPpu* ppu, QVContext* ctx);
// count background or window pixels of the current line from pixel_x on, free
// of a window start; pixel_x is left to the caller.
void ppu_render_background_span(QVPpu* ppu, QVContext* ctx, uint32_t count);

// RGB555 of a background/window or sprite pixel; ctx may be null (shade table).
uint16_t resolve_bg_color(const QVPpu* ppu, const QVContext* ctx, uint8_t palette, uint8_t index, uint8_t bgp);
uint16_t resolve_obj_color(const QVPpu* ppu, const QVContext* ctx, uint8_t palette, uint8_t index, uint8_t obp);
