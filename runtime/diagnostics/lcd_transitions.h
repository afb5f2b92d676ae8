#pragma once
// Accounting of the spans in which the LCD is switched off, with the "[LCD]"
// lines on standard error while vxrt_log_lcd_transitions is set.

#include <cstdint>

#include "core/context.h"

// Called by the PPU after it applied an LCD switch (LY and mode already reset).
void vxrt_note_lcd_transition(QVContext* ctx, bool on, uint8_t old_lcdc, uint8_t new_lcdc, uint8_t ly, uint32_t mode);
