; Bank 32: the handlers of object types 0x20-0x2F.

  bank $32
  include "object_handler_entry.inc"
  include "position_steps.inc"
  include "object_steps.inc"
  include "motion_tables.asm"
  include "animation_steps.asm"
  include "charger_states.asm"
  include "charger_patrol.asm"
  include "charger_reactions.asm"
  include "hovering_charger.asm"
  include "player_carrier.asm"
  include "dropping_spawners.asm"
  include "dropped_child.asm"
  include "link_child.asm"
  include "thrown_projectile.asm"
