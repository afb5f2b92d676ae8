; Bank 18: the sound driver and the sound table.

  bank $18
  include "sound_driver.inc"
  include "start_up.asm"
  include "frame_update.asm"
  include "walks.asm"
  include "sound_starts.asm"
  include "sound_loading.asm"
  include "sound_stops_and_queries.asm"
  include "driver_commands.asm"
  include "fade.asm"
  include "track_placeholders.asm"
  include "pitch.asm"
  include "multipliers.asm"
  include "sound_table.asm"
