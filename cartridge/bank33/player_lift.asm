; The player lift, object type 0x30: it hangs a child 96 pixels below itself
; (80 for the second kind, substate $80), on the side of the player, and
; while the player hangs on a child of its kind (w_player_link_phase 1, or
; $81 for the second kind) every such child rises a pixel a frame with him.
; Once its child is 32 pixels above it on the screen the lift frees the
; child and lets the player go, then rests until it leaves the window and
; hangs a new one. Struck, it frees its child and lets the player go: 0x0A
; defeats it (the shared defeat, back to the object map at its end); any
; other code knocks it away to the side it was struck from.

PLAYER_LIFT_LIFTING equ $2D
PLAYER_LIFT_SPENT equ $2E
PLAYER_LIFT_WAIT_FRAMES equ 8
PLAYER_LIFT_SPENT_FRAMES equ $10
PLAYER_LIFT_CHILD_RISE equ $20  ; the child's screen Y above the lift's at the release

; h_obj_frame = LEFT with the player on the lift's left at its last check,
; RIGHT on its right; returns.
player_lift_frame_by_side macro left, right
  ld a, (h_obj_counter_flags)   ; long form
  and $80
  ld a, left
  ldh (h_obj_frame), a
  ret z
  ld a, right
  ldh (h_obj_frame), a
  ret
  endm

; Returns unless the player hangs on a child of the object's kind:
; w_player_link_phase not 0, with bit 7 that of h_obj_substate.
return_unless_hanging_on_its_kind macro
  ld a, (w_player_link_phase)
  and a
  ret z
  and $80
  ld b, a
  ldh a, (h_obj_substate)
  cp b
  ret nz
  endm

; C, B = the identifier pair at HL (h_obj_map_ref), which the lift's child
; carries.
player_lift_pair_to_cb macro
  ld a, (hl+)
  ld c, a
  ld a, (hl)
  ld b, a
  endm

; Z when the slot at L (H = high(w_object_slots)) is a spawned child with the
; identifier pair C, B (in use and the child bit in byte 0), HL = the slot;
; JUMP (jr or jp) goes on at FOUND then. A slot that fails a test skips to
; that jump with NZ, which it does not take.
player_lift_child_slot macro slot, jump, found
  ld l, low(w_object_slots + slot * $20)
  ld a, (hl)
  inc l
  cpl
  and $41
  jr nz, @ + 9
  ld a, (hl+)
  cp c
  jr nz, @ + 5
  ld a, (hl-)
  dec l
  cp b
  jump z, found
  endm

; The first update of either kind: its kind, out of the contact pass until
; the next pre-step, not drawn, its box's sides and the wait's timer.
  org $4866
player_lift_init:
  xor a
  jr player_lift_init_kind
second_player_lift_init:
  ld a, $80
player_lift_init_kind:
  ldh (h_obj_substate), a
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_handler
  ld a, low(player_lift_first_frame)
  ld (hl+), a
  ld a, high(player_lift_first_frame)
  ld (hl), a
  ld l, low(h_obj_flags)
  set OBJ_HIDDEN, (hl)
  ld l, low(h_obj_box + 3)
  ld a, 4
  ld (hl-), a
  ld a, -5 & $FF
  ld (hl), a
  ld l, low(h_obj_timer)
  ld (hl), PLAYER_LIFT_WAIT_FRAMES
  ret

; The second update: drawn from now on, and the first child hung.
  org $488B
player_lift_first_frame:
  set_object_handler player_lift
  ld hl, h_obj_flags
  res OBJ_HIDDEN, (hl)

; The player's side (both screen X shifted, so that they wrap apart; a tie
; is the left) gives the facing, the frame and the child's record.
player_lift_hang_child:
  compare_with_player_screen_x
  ld hl, h_obj_counter_flags
  jr c, .player_right
  res OBJ_FACING_BIT, (hl)
  ld bc, player_lift_child_left_record
  ld a, 0
  jr .frame
.player_right:
  set OBJ_FACING_BIT, (hl)
  ld bc, player_lift_child_right_record
  ld a, 2
.frame:
  ldh (h_obj_frame), a
  ldh a, (h_obj_substate)
  and a
  jr z, .spawn
  ld hl, second_player_lift_child_left_record - player_lift_child_left_record
  add hl, bc
  ld c, l
  ld b, h
.spawn:
  jp spawn_child_object_at_offset

