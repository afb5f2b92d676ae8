; STAND-IN: the least of other areas' bank-13 routines that the card game's
; round tests run through; replaced by their own code at merge.

; STAND-IN: w_state4_step + 1, its timer 0.
  org $4178
  ld hl, w_state4_step
  inc (hl)
  xor a
  ld (w_state4_step_timer), a
  ret

; STAND-IN: advances on the step's 32nd frame.
  org $4189
  ld a, (w_state4_step_timer)
  cp $20
  ret nz
  jp advance_state4_step

; STAND-IN: the patch list at HL into w_vram_queue.
  org $414E
  ld de, w_vram_queue
  ld a, 1
  ld (de), a
  inc de
  ld b, 37
  call copy_short
  ld a, $80
  ld (de), a
  ret

; STAND-IN: sound DE every B calls, the countdown at HL.
  org $4BEF
  dec b
  ld a, (hl)
  and a
  jr z, .request
  dec a
  ld (hl), a
  cp b
  ret c
.request:
  ld (hl), b
  ld a, d
  ldh (h_sfx_request), a
  ld a, e
  ldh (h_sfx_request + 1), a
  ret

; STAND-IN: the state-4 dispatchers of the normal round and the too-few-units
; sequence.
  org $4D0D
  ld hl, w_state4_step_timer
  inc (hl)
  ld a, (w_state4_step)
  rst $28

  org $51FF
  ld hl, w_state4_step_timer
  inc (hl)
  ld a, (w_state4_step)
  rst $28

; STAND-IN: the card actor's runner and plain drawer draw nothing.
  org $6046
  ret

  org $608A
  ret

; STAND-IN: the state setters: state = B, sequence length = C, timer 1 when
; C is non-zero; w_actor3's also blanks the reward block for states 2 and 4.
  org $6096
  ld hl, w_actor1 + 6
set_actor_state_at_hl:
  ld (hl), b
  dec hl
  ld (hl), c
  dec hl
  ld a, c
  and a
  jr z, .timer
  ld a, 1
.timer:
  ld (hl), a
  ret

  org $6153
  ld hl, w_actor2 + 6
  jp set_actor_state_at_hl

  org $61A8
  ld hl, w_actor3 + 6
  call set_actor_state_at_hl
  ld a, b
  cp 2
  jr z, .blank
  cp 4
  ret nz
.blank:
  ld hl, reward_block_blank_mono
  ldh a, (h_kqv_flag)
  and a
  jr z, .queue
  ld hl, reward_block_blank_colour
.queue:
  jp queue_update_list

  org $6245
  ld hl, w_actor4 + 6
  jp set_actor_state_at_hl
