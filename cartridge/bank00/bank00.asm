; Bank 00, the home bank (0000-3FFF), always mapped.

  bank 0
  include "sound_request.inc"
  include "vectors.asm"
  include "header.asm"
  include "start.asm"
  include "main_loop.asm"
  include "far_calls.asm"
  include "level_reentry.asm"
  include "sound_placeholders.asm"
  include "ram_handlers.asm"
  include "bg_map_fills.asm"
  include "joypad.asm"
  include "memory_fills.asm"
  include "speed_and_vram.asm"
  include "super_quorvel_placeholders.asm"
  include "counter_digits.asm"
  include "bcd_counters.asm"
