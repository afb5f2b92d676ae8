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
  ; the kinds 0x15-0x1F with the drifter, circlers and patrols of types 0x10
  ; and 0x11, and the shared animation and motion steps
  include "drifting_kinds.inc"
  include "frame_wobble_and_toggle.asm"
  include "motion_script_step.asm"
  include "upward_step.asm"
  include "circle_script.asm"
  include "drifter.asm"
  include "flickering_circler.asm"
  include "patrols_and_circler.asm"
  include "stunnable_idler.asm"
  include "alerted_pacer.asm"
  include "vanishing_idler.asm"
  include "creature.inc"
  include "creature.asm"
  include "creature_walk.asm"
  include "creature_knocks.asm"
  include "creature_held.asm"
  ; type 0x15, the patrolling walker
  include "patrolling_walker.inc"
  include "patrolling_walker.asm"
  include "patrolling_walker_reactions.asm"
  ; type 0x19, the charging patroller
  include "charging_patroller.inc"
  include "charging_patroller.asm"
  ; the throwers of types 0x1B and 0x1C, on the walkers' common states of
  ; bank 32
  include "bank32/object_steps.inc"
  include "bank32/patrol_states.inc"
  include "throwers.inc"
  include "lobbing_thrower.asm"
  include "lobbing_thrower_reactions.asm"
  include "lobbed_projectile.asm"
  include "patrolling_thrower.asm"
  include "patrolling_thrower_reactions.asm"
  include "patrol_thrown_projectile.asm"
  ; the lifting pair, the hovering droppers and the falling blocks of types
  ; 0x12 and 0x13 with their animation and bob steps
  include "pair_kinds.inc"
  include "pair_animation_steps.asm"
  include "lifting_pair.asm"
  include "lifted_block.asm"
  include "hovering_dropper.asm"
  include "repeating_block.asm"
  ; the spawner of leapers (type 0x16) and the rising grabber (types 0x18
  ; and 0x11)
  include "leaping_spawner.asm"
  include "rising_grabber.asm"
