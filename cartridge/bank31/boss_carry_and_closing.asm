; The boss carries the captured player back to its start position, holds him
; there for 49 frames and lets him go; then it plays its closing animations in
; step with the player's captured states, which report their progress in
; w_object_pass_hold: a loop until it reads 0x10, a 64-frame animation, a wait
; for 0x20 and a last 156-frame animation whose last frame stays. From the
; release on it stays out of the contact pass.

BOSS_CARRY_HOLD equ $31
BOSS_CARRY_DY equ -3
BOSS_RELEASED equ $1E
BOSS_WATCHING equ $1F
BOSS_CLOSING equ $20
BOSS_PASS_WATCH equ $10         ; w_object_pass_hold values it waits for
BOSS_PASS_CLOSE equ $20
BOSS_RELEASE_PRESTEP equ $8F
BOSS_SFX_RELEASE equ $9B
BOSS_SFX_CLOSING equ $85
BOSS_WATCH_FRAMES equ $40
BOSS_CLOSING_FRAMES equ $9C
BOSS_CLOSING_SFX_FROM equ $84   ; a sound every 8 frames while counting down
                                ; from here

; With HL = h_obj_countdown: the next closing sub-state NEXT, its FRAMES in
; h_obj_countdown and its animation TABLE from the first step on.
boss_next_closing macro next, frames, table, table_end
  ld (hl), frames
  dec l
  ld (hl), table_end - table
  dec l
  ld (hl), 1                      ; h_obj_timer
  ld l, low(h_obj_substate)
  ld (hl), next
  ret
  endm

; Sub-state 0x16.
  org $4912
boss_carry_set_up:
  boss_count_from $17, BOSS_CARRY_HOLD

; Sub-state 0x17: a pixel a frame towards the start, the player held above
; its anchor; at the start, the hold's count, then the release.
boss_carry:
  ld hl, h_boss_room_left
  ld a, (hl)
  cp BOSS_HOME_ROOM
  jr z, .hold
  jr c, .to_the_right
  dec (hl)
  inc l
  inc (hl)
  ld hl, h_obj_x
  ld a, (hl)
  sub 1
  ld (hl+), a
  jr nc, .hold
  dec (hl)
  jr .hold
.to_the_right:
  inc (hl)
  inc l
  dec (hl)
  ld hl, h_obj_x
  inc (hl)
  jr nz, .hold
  inc l
  inc (hl)
.hold:
  boss_player_y BOSS_CARRY_DY
  boss_player_x_and_frame 1, -1, $0B
  ldh a, (h_boss_room_left)
  cp BOSS_HOME_ROOM
  ret nz
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  dec l
  ld (hl), boss_loop_frames_end - boss_loop_frames
  dec l
  ld (hl), 1                      ; h_obj_timer
  ld a, BOSS_RELEASED
  ldh (h_obj_substate), a
  xor a
  ld (w_player_attach), a
  ld a, BOSS_RELEASE_PRESTEP
  ldh (h_obj_prestep), a
  ld a, BOSS_SFX_RELEASE
  ldh (h_sfx_request + 1), a
  ret

; Sub-state 0x1E: the loop until the player's sequence reads 0x10.
  org $498C
boss_released:
  ld a, BOSS_NO_CONTACT
  ldh (h_obj_prestep), a
  ld a, (w_object_pass_hold)
  cp BOSS_PASS_WATCH
  jr z, .watch
  ld b, boss_loop_frames_end - boss_loop_frames
  ld de, boss_loop_frames
  jp step_boss_animation
.watch:
  ld hl, h_obj_countdown
  boss_next_closing BOSS_WATCHING, BOSS_WATCH_FRAMES, boss_watch_frames, boss_watch_frames_end

; Pairs (frame, frames) played from the last back.
  org $49B0
boss_loop_frames:
  db $11, 32, $0A, 32, $14, 32, $13, 32
boss_loop_frames_end:

; Sub-state 0x1F: its 64 frames, then the wait for 0x20.
  org $49B8
boss_watching:
  ld a, BOSS_NO_CONTACT
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .wait
  dec (hl)
  ld b, boss_watch_frames_end - boss_watch_frames
  ld de, boss_watch_frames
  jp step_boss_animation
.wait:
  ld a, (w_object_pass_hold)
  cp BOSS_PASS_CLOSE
  ret nz
  boss_next_closing BOSS_CLOSING, BOSS_CLOSING_FRAMES, boss_closing_frames, boss_closing_frames_end

  org $49E0
boss_watch_frames:
  db $16, 32, $15, 16, $14, 16
boss_watch_frames_end:

; Sub-state 0x20: its 156 frames with three sounds, then its last frame for
; good.
boss_closing:
  ld a, BOSS_NO_CONTACT
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  ret z
  cp BOSS_CLOSING_SFX_FROM
  jr c, .step
  and 7
  jr nz, .step
  ld a, BOSS_SFX_CLOSING
  ldh (h_sfx_request + 1), a
.step:
  dec (hl)
  ld b, boss_closing_frames_end - boss_closing_frames
  ld de, boss_closing_frames
  jp step_boss_animation

boss_closing_frames:
  db 4, 100, 5, 32, $0F, 4, 4, 4, $0F, 4, 4, 4, $0F, 4, 4, 4
boss_closing_frames_end:
