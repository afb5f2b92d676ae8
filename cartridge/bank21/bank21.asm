; Bank 21.

  bank $21
  include "save_data.inc"
  include "progress_checksum.asm"
  include "save_markers.asm"
  include "save_block_repair.asm"
  include "default_save_records.asm"
  include "save_checksums.asm"
  include "save_restore.asm"
  include "map_backup.asm"
  include "save_validation.asm"
  include "game_flow_placeholders.asm"
  include "level_selection_map_placeholders.asm"
  include "test_screen.asm"
  include "test_screen_data.asm"
  include "level_state_scaffold.asm"
