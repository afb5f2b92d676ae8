; The short-lived children of the group leader: the strike child below it
; (type 0x45), the dropped child that rolls toward the player (type 0x46) and
; the child of the struck sequence that jumps round six positions (type
; 0x47). Each frees its own slot.

GROUP_PHASE_STUNNED equ 5
GROUP_DROPPED_CHILD_SFX equ $AE
GROUP_STRUCK_CHILD_SFX equ $A9
GROUP_CHILD_DROPPING equ $30
GROUP_CHILD_ROLLING equ $31

; The strike child: frames 0x1C/0x1D every 6 updates, blinking every fourth
; frame tick on the monochrome model, for 60 updates, or gone at once once
; the walker is stunned. H = 0xFF after the toggle.
  org $525C
group_strike_child:
  ld a, (w_group_phase)
  cp GROUP_PHASE_STUNNED
  jr z, .free
  ld a, 6
  call frame_toggle_step
  ldh a, (h_kqv_flag)
  and a
  jr nz, .count
  ldh a, (h_frame_tick)
  and 3
  jr nz, .count
  ld l, low(h_obj_attr)
  ld a, (hl)
  xor $10
  ld (hl), a
.count:
  ld l, low(h_obj_countdown)
  dec (hl)
  ret nz
.free:
  xor a
  ldh (h_obj_flags), a
  ret

; The dropped child: blinking every fourth frame tick and its sound every
; eighth; it drops a pixel an update to the ground, then rolls 2 pixels an
; update toward the side the player was on when it landed, until a wall.
; The level's end frees it.
  org $5281
group_dropped_child:
  ld a, (w_progress_flags)
  and a
  jp nz, .free
  ldh a, (h_frame_tick)
  and 3
  jr nz, .sound
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ldh a, (h_obj_attr)
  cp 1
  ld a, $10
  jr z, .attribute
  ld a, 1
  jr .attribute
.monochrome:
  ldh a, (h_obj_attr)
  xor $10
.attribute:
  ldh (h_obj_attr), a
.sound:
  ldh a, (h_frame_tick)
  and 7
  jr nz, .by_substate
  ld a, GROUP_DROPPED_CHILD_SFX
  ldh (h_sfx_request + 1), a
.by_substate:
  ldh a, (h_obj_substate)
  and a
  jr nz, .moving
  ld a, GROUP_CHILD_DROPPING
  jp .start
.moving:
  cp GROUP_CHILD_DROPPING
  jr z, .drop
  cp GROUP_CHILD_ROLLING
  jr nz, .free
; Rolling: a wall 4 pixels above its feet ends it.
  ld hl, h_obj_y
  query_above_from_hl 4
  call query_block_mode_10
  and a
  jr z, .roll
.free:
  xor a
  ldh (h_obj_flags), a
  ret
.roll:
  ldh a, (h_obj_counter_flags)
  rlca
  jp c, move_x_plus_2
  jp move_x_minus_2
; The first update (A = the dropping substate): never a target of the other
; objects' strikes.
.start:
  ldh (h_obj_substate), a
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
.drop:
  query_at_object
  call query_block_mode_02
  and a
  jp z, move_y_plus_1
; Landed: on the ground's height, rolling toward the player's side (right
; when it lies left of him, left otherwise).
  y_from_query
  ld a, GROUP_CHILD_ROLLING
  ldh (h_obj_substate), a
  ld hl, h_obj_counter_flags
  compare_with_player_x
  jr c, .toward_right
  res OBJ_FACING_BIT, (hl)
  ret
.toward_right:
  set OBJ_FACING_BIT, (hl)
  ret

; The struck sequence's child: out of the contact pass, frames 0x11/0x1E by
; the pairs below (a sound with each pair (0x11, 2)), the displacement
; script 34:4080 for 130 updates; freed in the 131st.
  org $5326
group_struck_child:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .shown
  inc l
  dec (hl)
  ld c, (hl)
  dec (hl)
  jr nz, .pair
  ld (hl), 8
.pair:
  ld b, 0
  ld hl, group_struck_child_pairs
  add hl, bc
  ld a, (hl-)
  ldh (h_obj_timer), a
  add a, (hl)
  cp $11 + 2
  ld a, (hl)
  ldh (h_obj_frame), a
  jr nz, .shown
  ld a, GROUP_STRUCK_CHILD_SFX
  ldh (h_sfx_request + 1), a
.shown:
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, .free
  ld de, displacement_dance
  jp displacement_step
.free:
  xor a
  ldh (h_obj_flags), a
  ret

; Its (frame, updates) pairs, played from the last.
group_struck_child_pairs:
  db $1E, 3, $11, 3, $1E, 2, $11, 2
