; Bank 02.

  bank $02
  include "map_screen.asm"
  include "map_screen_tiles.asm"
  include "effect_records.asm"
  include "level_song.asm"
  include "sprite_records.asm"
  include "screen_tile_set.asm"
  include "map_screen_maps.asm"
  include "sprite_frames.asm"
