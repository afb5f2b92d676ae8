#pragma once
// Cartridge bank controllers: PXR1, PXR2, PXR3 (with its clock registers),
// PXR5 and plain ROM, selected by the cartridge type byte.

#include <cstdint>

struct QVContext;

enum class QVController : uint8_t { plain_rom, pxr1, pxr2, pxr3, pxr5, other };

QVController qv_controller_of(uint8_t pxr_type);

// The ROM bank mapped at an address below 8000 (0 for a null context or 8000 and above).
uint16_t qv_resolve_rom_bank(QVContext* ctx, uint16_t address);
// The offset into the image for an address below 8000, when it lies inside the image.
bool qv_resolve_rom_offset(QVContext* ctx, uint16_t address, uint64_t* out_offset);
// The ROM byte at an address below 8000 as the CPU and the DMA see it (through an
// applied data mod); FF beyond the image.
uint8_t vxrt_rom_read(QVContext* ctx, uint16_t address);
// Works the mapped ROM areas (rom_map) out anew: after a write to the bank
// controller, a reset, a savestate, a new image or data mod.
void vxrt_refresh_rom_map(QVContext* ctx);

// A write to 0000-7FFF.
void vxrt_bank_controller_write(QVContext* ctx, uint16_t address, uint8_t value);

// Cartridge RAM and clock registers at A000-BFFF.
uint8_t vxrt_cartridge_ram_read(QVContext* ctx, uint16_t address);
void vxrt_cartridge_ram_write(QVContext* ctx, uint16_t address, uint8_t value);

// Whether stored bank registers are ones the image's controller can hold: each
// register within the bits its writes keep, and the bank mapped at 4000 within
// the image (a plain-ROM write leaves 1-1F whatever the image's size).
bool qv_bank_registers_in_range(const QVContext* ctx, uint16_t rom_bank, uint8_t rom_bank_low, uint8_t rom_bank_upper,
                                uint8_t ram_bank);

// Cartridge types that carry a battery (battery RAM and clock persist only for them).
bool qv_cartridge_has_battery(uint8_t pxr_type);
