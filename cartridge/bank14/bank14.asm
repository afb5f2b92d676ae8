; Bank 14.

  bank $14
  include "scene_pages.inc"
  include "actor_and_effect_placeholders.asm"
  include "pending_actor_routines.asm"
  include "scene_vblank_handler.asm"
  include "scene_setup.asm"
  include "ram_code_templates.asm"
  include "band_presets.asm"
  include "band_raster_handler.asm"
  include "band_opening_closing.asm"
  include "xqv_border_change.asm"
  include "xqv_palette_packets.asm"
  include "colour_effects.asm"
