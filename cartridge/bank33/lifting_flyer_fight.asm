; The lifting flyer's fight, the handler of its two flickering copies too:
; it flies diagonally inside its screen rectangle, bouncing off the edges,
; turns away from a side bump toward the player, takes hits (each a hurt of
; 70 frames, then 180 frames of faster flight; the first two leave a copy,
; the third starts its defeat), and after the contact that catches the
; player it moves onto him, holds him and lifts him to the ceiling, then
; hovers, sinks off the screen and frees its slot: it never fights again.
; Only the level object is in the contact pass, and only while it flies.

LIFTING_FLYER_HURT_STATE equ $38
LIFTING_FLYER_HURT_TIME equ $46
LIFTING_FLYER_FLASH_END equ $28
LIFTING_FLYER_FAST_TIME equ $B4
LIFTING_FLYER_HURT_FRAMES equ $0C
LIFTING_FLYER_CAUGHT equ 1
LIFTING_FLYER_HOLDING equ $11
LIFTING_FLYER_HOLD_TIME equ $3C
LIFTING_FLYER_HOLD_FRAME equ $12
LIFTING_FLYER_HOLD_TOGGLE equ 6
LIFTING_FLYER_HOVER_TIME equ $32
LIFTING_FLYER_BOUNCE_TIME equ $0C
LIFTING_FLYER_RIGHT_EDGE equ $94
LIFTING_FLYER_LEFT_EDGE equ $1B
LIFTING_FLYER_BOTTOM_EDGE equ $98
LIFTING_FLYER_TOP_EDGE equ $38
LIFTING_FLYER_ATTR equ $05
LIFTING_FLYER_FLASH_ATTR equ $10
LIFTING_FLYER_GONE_X equ $D0
SFX_LIFTING_FLYER_HIT equ $15
SFX_LIFTING_FLYER_BOUNCE equ $20
SFX_LIFTING_FLYER_HURT_OVER equ $90
FLYER_DOWN equ 6                      ; h_obj_counter_flags, with the facing bit 7
OBJ_SPAWNED equ 6                     ; h_obj_flags: a child, not a level object

; X plus the speed when Z is clear (the flyer facing right), else minus it;
; the update goes on after it.
step_x_by_facing macro
  jr nz, @ + 7
  call x_minus_speed
  jr @ + 5
  call x_plus_speed
  endm

; State 4 (the player at its right) or 5 (at its left) in A: cleared, and a
; flyer moving toward the player turns round, both ways.
  org $5908
lifting_flyer_bumped:
  ld hl, h_obj_state
  ld (hl), 0
  ld hl, h_obj_counter_flags
  rrca
  xor (hl)
  rla
  ret c
  ld a, (hl)
  xor $C0
  ld (hl), a
  ret

lifting_flyer_fight:
  call lifting_flyer_copy_visibility
  ldh a, (h_obj_state)
  and a
  jp z, lifting_flyer_by_substate
  cp 4
  jr z, lifting_flyer_bumped
  cp 5
  jr z, lifting_flyer_bumped
  cp LIFTING_FLYER_HURT_STATE
  jr z, .hurt
  cp $0A
  jr nz, .hit
  ld a, SFX_LIFTING_FLYER_HIT
  ldh (h_sfx_request + 1), a
.hit:
  ld hl, h_obj_state
  ld (hl), LIFTING_FLYER_HURT_STATE
  dec l
  ld a, (hl)
  and $0F
  dec a
  jr z, .counted
  dec (hl)
.counted:
  ld l, low(h_obj_frame)
  ld a, (hl)
  ldh (h_lifting_flyer_base_frame), a
  and $FC
  rrca
  add a, LIFTING_FLYER_HURT_FRAMES
  ld (hl), a
  ld l, low(h_obj_speed)
  ld (hl), 2
  dec l
  ld (hl), LIFTING_FLYER_FAST_TIME
  dec l
  ld (hl), LIFTING_FLYER_HURT_TIME
  dec l
  dec l
  ld (hl), 8
  ld l, low(h_obj_flags)
  res OBJ_HIDDEN, (hl)
  ret

