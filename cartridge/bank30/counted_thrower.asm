; The type 0x0F kind 4DC6, the counted thrower: the thrower's walk, throws and
; events, but every one defeated or knocked away counts in w_defeat_count
; (once each, by the counter nibble), sound effect 0xD6 following on its
; next update, and the fourth ends the level's music for good
; (w_progress_flags 1). While three are counted, the uncounted ones play the
; alarm song in the window. No puff child leaves it.

COUNTED_SFX       equ $D6
COUNTED_SOUND_BIT equ 6                 ; h_obj_counter_flags: counted, sound due

  org $4DC6
counted_thrower_init:
  init_hidden counted_thrower

counted_thrower:
  ldh a, (h_obj_counter_flags)
  and $0F
  jr z, .song_done
  ld a, (w_defeat_count)
  cp 3
  jr nz, .song_done
  alarm_song_check .song_done
.song_done:
  ld hl, h_obj_counter_flags
  bit COUNTED_SOUND_BIT, (hl)
  jr z, .dispatch
  res COUNTED_SOUND_BIT, (hl)
  ld a, COUNTED_SFX
  ldh (h_sfx_request + 1), a
.dispatch:
  ldh a, (h_obj_state)
  rst $28
counted_thrower_states:
  thrower_state_table counted_fling_right_fast, counted_fling_left_fast, counted_defeat, counted_fling_left, counted_fling_right, drift_right, drift_left

counted_defeat:
  call count_defeat
  jp set_up_defeat

; Knocked away (A = the state, B = the speed): flung off without puffs, and
; counted.
  fling_entries counted_fling_right, $4EEB, counted_fling_left, $4EF5, counted_fling_right_fast, $4EFD, counted_fling_left_fast, counted_fling
  ldh (h_obj_state), a
  ldh a, (h_obj_counter_flags)
  and $F0
  ldh (h_obj_counter_flags), a
  frame_for_facing_in_a $0A, $0C
  xor a
  ldh (h_obj_motion_index), a
  ld a, b
  ld (h_obj_speed), a           ; long form
  ld a, $81
  ldh (h_obj_prestep), a
count_defeat:
  ld hl, h_obj_counter_flags
  set COUNTED_SOUND_BIT, (hl)
  ld hl, w_defeat_count
  inc (hl)
  ld a, (hl)
  cp 4
  ret nz
  ld a, 1
  ld (w_progress_flags), a
  ret
