; Object type 0x06, the three-hit object: on its first update it leaves its
; counter child (kind 5DFE) 48 pixels below and 14 to its left; each knock
; (state 0x04 or 0x05) plays a 34-update hit animation with sound effect 0x54
; and tells the child at its end, which counts the hits down from 3. After
; the third the child ends the alarm song for good and further knocks do
; nothing; until then the object plays the alarm song in the window. It has
; no state table: it compares h_obj_state itself and ignores other codes.

THREE_HIT_SFX      equ $54
THREE_HIT_COUNTED  equ $FF              ; h_obj_countdown once the child has counted 3
COUNTER_SFX_FIRST  equ $50
COUNTER_SFX_SECOND equ $51

h_three_hit_counter_hits  hram h_obj_work + 1, 1  ; the counter child: the hits left
h_three_hit_counter_phase hram h_obj_work + 2, 1  ; the counter child: its loop, 0-3

  org $5D3A
three_hit_object:
  alarm_song_check .by_state
.by_state:
  ldh a, (h_obj_state)
  cp $04
  jr z, .hit
  cp $05
  jr z, .hit
  and a
  jr z, .first_update
  cp $34
  jr z, .animate
  cp $0B
  ret c
  cp $0F
  ret nc
  set_state $34                 ; 0x0B-0x0E: the animation as it stands
  jr .animate
.first_update:
  set_state $01
  xor a
  ldh (h_obj_frame), a
  ldh (h_obj_countdown), a
  set_box_sides -5 & $FF, $14
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
  ld bc, three_hit_counter_template
  call spawn_child_object_at_offset
  ret
; The hit and its animation end the handler, with the call that tells the
; child at 5DFA.
  org $5DA5
.hit:
  ldh a, (h_obj_countdown)
  inc a
  jr nz, .counting
  set_state $01                 ; the child has counted its last hit
  ret
.counting:
  set_state $34
  xor a
  ldh (h_obj_frame), a
  ld hl, h_obj_timer
  ld (hl), 8
  inc l
  ld (hl), 4
  inc l
  ld (hl), $22                  ; h_obj_countdown: the animation's updates
  set_contact_kind $1C
  ld a, THREE_HIT_SFX
  ldh (h_sfx_request + 1), a
.animate:
  four_frame_cycle 8
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  set_state $01
  xor a
  ldh (h_obj_prestep), a
  set_contact_kind $01
  call count_down_child_object
  ret

; The counter child: frames 4-7 in a loop with sound effect 0x50 at each
; return to frame 4; with one hit left (h_three_hit_counter_hits), after a
; switch update, frames 8-11 with sound effect 0x51; with none left it frees
; its slot and ends the alarm song for good. Its phase is
; h_three_hit_counter_phase.
three_hit_counter:
  ld a, $81
  ldh (h_obj_prestep), a
  ldh a, (h_three_hit_counter_phase)
  cp 1
  jr z, .switch
  cp 2
  jr z, .second_loop
  cp 3
  jr z, .free
  ldh a, (h_three_hit_counter_hits)
  cp 1
  jr nz, @ + 6
  ld hl, h_three_hit_counter_phase
  inc (hl)
  ld e, COUNTER_SFX_FIRST
  jr .animate
.switch:
  ld a, 8
  ldh (h_obj_frame), a
  ld a, 4
  ldh (h_obj_timer), a
  ldh (h_obj_work), a
  ld a, 2
  ldh (h_three_hit_counter_phase), a
.second_loop:
  ldh a, (h_three_hit_counter_hits)
  and a
  jr nz, @ + 6
  ld a, 3
  ldh (h_three_hit_counter_phase), a
  ld e, COUNTER_SFX_SECOND
.animate:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), 4
  inc l
  dec (hl)
  jr z, .loop
  ldh a, (h_obj_frame)
  inc a
  ldh (h_obj_frame), a
  ret
.loop:
  ld (hl), 4
  xor a
  ldh (h_sfx_request), a
  ld a, e
  ldh (h_sfx_request + 1), a
  ldh a, (h_obj_frame)
  sub 3
  ldh (h_obj_frame), a
  ret
.free:
  xor a
  ldh (h_obj_flags), a
  inc a
  ld (w_progress_flags), a
  ret