; The hurt: out of the contact pass, the frame's bit 0 every 8 frames, the
; attribute flashing every 4th frame until 40 are left; at its end the hit
; count decides: a copy, another copy, or the defeat.
.hurt:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, 8
  call two_frame_toggle
  ldh a, (h_obj_countdown)
  cp LIFTING_FLYER_FLASH_END
  jr c, .count
  jr nz, .flash
  ld a, LIFTING_FLYER_ATTR
  ldh (h_obj_attr), a
  jr .count
.flash:
  and 3
  jr nz, .count
  ld hl, h_obj_attr
  ldh a, (h_kqv_flag)
  and a
  ld a, (hl)
  jr nz, .colour
  xor LIFTING_FLYER_FLASH_ATTR
  jr .flashed
.colour:
  cp LIFTING_FLYER_ATTR
  ld a, LIFTING_FLYER_FLASH_ATTR
  jr z, .flashed
  ld a, LIFTING_FLYER_ATTR
.flashed:
  ld (hl), a
.count:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld a, SFX_LIFTING_FLYER_HURT_OVER
  ldh (h_sfx_request + 1), a
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 1
  jr z, lifting_flyer_defeat_start
  ld c, a
  ldh a, (h_lifting_flyer_base_frame)
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_substate), a
  ldh (h_obj_state), a
  ld a, c
  cp 3
  jr nz, .second_copy
  ld bc, lifting_flyer_first_copy_record
  jr .spawn
.second_copy:
  cp 2
  ret nz
  ld bc, lifting_flyer_second_copy_record
.spawn:
  jp spawn_child_object

; No state pending: by the substate, flight, the catch or the hold; any
; other substate (a hit from below) is cleared.
  org $59F3
lifting_flyer_by_substate:
  ldh a, (h_obj_substate)
  and a
  jp z, lifting_flyer_flight
  cp LIFTING_FLYER_HOLDING
  jr z, .hold
  cp LIFTING_FLYER_CAUGHT
  jr z, .catch
  xor a
  ldh (h_obj_substate), a
  jp lifting_flyer_flight
.catch:
  ld a, LIFTING_FLYER_HOLDING
  ldh (h_obj_substate), a
  ld hl, w_player_y
  object_position_from_hl
  ld hl, h_obj_countdown
  ld (hl), LIFTING_FLYER_HOLD_TIME
  ld l, low(h_obj_timer)
  ld (hl), LIFTING_FLYER_HOLD_TOGGLE
  ld l, low(h_obj_frame)
  ld (hl), LIFTING_FLYER_HOLD_FRAME
  ld l, low(h_obj_flags)
  res OBJ_HIDDEN, (hl)
  ret
; Holding the player 60 frames, then lifting him a pixel a frame with
; itself until the block 32 pixels above it stops them; then it lets go.
.hold:
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .held
  ld (hl), LIFTING_FLYER_HOLD_TOGGLE
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
  bit 0, a
  jr z, .held
  ld a, SFX_LIFTING_FLYER_STEP
  ldh (h_sfx_request + 1), a
.held:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .lift
  dec (hl)
  ret nz
  ld hl, h_sfx_request + 1
  ld (hl), SFX_LIFTING_FLYER_HURT_OVER
  ret
.lift:
  query_above $20
  call query_block_mode_08
  and a
  jr nz, .ceiling
  ld b, 1
  call move_player_up
  jp y_minus_one
.ceiling:
  set_contact_kind $14
  ld a, LIFTING_FLYER_HOVER_TIME
  ldh (h_obj_countdown), a
  set_object_handler lifting_flyer_sinking
  xor a
  ld (w_contact_suspend), a
  ret

lifting_flyer_flight:
  ld hl, h_lifting_flyer_fast
  ld a, (hl)
  and a
  jr z, .blink
  dec (hl)
  jr nz, .animate
  ld l, low(h_obj_speed)
  ld (hl), 1
  jr .animate
