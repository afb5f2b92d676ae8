; Bank 0A.

  bank $0A
  include "tile_set_placeholder.asm"
  include "level_start_scaffold.asm"
  include "level_entry_records.asm"
  include "stand_in_level_map.asm"
