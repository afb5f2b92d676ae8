; Bank 31: the handlers of object types 0x10-0x1F.

  bank $31
  include "object_handler_entry.inc"
  include "shared_motion_rows.asm"
  include "boss.inc"
  include "boss.asm"
  include "boss_reactions.asm"
  include "boss_holds_and_hit_poses.asm"
  include "boss_carry_and_closing.asm"
  include "boss_poses_and_patrol.asm"
  include "boss_grab.asm"
  include "boss_animation_and_colours.asm"
  include "boss_decoration.asm"
  include "creature.inc"
  include "creature.asm"
  include "creature_walk.asm"
  include "creature_knocks.asm"
  include "creature_held.asm"
