; Bank 0B.

  bank $0B
  include "streaming_dispatcher.asm"
  include "column_update.asm"
  include "stream_windows.asm"
  include "object_map_scans.asm"
  include "row_update.asm"
  include "tile_strips.asm"
  include "animated_tiles.asm"
  include "animated_tile_pages.asm"
