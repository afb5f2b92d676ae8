; Bank 16.

  bank $16
  include "scene_sequencer_placeholder.asm"
  include "pending_h7.inc"
  include "scene_actor_record.inc"
  include "screen_loader_song.inc"
  include "scene_placing.inc"
  include "scene_walker.asm"
  include "script_waits_and_cues.asm"
  include "section_tail.asm"
  include "farcall_snippets.asm"
  include "screen_loader_shared.asm"
  include "first_screen_loader.asm"
  include "second_screen_loader.asm"
  include "raster_presets.asm"
  include "standins_h7.asm"
