; The far jumps into the shared object behaviours of bank 08, 13 bytes each
; from 3863: each saves the mapped bank with the flags, maps bank 08 and jumps
; to its routine, which ends on every path with a jump to restore_saved_bank
; (3710). Object handlers reach them through their state tables, by jumps and
; calls, or installed as the handler.

far_jump_to_bank_08 macro target
  map_rom_bank $08
  jp target
  endm

  org $3863
count_objects_in_use:
  far_jump_to_bank_08 $7114
count_children_of_object:
  far_jump_to_bank_08 $6F9B
count_spawned_objects:
  far_jump_to_bank_08 $702A
defeat_object:
  far_jump_to_bank_08 $517C
defeat_step_marking_map:
  far_jump_to_bank_08 $5184
set_up_defeat:
  far_jump_to_bank_08 $51A5
defeat_with_piece:
  far_jump_to_bank_08 $519A
defeat_step:
  far_jump_to_bank_08 $51CD
knock_back_left_weak:
  far_jump_to_bank_08 $5221
knock_back_left_weak_step:
  far_jump_to_bank_08 $5235
knock_back_right_weak:
  far_jump_to_bank_08 $5305
knock_back_right_weak_step:
  far_jump_to_bank_08 $5319
knock_back_left_medium:
  far_jump_to_bank_08 $523A
knock_back_left_medium_step:
  far_jump_to_bank_08 $524E
knock_back_right_medium:
  far_jump_to_bank_08 $531E
knock_back_right_medium_step:
  far_jump_to_bank_08 $5332
knock_back_left_strong:
  far_jump_to_bank_08 $5208
knock_back_left_strong_step:
  far_jump_to_bank_08 $521C
knock_back_right_strong:
  far_jump_to_bank_08 $52EC
knock_back_right_strong_step:
  far_jump_to_bank_08 $5300
set_up_fall_left:
  far_jump_to_bank_08 $4FB8
set_up_fall_right:
  far_jump_to_bank_08 $509C
set_up_rise:
  far_jump_to_bank_08 $53CD
rise_count:
  far_jump_to_bank_08 $53DD
set_up_random_bounce:
  far_jump_to_bank_08 $53EB
fall_straight:
  far_jump_to_bank_08 $4D7E
fall_on_signed_arc:
  far_jump_to_bank_08 $4D00
slide_left_step:
  far_jump_to_bank_08 $4E05
slide_right_step:
  far_jump_to_bank_08 $4EEA
fall_left_step:
  far_jump_to_bank_08 $4FC1
fall_right_step:
  far_jump_to_bank_08 $50A5
check_ground_else_12:
  far_jump_to_bank_08 $4C1E
rise_step:
  far_jump_to_bank_08 $4CD6
check_ground_else_11:
  far_jump_to_bank_08 $4C3B
spawn_then_drift_left:
  far_jump_to_bank_08 $4BCB
drift_left:
  far_jump_to_bank_08 $4BD9
spawn_then_drift_right:
  far_jump_to_bank_08 $4B78
drift_right:
  far_jump_to_bank_08 $4B86
keep_at_player_right:
  far_jump_to_bank_08 $4360
keep_at_player_left:
  far_jump_to_bank_08 $4497
hold_above_player_right:
  far_jump_to_bank_08 $45D1
hold_above_player_left:
  far_jump_to_bank_08 $4678
fall_to_state_0f:
  far_jump_to_bank_08 $4C58
hold_for_throw_right:
  far_jump_to_bank_08 $4722
hold_for_throw_left:
  far_jump_to_bank_08 $47E3
thrown_flight_left:
  far_jump_to_bank_08 $48A4
thrown_flight_right:
  far_jump_to_bank_08 $4939
thrown_high_flight_left:
  far_jump_to_bank_08 $4A10
thrown_high_flight_right:
  far_jump_to_bank_08 $4AA3
slide_right:
  far_jump_to_bank_08 $4ED6
slide_left:
  far_jump_to_bank_08 $4DF1
