#include "machine/cartridge.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "machine/machine.h"
#include "memory/bank_controller.h"
#include "memory/cartridge_header.h"
#include "state/data_mod.h"
#include "state/persistence.h"
#include "timing/time_base.h"

namespace {

constexpr size_t kLogoOffset = 0x104;
constexpr size_t kLogoSize = 48;
constexpr size_t kMulticartHeader = 0x40000;
constexpr uint64_t kPxr2RamSize = 0x200;

// The new copy is made before the old one goes, so an image that is the
// context's own copy can be loaded again.
bool replace_image(QVContext* ctx, const uint8_t* image, size_t length) {
  auto* copy = static_cast<uint8_t*>(std::malloc(length));
  if (copy) std::memcpy(copy, image, length);
  std::free(ctx->rom);
  ctx->rom = copy;
  ctx->rom_size = copy ? length : 0;
  return copy != nullptr;
}

void clear_clock(QVContext* ctx) {
  ctx->rtc = {};
  ctx->rtc.active = 1;
}

// A PXR1 multicart carries a second header at 40000; its logo matches the
// first header's.
bool is_pxr1_multicart(const QVContext* ctx) {
  if (qv_controller_of(ctx->pxr_type) != QVController::pxr1) return false;
  if (ctx->rom_size < kMulticartHeader + kLogoOffset + kLogoSize) return false;
  return std::memcmp(ctx->rom + kMulticartHeader + kLogoOffset, ctx->rom + kLogoOffset, kLogoSize) == 0;
}

uint64_t cartridge_ram_size(uint8_t pxr_type, uint8_t size_code) {
  if (qv_controller_of(pxr_type) == QVController::pxr2) return kPxr2RamSize;
  switch (size_code) {
    case 1: return 0x800;
    case 2: return 0x2000;
    case 3: return 0x8000;
    case 4: return 0x20000;
    case 5: return 0x10000;
    default: return 0;
  }
}

// A rejection belongs to the file that was read into the RAM it replaces: the
// loads that follow judge the new image's own files (a rejected one rejects
// itself again), so another image's save is never suppressed by it.
void replace_cartridge_ram(QVContext* ctx) {
  std::free(ctx->eram);
  ctx->eram = nullptr;
  ctx->eram_size = 0;
  ctx->persistence_rejected = 0;
  qv_context_forget_persisted(ctx);
  const uint64_t size = cartridge_ram_size(ctx->pxr_type, ctx->rom[QV_HEADER_RAM_SIZE]);
  if (size == 0) return;
  ctx->eram = static_cast<uint8_t*>(std::calloc(size, 1));
  if (!ctx->eram) return;
  ctx->eram_size = size;
  std::printf("[VXRT] Allocated %zu bytes for External RAM\n", static_cast<size_t>(size));
}

}  // namespace

bool qv_context_load_rom(QVContext* ctx, const uint8_t* image, size_t length) {
  if (!ctx || !image || length == 0 || length > QV_MAX_ROM_SIZE) return false;
  // A data mod belongs to the image whose digest it matched.
  vxrt_data_mod_unload(ctx);
  const bool replaced = replace_image(ctx, image, length);
  vxrt_refresh_rom_map(ctx);
  vxrt_recheck_time_base_deadline(ctx);  // whether a clock runs depends on the image
  if (!replaced) return false;
  clear_clock(ctx);
  // Too short for a header: the controller and cartridge RAM stay as they were.
  if (length < QV_HEADER_LOADED_END) return true;
  ctx->pxr_type = ctx->rom[QV_HEADER_CARTRIDGE_TYPE];
  ctx->pxr1_multicart = is_pxr1_multicart(ctx);
  vxrt_refresh_rom_map(ctx);
  replace_cartridge_ram(ctx);
  if (ctx->eram && qv_cartridge_has_battery(ctx->pxr_type)) qv_context_load_persisted(ctx);
  return true;
}

bool qv_context_start_rom(QVContext* ctx, const uint8_t* image, size_t length) {
  if (!qv_context_load_rom(ctx, image, length)) return false;
  if (length > QV_HEADER_CARTRIDGE_TYPE) ctx->pxr_type = image[QV_HEADER_CARTRIDGE_TYPE];
  qv_context_reset(ctx, true);
  return true;
}
