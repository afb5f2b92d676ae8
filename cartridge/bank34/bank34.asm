; Bank 34: the handlers of object types 0x40-0x4B.

  bank $34
  include "object_handler_entry.inc"
  include "position_steps.inc"
  include "motion_data.asm"
  include "shared_steps.asm"
  include "level_end.inc"
  ; the walker of types 0x40 and 0x41
  include "walker.inc"
  include "walker.asm"
  include "walker_moves.asm"
  include "walker_reactions.asm"
  ; the level-end trigger of types 0x4A and 0x4B and its children
  include "level_end_trigger.asm"
  include "level_end_child.asm"
  ; the group walker's step and its colours
  include "group_walker_step_and_colours.asm"
  ; the group leader (type 0x42) with its pop-up child, and the group walker's
  ; entrance, fall and hits
  include "group_leader.inc"
  include "group_leader.asm"
  include "group_leader_child.asm"
  include "group_leader_struck.asm"
  include "group_leader_phases.asm"
  include "group_walker_entrance.asm"
  include "group_walker_hits.asm"
  ; the group walker's floor cycle: its turn, summons, recovery, jump and
  ; patrol
  include "group_walker.inc"
  include "group_walker_turn_and_summons.asm"
  include "group_walker_jump.asm"
  include "group_walker_patrol.asm"
  ; the group walker's grab and throw, and the group's children of types
  ; 0x45, 0x46 and 0x47
  include "group_walker_grab.asm"
  include "group_children.asm"
  ; the group walker's stunned phase
  include "group_walker_stunned.asm"
  include "group_walker_stunned_rest.asm"
  include "group_walker_stunned_moves.asm"
  include "group_walker_stunned_carry.asm"
  ; the thrown child of type 0x46 (its flight, fuse, burst, state table and
  ; reactions), the burst and the hopping effect
  include "thrown_child.inc"
  include "thrown_child.asm"
  include "thrown_child_states.asm"
  include "thrown_child_flight.asm"
  include "thrown_child_reactions.asm"
  include "burst_and_hop.asm"
  ; the rising column (type 0x45), the floor walkers (type 0x46) that carry
  ; the player, and the rightward carrier (type 0x48)
  include "rising_column.asm"
  include "floor_walkers.asm"
  include "rightward_carrier.asm"
  ; the platforms and the switch-following object of type 0x42, the up-and-down
  ; object of type 0x43 and the stepped object of type 0x49
  include "switch_follower.asm"
  include "bobbing_object.asm"
  include "stepped_extender.asm"
  include "platforms.asm"
  ; the type-0x44 object: its start, entrance and phase 1, its fall-away
  ; step and the object-type scan, its second phase, its defeat and the
  ; type-0x47 object it releases
  include "stager.inc"
  include "stager_entrance.asm"
  include "stager_phase_one.asm"
  include "stager_fall_away.asm"
  include "object_type_scan.asm"
  include "stager_phase_two_entry.asm"
  include "stager_phase_two.asm"
  include "stager_hit_colours.asm"
  include "stager_defeat.asm"
  include "stager_release.asm"
