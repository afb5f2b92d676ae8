; Bank 33: the handlers of object types 0x30-0x3F.

  bank $33
  include "object_handler_entry.inc"
  include "step_tables.asm"
  include "four_frame_step.asm"
  include "stationary_thrower.asm"
  include "tossed_object.asm"
  ; the shared frame animators, position steps and motion-table steppers
  include "shared_steps.asm"
  ; type 0x30, the player lift
  include "player_lift.asm"
  ; the encounter of type 0x36
  include "encounter.inc"
  include "encounter_entrance.asm"
  include "encounter_phases.asm"
  include "encounter_reactions.asm"
  include "encounter_meter.asm"
  include "encounter_steps.asm"
  ; the encounter's reactions: its arcs, hits, defeat, carries and holds
  include "encounter_arcs.asm"
  include "encounter_hits.asm"
  include "encounter_defeat.asm"
  include "encounter_held.asm"
  ; type 0x35, the hovering diver
  include "diver_motion_tables.asm"
  include "hovering_diver.asm"
  ; the arena of types 0x38 and 0x39: the lifting flyer and the swaying objects
  include "sway_table.asm"
  include "swaying_riser.asm"
  include "lifting_flyer_entrance.asm"
  include "lifting_flyer_fight.asm"
  include "lifting_flyer_defeat.asm"
  ; type 0x39 of template 3E:45D9, the arena opponent
  include "arena_opponent.inc"
  include "arena_opponent_motion_tables.asm"
  include "arena_opponent_entrance.asm"
  include "arena_opponent_fight.asm"
  include "arena_opponent_hits.asm"
  include "arena_opponent_defeat.asm"
  include "arena_opponent_steps.asm"
  ; the flyer spawner of type 0x3A, its flyers and the arena opponent's
  ; landing fragments
  include "flyer_kinds.inc"
  include "landing_fragments.asm"
  include "released_flyer_hop_table.asm"
  include "released_flyer.asm"
  include "flyer_spawner.asm"
  ; type 0x3C, the grabber: arrival, patrol and charge, grab, hits and defeat
  include "arena_grabber.inc"
  include "arena_grabber_arrival.asm"
  include "arena_grabber_grab.asm"
  include "arena_grabber_defeat.asm"
  include "arena_grabber_hits.asm"
  include "arena_grabber_patrol.asm"
  ; type 0x3D, the charger: set-up, entrance, fight, charge, slide and crash
  include "arena_charger.inc"
  include "arena_charger_entrance.asm"
  include "arena_charger_fight.asm"
  include "arena_charger_charge.asm"
  include "arena_charger_tables.asm"
  ; the bomb child of type 0x3F (type 0x30 of records 3E:49B2 and 49C9)
  include "bomb_child.inc"
  include "bomb_motion_tables.asm"
  include "bomb_child.asm"
  include "bomb_runs.asm"
  include "bomb_reactions.asm"
  ; type 0x3E, the dropper: entrance, attack cycle and columns, hits, defeat
  ; and palettes
  include "arena_dropper.inc"
  include "arena_dropper_drop_table.asm"
  include "arena_dropper_entrance.asm"
  include "arena_dropper_defeat.asm"
  include "arena_dropper_hits.asm"
  include "arena_dropper_attack.asm"
  include "arena_dropper_columns.asm"
  include "arena_dropper_palettes.asm"
  include "arena_dropper_animation_tables.asm"
  ; type 0x3D, the arena charger: its wait, jump and stamp, its fall, return
  ; from below and defeat
  include "arena_charger_moves.inc"
  include "arena_charger_motion_tables.asm"
  include "arena_charger_wait_and_stamp.asm"
  include "arena_charger_fall_and_return.asm"
  include "arena_charger_defeat.asm"
  ; type 0x3E's grab and carry; type 0x3F's flash and damage marks, its
  ; blasts, debris and falling piece and its final sequence
  include "arena_dropper_carry.asm"
  include "bomber_damage_marks.asm"
  include "falling_piece_motion_table.asm"
  include "bomber_children.asm"
  include "bomber_final_sequence.asm"
  ; type 0x3F, the bomber: its entrance, both phases and its withdrawal
  include "bomber.inc"
  include "bomber_motion_tables.asm"
  include "bomber_entrance.asm"
  include "bomber_first_phase.asm"
  include "bomber_second_phase.asm"
  include "bomber_slot_scan.asm"
  include "bomber_withdrawal.asm"
