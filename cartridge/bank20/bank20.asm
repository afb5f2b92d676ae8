; Bank 20.

  bank $20
  include "probe_points.inc"
  include "wall_probes.asm"
  include "head_probe.asm"
  include "head_probe_b_placeholder.asm"
  include "position_probes.asm"
  include "block_query.asm"
  include "tile_behaviour_tables.asm"
  include "block_handler_placeholders.asm"
  include "floor_behaviour_placeholders.asm"
  include "current_behaviour_placeholder.asm"
