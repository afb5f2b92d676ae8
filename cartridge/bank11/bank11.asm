; Bank 11.

  bank $11
  include "screen_family_dispatch.asm"
  include "family_0_tile_sets.asm"
  include "base_tiles.asm"
  include "scene_tile_sets.asm"
  include "finishing_pairs.asm"
  include "tile_set_loads.asm"
  include "tile_sets.asm"
  include "scene_tile_updates.asm"
  include "scene_6_revealed_tiles.asm"