; State 0x2E: at rest until out of the window, then a new child.
player_lift_spent:
  ld a, PLAYER_LIFT_SPENT_FRAMES
  call two_frame_toggle
  ld l, low(h_obj_flags)
  bit OBJ_IN_WINDOW, (hl)
  ret nz
  xor a
  ldh (h_obj_state), a
  jr player_lift_hang_child

  org $48D7
player_lift:
  ld hl, h_obj_state
  ld a, (hl)
  and a
  jr z, player_lift_waiting
  cp PLAYER_LIFT_SPENT
  jr z, player_lift_spent
  cp PLAYER_LIFT_LIFTING
  jr z, player_lift_lifting
  ld l, low(h_obj_handler)
  cp $0A
  jr z, .defeated
  rrca
  jr c, .knocked_left
  jr .knocked_right

; The shared defeat now, its animation as the handler from the next update
; on.
.defeated:
  ld a, low(defeat_step_marking_map)
  ld (hl+), a
  ld a, high(defeat_step_marking_map)
  ld (hl), a
  call player_lift_free_child
  jp defeat_object

; Knocked away: the shared drift as the handler from the next update on, 2
; pixels a frame along its arc, away from the side of the blow.
.knocked_left:
  ld a, low(drift_left)
  ld (hl+), a
  ld (hl), high(drift_left)
  jr .knocked
.knocked_right:
  ld a, low(drift_right)
  ld (hl+), a
  ld (hl), high(drift_right)
.knocked:
  ld hl, h_obj_motion_index
  xor a
  ld (hl-), a
  ld a, 2
  ld (hl), a
  call player_lift_free_child
  xor a
  ld (w_player_link_phase), a
  player_lift_frame_by_side 6, 7

; State 0: the player hanging on a child of its kind starts the lift.
player_lift_waiting:
  ld a, PLAYER_LIFT_WAIT_FRAMES
  call two_frame_toggle
  return_unless_hanging_on_its_kind
  ld a, PLAYER_LIFT_LIFTING
  ldh (h_obj_state), a
  player_lift_frame_by_side 4, 5

; State 0x2D: the first slot that holds its child decides; once the child
; is PLAYER_LIFT_CHILD_RISE above the lift on the screen it is freed and the
; player let go. E = the lift's screen Y less that rise.
player_lift_lifting:
  ld hl, h_obj_screen_y
  ld a, (hl)
  sub PLAYER_LIFT_CHILD_RISE
  ld e, a
  ld l, low(h_obj_map_ref)
  player_lift_pair_to_cb
  ld hl, w_object_slots
  player_lift_child_slot 0, jp, .release
  player_lift_child_slot 1, jp, .release
  player_lift_child_slot 2, jp, .release
  player_lift_child_slot 3, jp, .release
  player_lift_child_slot 4, jp, .release
  player_lift_child_slot 5, jp, .release
  player_lift_child_slot 6, jp, .release
  player_lift_child_slot 7, jp, .release
  ret
.release:
  ld a, l
  or low(h_obj_screen_y - h_obj)
  ld l, a
  ld a, e
  cp (hl)
  ret nz
  ld a, l
  and $E0
  ld l, a
  ld (hl), 0
  xor a
  ld (w_player_link_phase), a
  ld a, PLAYER_LIFT_SPENT
  ld (h_obj_state), a           ; long form
  player_lift_frame_by_side 0, 2

; Frees the first slot that holds the lift's child, if any.
  org $4A19
player_lift_free_child:
  ld hl, h_obj_map_ref
  player_lift_pair_to_cb
  ld h, high(w_object_slots)
  player_lift_child_slot 0, jr, .free
  player_lift_child_slot 1, jr, .free
  player_lift_child_slot 2, jr, .free
  player_lift_child_slot 3, jr, .free
  player_lift_child_slot 4, jr, .free
  player_lift_child_slot 5, jr, .free
  player_lift_child_slot 6, jr, .free
  player_lift_child_slot 7, jr, .free
  ret
.free:
  xor a
  ld (hl), a
  ret

; The lift's child: never struck; while the player hangs on a child of its
; kind it rises a pixel a frame with him, with a sound every eighth frame.
  org $4AB6
player_lift_child:
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
  return_unless_hanging_on_its_kind
  ld b, 1
  call raise_player_y
  ldh a, (h_frame_tick)
  and 7
  jr nz, .rise
  ld a, $78
  ldh (h_sfx_request + 1), a
.rise:
  ld hl, h_obj_y
  word_less_and_return 1
