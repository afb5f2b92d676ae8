; Type 0x12, the lifting pair's upper part: on its first update it spawns its
; lower block (type 0x13) 28 pixels below; then it waits 60 updates, comes
; down to 29 pixels above the block, waits 40 updates and lifts the block,
; and the player caught on it, 35 pixels; while the alternate tile set is
; on it hovers and bobs instead. Knocked or defeated it leaves for the shared
; drifts and puff; any state it does not know sends it flying off upward.

PAIR_HOVER   equ $30
PAIR_RISE    equ $2F
PAIR_WAIT    equ $2E
PAIR_DESCEND equ $2D
PAIR_FLY_OFF equ $5C

; The box 18 to 7 pixels above and 13 to 4 to the left of the position, and
; the animation from its first step; h_obj_countdown = A.
  org $4D6A
lifting_pair_box:
  pair_box
  ld l, low(h_obj_countdown)
  ld (hl), a
  dec l
  ld (hl), 6
  dec l
  ld (hl), 1
  ret

; With a live block already (a second spawn of the pair) it comes down to it
; at once; else it spawns the block and hovers or waits.
  org $4D86
lifting_pair_init:
  ld a, low(lifting_pair)
  ld (h_obj_handler), a         ; long form
  ld a, high(lifting_pair)
  ldh (h_obj_handler + 1), a
  call count_children_of_object
  ld a, e
  and a
  jr z, .spawn
  ld a, $28
  call lifting_pair_box
  ld a, PAIR_DESCEND
  ldh (h_obj_state), a
  ret
.spawn:
  ld bc, lifted_block_record
  call spawn_child_object_at_offset
  ld a, PAIR_HOVER
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  call lifting_pair_box
  jr lifting_pair_hover

; Hovering on the alternate tile set; else the wait with frame 0x0B, the
; block's standing flag cleared.
  org $4DBB
lifting_pair_hover:
  ld a, (w_alt_tileset_active)
  and a
  jr z, .wait
  call pair_frames_step
  call bob_step
  ret
.wait:
  ld a, PAIR_WAIT
  ldh (h_obj_state), a
  ld a, $3C
  ldh (h_obj_countdown), a
  ld a, $0B
  ldh (h_obj_frame), a
  ld hl, h_obj_flags
  res 5, (hl)
  ret

; Flying off upward for good (HL = h_obj_state), out of the contact pass.
lifting_pair_fly_off_start:
  ld (hl), PAIR_FLY_OFF
  fly_off_set_up
lifting_pair_fly_off:
  fly_off_sound_and_prestep
  call three_frame_cycle
  call upward_step
  ret

lifting_pair:
  ld hl, h_obj_state
  ld a, (hl)
  cp PAIR_HOVER
  jr z, lifting_pair_hover
  cp PAIR_RISE
  jr z, lifting_pair_rise
  cp PAIR_WAIT
  jr z, lifting_pair_wait
  cp PAIR_DESCEND
  jr z, lifting_pair_descend
  cp PAIR_FLY_OFF
  jr z, lifting_pair_fly_off
  jp lifting_pair_reactions

; A pixel up an update, every other update while the player stands on the
; block; the player caught on it goes up with it. After 35 pixels: hovering
; again, the catch ended.
lifting_pair_rise:
  call pair_frames_step
  ld hl, h_obj_flags
  rise_count_or_end lifting_pair_rise_end
  ld l, low(h_obj_y)
  y_one_up_at_hl
  ld a, (w_player_grab_phase)
  and a
  ret z
  ld b, 1
  call raise_player_y
  ret
lifting_pair_rise_end:
  ld l, low(h_obj_state)
  ld (hl), PAIR_HOVER
  ld hl, h_obj_motion_index
  xor a
  ld (hl), a
  ld (w_player_grab_phase), a
  ret

; 60 updates still, then the descent with the animation from its first step.
lifting_pair_wait:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  count_and_state $28, PAIR_DESCEND
  ret

; Down a pixel an update until its screen Y (as last drawn) is 29 above the
; block's, 8 bits; then 40 updates, and the lift.
  org $4E6E
lifting_pair_descend:
  call pair_frames_step
  ldh a, (h_obj_countdown)
  cp $28
  jp nz, lifting_pair_lift
  find_slot_of_map_ref $41, $41
  ld a, l
  and $E0
  or h_obj_screen_y - h_obj       ; the block's screen Y
  ld l, a
  ld a, (hl)
  sub $1D
  ld hl, h_obj_screen_y
  cp (hl)
  jp z, lifting_pair_lift
  ld l, low(h_obj_y)
  inc (hl)
  ret nz
  inc l
  inc (hl)
  ret

; The lift after the wait: the block set rising (state 0x2F) with its count
; 0x25 and its box a pixel wider on each side, frame 0; the writes go by their
; distance from the byte the set-up returns, also when no block was found.
  org $4F35
lifting_pair_lift:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld (hl), $24
  ld l, low(h_obj_state)
  ld (hl), PAIR_RISE
  ld c, PAIR_RISE
  call set_child_object_action
  ld a, l
  sub h_obj_state - h_obj_countdown
  ld l, a
  ld (hl), $25
  ld a, l
  sub h_obj_countdown - h_obj_frame
  ld l, a
  ld (hl), 0
  dec l
  dec l
  dec l
  inc (hl)
  dec l
  dec (hl)
  ret

  org $4F5A
lifting_pair_reactions:
  pair_reactions lifting_pair_fly_off_start
