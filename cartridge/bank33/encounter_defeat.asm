; The encounter's defeat (object type 0x36, code 0x2A under its reaction
; handler): facing away from the player, its hit count cleared, it rises
; for 15 frames, hovers for 50 and falls, moving a pixel a frame sideways,
; until it is below the screen, where its slot is freed.

ENCOUNTER_DEFEAT_RISE_FRAMES equ $10
ENCOUNTER_DEFEAT_HOVER_FRAMES equ $32
ENCOUNTER_DEFEAT_TOGGLE equ 5
ENCOUNTER_BELOW_SCREEN equ $D0

; X plus the speed facing right, minus it facing left; the update ends.
step_sideways_by_facing macro
  ldh a, (h_obj_counter_flags)
  rla
  jp c, x_plus_speed
  jp x_minus_speed
  endm

  org $5430
encounter_defeat:
  compare_with_player_x_by_c
  sbc a, a                            ; bit 7 set unless left of the player
  cpl
  and 1 << OBJ_FACING_BIT
  ld b, a
  ldh a, (h_obj_counter_flags)
  and $70
  or b
  ldh (h_obj_counter_flags), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, low(encounter_defeat_rising)
  ldh (h_obj_handler), a
  ld a, high(encounter_defeat_rising)
  ldh (h_obj_handler + 1), a
  ld hl, h_obj_countdown
  ld (hl), ENCOUNTER_DEFEAT_RISE_FRAMES
  inc l
  inc l
  ld (hl), 1
encounter_defeat_rising:
  encounter_untouchable
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .hover
  ld bc, encounter_defeat_rise
  call y_table_step
  step_sideways_by_facing
.hover:
  ld l, low(h_obj_handler)
  ld (hl), low(encounter_defeat_hovering)
  inc l
  ld (hl), high(encounter_defeat_hovering)
  xor a
  ld (h_obj_motion_index), a          ; long form
  inc a
  ld (h_obj_speed), a                 ; long form
  ld a, ENCOUNTER_DEFEAT_HOVER_FRAMES
  ldh (h_obj_countdown), a
  ret

encounter_defeat_hovering:
  encounter_untouchable
  ld a, ENCOUNTER_DEFEAT_TOGGLE
  call two_frame_toggle
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jr z, .fall
  dec (hl)
  ret
.fall:
  ldh a, (h_obj_screen_y)
  cp ENCOUNTER_BELOW_SCREEN
  jr c, .step
  xor a
  ldh (h_obj_flags), a
  ret
.step:
  ld bc, encounter_defeat_fall
  call y_table_step
  step_sideways_by_facing
