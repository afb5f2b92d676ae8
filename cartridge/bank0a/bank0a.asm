; Bank 0A.

  bank $0A
  include "level_progress_bits.asm"
  include "level_start.asm"
  include "level_headers.asm"
  include "alternative_entries.asm"
  include "graphics_reload.asm"
  include "graphics_sets.asm"
  include "level_entry_records.asm"
