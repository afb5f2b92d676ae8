; Bank 21.

  bank $21
  include "save_data_placeholder.asm"
  include "game_flow_placeholders.asm"
  include "level_selection_map_placeholders.asm"
  include "test_screen.asm"
  include "test_screen_data.asm"
