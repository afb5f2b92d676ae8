; Bank 12.

  bank $12
  include "map_dispatch.asm"
  include "screen_maps.asm"
  include "map_loaders.asm"
  include "palette_loaders.asm"
  include "map_streams.asm"
  include "palette_blocks.asm"
