; The frame of the standing player (states 0x00 and 0x3C, table 04:42BD): the
; look-up frame while Up is held; otherwise an idle cycle of four steps, 128,
; 8, 8 and 8 calls long, counted in the tick byte of w_player_anim_counter with
; the step in its first byte. Up leaves both counters, so the cycle resumes
; where it stood. A step byte above 3 is not brought back: it counts on and
; reads the bytes behind the tables.
  org $7001
animate_standing:
  ld a, (w_joy_held)
  bit 6, a                        ; Up
  jr z, .idle
  ld a, (w_player_facing)
  cp 1
  ld a, $12
  jr z, .look_up
  ld a, $11
.look_up:
  jp idle_frame.store
.idle:
  ld a, (w_player_anim_counter)
  ld e, a
  ld d, 0
  ld hl, idle_step_lengths
  add hl, de
  ld b, (hl)
  ld hl, w_player_anim_counter + 1
  inc (hl)
  ld a, (hl)
  cp b
  jr c, .store                    ; the step goes on
  ld (hl), 0
  inc e
  ld a, e
  cp 4
  jr nz, .store
  ld e, 0
.store:
  ld a, e
  ld (w_player_anim_counter), a
  ld hl, idle_frames_facing_0     ; HL = the step's facing-0 frame
  add a, l
  ld l, a
  ld a, 0
  adc a, h
  ld h, a
  jr idle_frame

  org $7049
idle_step_lengths:
  db $80, $08, $08, $08
idle_frames_facing_0:
  db $00, $17, $00, $17
idle_frames_facing_1:
  db $02, $18, $02, $18

; The frame at HL, or four bytes on facing 1.
  org $7055
idle_frame:
  ld a, (w_player_facing)
  cp 1
  ld a, (hl)
  jr nz, .store
  inc hl
  inc hl
  inc hl
  inc hl
  ld a, (hl)
.store:
  ld (w_player_frame), a
  ret