.blink:
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 3
  jr nc, .animate
  ld l, low(h_obj_flags)
  ld a, (hl)
  xor 1 << OBJ_HIDDEN
  ld (hl), a
.animate:
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .sides
  ld (hl), LIFTING_FLYER_FRAME_TIME
  inc l
  dec (hl)
  ld l, low(h_obj_frame)
  jr z, .first_frame
  inc (hl)
  jr .sides
.first_frame:
  ld a, 4
  ldh (h_obj_work), a
  ld a, (hl)
  and a
  jr nz, .back
  ldh a, (h_lifting_flyer_base_frame)
  ld (hl), a
  jr .sides
.back:
  sub 3
  ld (hl), a
.sides:
  ld hl, h_obj_counter_flags
  ldh a, (h_obj_screen_x)
  cp LIFTING_FLYER_RIGHT_EDGE
  jr c, .left_side
  res OBJ_FACING_BIT, (hl)
  ld a, LIFTING_FLYER_LEFT_FRAMES
  jr .bounced
.left_side:
  cp LIFTING_FLYER_LEFT_EDGE
  jr nc, .across
  set OBJ_FACING_BIT, (hl)
  ld a, LIFTING_FLYER_RIGHT_FRAMES
.bounced:
  ldh (h_lifting_flyer_base_frame), a
  ld a, SFX_LIFTING_FLYER_BOUNCE
  ldh (h_sfx_request + 1), a
  xor a
  ldh (h_obj_frame), a
  ld a, 1
  ldh (h_obj_work), a
  ld a, LIFTING_FLYER_BOUNCE_TIME
  ldh (h_obj_timer), a
.across:
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  step_x_by_facing
  ld l, low(h_obj_counter_flags)
  ldh a, (h_obj_screen_y)
  cp LIFTING_FLYER_BOTTOM_EDGE
  jr c, .top
  res FLYER_DOWN, (hl)
  jr .bounce_sound
.top:
  cp LIFTING_FLYER_TOP_EDGE
  jr nc, .up_or_down
  set FLYER_DOWN, (hl)
.bounce_sound:
  ld a, SFX_LIFTING_FLYER_BOUNCE
  ldh (h_sfx_request + 1), a
.up_or_down:
  bit FLYER_DOWN, (hl)
  jp nz, y_plus_speed
  jp y_minus_speed

; After the lift: 50 frames hovering, then sinking a pixel a frame, kept
; drawn outside the window, until off the screen's right or on its top line.
lifting_flyer_sinking:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_state
  ld (hl), $48
  ldh a, (h_obj_screen_x)
  cp LIFTING_FLYER_GONE_X
  jr nc, .gone
  ldh a, (h_obj_screen_y)
  and a
  jr z, .gone
  ld a, LIFTING_FLYER_HOLD_TOGGLE
  call two_frame_toggle
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jp z, y_plus_one
  dec (hl)
  ret nz
  ld a, SFX_LIFTING_FLYER_HURT_OVER
  ldh (h_sfx_request + 1), a
  ret
.gone:
  xor a
  ldh (h_obj_flags), a
  ret

; The copies only (the level object returns at once): out of the contact
; pass, freed once a catch or the defeat has come, otherwise drawn every
; second frame, the copy of type 0x3A on odd ticks and the other on even.
lifting_flyer_copy_visibility:
  ld hl, h_obj_flags
  bit OBJ_SPAWNED, (hl)
  ret z
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, (w_contact_suspend)
  and a
  jr nz, .free
  ld a, (w_progress_flags)
  and a
  jr nz, .free
  ldh a, (h_obj_type)
  cp $3A
  jr nz, .other
  ldh a, (h_frame_tick)
  rrca
  jr c, .draw
.hide:
  set OBJ_HIDDEN, (hl)
  ret
.other:
  ldh a, (h_frame_tick)
  rrca
  jr c, .hide
.draw:
  res OBJ_HIDDEN, (hl)
  ret
.free:
  xor a
  ld (hl), a
  ret
